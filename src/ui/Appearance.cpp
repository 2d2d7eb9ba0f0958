// SPDX-License-Identifier: GPL-3.0-or-later
#include "Appearance.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QJSEngine>
#include <QPalette>

// The object is built on the first call. Each later call, including create() from every QML
// engine, gets the same pointer.
Appearance* Appearance::instance()
{
    // Lives as long as the process: every window engine reads the same desktop.
    static Appearance* appearance = new Appearance;
    return appearance;
}

Appearance* Appearance::create(QQmlEngine*, QJSEngine*)
{
    Appearance* appearance = instance();
    // C++ ownership keeps a QML engine from deleting the shared object when it collects garbage or
    // shuts down, which would leave other engines and C++ callers with a dangling pointer.
    QJSEngine::setObjectOwnership(appearance, QJSEngine::CppOwnership);
    return appearance;
}

Appearance::Appearance()
{
    // The connection is made before start(), so a preference signalled while starting still
    // reaches refreshScheme.
    connect(&m_desktop, &DesktopColorScheme::preferenceChanged, this, &Appearance::refreshScheme);
    m_desktop.start();
    // The filter is installed on qApp so that palette and font change events sent to the
    // application pass through eventFilter.
    qApp->installEventFilter(this);
    // m_scheme starts as Light and m_bodySize as 13, so these first refreshes emit only when the
    // desktop differs from those defaults.
    refreshScheme();
    refreshFont();
}

// An explicit desktop preference always wins. Only NoPreference falls back to lightness: a window
// colour of lightness 0.2 gives Dark, while 0.5 or more, such as white at 1.0, gives Light.
ColorScheme Appearance::schemeFor(DesktopColorScheme::Preference preference, const QColor& paletteWindow)
{
    switch (preference) {
    case DesktopColorScheme::Preference::Dark: return ColorScheme::Dark;
    case DesktopColorScheme::Preference::Light: return ColorScheme::Light;
    case DesktopColorScheme::Preference::NoPreference: break;
    }
    return paletteWindow.lightnessF() < 0.5 ? ColorScheme::Dark : ColorScheme::Light;
}

QVariantMap Appearance::colors() const
{
    QVariantMap map;
    for (const QString& name : paletteColorNames())
        map.insert(name, paletteColor(name, m_scheme));
    return map;
}

QVariantMap Appearance::controls() const
{
    QVariantMap map;
    for (const QString& role : controlsPaletteRoles())
        map.insert(role, paletteColor(controlsPaletteColorName(role), m_scheme));
    return map;
}

QString Appearance::monospaceFamily() const
{
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

void Appearance::setSchemeOverride(std::optional<ColorScheme> scheme)
{
    m_override = scheme;
    refreshScheme();
}

bool Appearance::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qApp) {
        if (event->type() == QEvent::ApplicationPaletteChange)
            refreshScheme();
        else if (event->type() == QEvent::ApplicationFontChange)
            refreshFont();
    }
    // The base result is passed on, so the application still receives every event it watches.
    return QObject::eventFilter(watched, event);
}

void Appearance::refreshScheme()
{
    const ColorScheme scheme =
        m_override ? *m_override
                   : schemeFor(m_desktop.preference(), QGuiApplication::palette().color(QPalette::Window));
    // An unchanged scheme emits nothing, so the colour bindings are not re-evaluated.
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    Q_EMIT schemeChanged();
}

void Appearance::refreshFont()
{
    // QFontInfo gives a pixel size even for point-sized fonts. The floor is 6, so a font resolving
    // to 4 px gives a body size of 6.
    const int size = std::max(6, QFontInfo(QGuiApplication::font()).pixelSize());
    if (size == m_bodySize)
        return;
    m_bodySize = size;
    Q_EMIT fontChanged();
}
