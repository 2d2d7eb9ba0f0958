// SPDX-License-Identifier: GPL-3.0-or-later
#include "SymbolTable.h"

#include <QHash>

namespace {
// Symbol identifier → icon file (in icons/, without ".svg").
const QHash<QString, QString>& symbolFiles()
{
    // The table is a function-local static, so it is built once, on the first lookup, and every
    // later call returns the same object. Keys are exact and case-sensitive. Two keys,
    // "hand.raised.fill" and "hand.raised", share the file "hand-stop", so a file name does not
    // lead back to a single symbol.
    static const QHash<QString, QString> table = {
        // Sidebar and shell
        {QStringLiteral("chart.pie.fill"), QStringLiteral("chart-pie-filled")},
        {QStringLiteral("folder.stack"), QStringLiteral("folders")},
        {QStringLiteral("checkmark.shield.fill"), QStringLiteral("shield-check-filled")},
        {QStringLiteral("checklist"), QStringLiteral("checklist")},
        {QStringLiteral("bolt.fill"), QStringLiteral("bolt-filled")},
        {QStringLiteral("list.bullet.rectangle"), QStringLiteral("list-details")},
        {QStringLiteral("doc.text.magnifyingglass"), QStringLiteral("file-search")},
        {QStringLiteral("clock.arrow.circlepath"), QStringLiteral("history")},
        {QStringLiteral("square.on.square"), QStringLiteral("copy")},
        {QStringLiteral("hammer"), QStringLiteral("hammer")},
        {QStringLiteral("sparkles"), QStringLiteral("sparkles")},
        {QStringLiteral("hand.raised.fill"), QStringLiteral("hand-stop")},
        {QStringLiteral("folder.badge.gearshape"), QStringLiteral("folder-cog")},
        {QStringLiteral("gearshape"), QStringLiteral("settings")},
        {QStringLiteral("progress.spinner"), QStringLiteral("loader-2")},
        // Rows and lists
        {QStringLiteral("checkmark.square.fill"), QStringLiteral("square-check-filled")},
        {QStringLiteral("square"), QStringLiteral("square")},
        {QStringLiteral("doc.fill"), QStringLiteral("file-filled")},
        {QStringLiteral("doc"), QStringLiteral("file")},
        {QStringLiteral("eye"), QStringLiteral("eye")},
        {QStringLiteral("folder"), QStringLiteral("folder")},
        {QStringLiteral("info.circle"), QStringLiteral("info-circle")},
        {QStringLiteral("trash"), QStringLiteral("trash")},
        {QStringLiteral("magnifyingglass"), QStringLiteral("search")},
        {QStringLiteral("clock"), QStringLiteral("clock")},
        {QStringLiteral("tray"), QStringLiteral("inbox")},
        // Welcome and overview
        {QStringLiteral("externaldrive.fill.badge.magnifyingglass"), QStringLiteral("database-search")},
        {QStringLiteral("house"), QStringLiteral("home")},
        {QStringLiteral("internaldrive"), QStringLiteral("server")},
        {QStringLiteral("hand.raised"), QStringLiteral("hand-stop")},
        {QStringLiteral("checkmark.shield"), QStringLiteral("shield-check")},
        {QStringLiteral("trash.slash"), QStringLiteral("trash-off")},
        {QStringLiteral("doc.on.doc"), QStringLiteral("files")},
        {QStringLiteral("arrow.up.right"), QStringLiteral("arrow-up-right")},
        {QStringLiteral("chart.bar.fill"), QStringLiteral("chart-bar")},
        {QStringLiteral("chevron.right"), QStringLiteral("chevron-right")},
        {QStringLiteral("chevron.left"), QStringLiteral("chevron-left")},
        // Recommendations, duplicates, developer storage, receipt
        {QStringLiteral("checkmark.seal"), QStringLiteral("rosette-discount-check")},
        {QStringLiteral("shippingbox"), QStringLiteral("package")},
        {QStringLiteral("arrow.up.right.square"), QStringLiteral("external-link")},
        {QStringLiteral("checkmark.circle"), QStringLiteral("circle-check")},
        {QStringLiteral("checkmark.circle.fill"), QStringLiteral("circle-check-filled")},
        {QStringLiteral("exclamationmark.circle"), QStringLiteral("alert-circle")},
        {QStringLiteral("iphone.and.arrow.forward"), QStringLiteral("device-mobile-share")},
    };
    return table;
}
} // namespace

QString symbolResource(const QString& symbol)
{
    // Both calls to symbolFiles() return a reference to the same static hash, so comparing this
    // iterator with the end iterator from the second call is valid.
    const auto it = symbolFiles().constFind(symbol);
    if (it == symbolFiles().cend())
        return {};
    // For example, "magnifyingglass" maps to "search" and becomes ":/Lumivane/icons/search.svg".
    // Nothing here checks that the resource exists; only the table decides.
    return QStringLiteral(":/Lumivane/icons/") + *it + QStringLiteral(".svg");
}

QUrl symbolUrl(const QString& symbol, const QColor& color)
{
    return QUrl(QStringLiteral("image://symbol/") + symbol + QLatin1Char('/') + color.name(QColor::HexArgb).mid(1));
}

QUrl symbolGradientUrl(const QString& symbol)
{
    // The word "gradient" fills the slot where the colour normally goes. It has letters outside
    // 0-9a-f, so it can never be mistaken for an eight-digit colour.
    return QUrl(QStringLiteral("image://symbol/") + symbol + QStringLiteral("/gradient"));
}
