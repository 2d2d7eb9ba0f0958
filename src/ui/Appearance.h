// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Palette.h"
#include "platform/DesktopColorScheme.h"

#include <QColor>
#include <QObject>
#include <QVariantMap>
#include <QtQmlIntegration>

#include <optional>

class QJSEngine;
class QQmlEngine;

// The desktop's look as the screens read it (QML singleton "Appearance"): the colour scheme
// and its colours, and the desktop's font size. One for the application; it follows the
// desktop's colour-scheme setting, the palette and the application font while running.
// Main thread only.
class Appearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY schemeChanged)
    Q_PROPERTY(QVariantMap colors READ colors NOTIFY schemeChanged)
    // The Controls palette of the window, by role ("window", "highlight", …).
    Q_PROPERTY(QVariantMap controls READ controls NOTIFY schemeChanged)
    Q_PROPERTY(int bodySize READ bodySize NOTIFY fontChanged)
    Q_PROPERTY(QString monospaceFamily READ monospaceFamily NOTIFY fontChanged)

public:
    static Appearance* instance();
    static Appearance* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    // The scheme: what the desktop prefers, else dark when the palette's window colour is.
    static ColorScheme schemeFor(DesktopColorScheme::Preference preference, const QColor& paletteWindow);

    ColorScheme scheme() const { return m_scheme; }
    bool dark() const { return m_scheme == ColorScheme::Dark; }
    QVariantMap colors() const;
    QVariantMap controls() const;
    QColor color(const QString& name) const { return paletteColor(name, m_scheme); }
    // The pixel size of body text: the application font's.
    int bodySize() const { return m_bodySize; }
    QString monospaceFamily() const;

    // Pictures and tests pin a scheme; nothing returns to following the desktop.
    void setSchemeOverride(std::optional<ColorScheme> scheme);

Q_SIGNALS:
    void schemeChanged();
    void fontChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Appearance();
    void refreshScheme();
    void refreshFont();

    DesktopColorScheme m_desktop;
    std::optional<ColorScheme> m_override;
    ColorScheme m_scheme = ColorScheme::Light;
    int m_bodySize = 13;
};
