// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

// What the About window says (QML singleton "AboutInfo"): the version, the licence, the
// privacy statement and the home page.
class AboutInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString licence READ licence CONSTANT)
    Q_PROPERTY(QString privacy READ privacy CONSTANT)
    Q_PROPERTY(QString homePage READ homePage CONSTANT)

public:
    using QObject::QObject;

    QString version() const;
    QString licence() const;
    QString privacy() const;
    QString homePage() const;
};
