// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CliHistory.h"
#include "cli/CliOutput.h"

#include "history/CleanupWhereabouts.h"
#include "model/ByteCountFormat.h"
#include "platform/PlatformServices.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

namespace {

// The only option; the command takes no positional arguments.
void declareHistoryOptions(QCommandLineParser& parser)
{
    parser.addOption({QStringLiteral("json"), QStringLiteral("Prints one JSON object instead of the list.")});
}

QString placeName(Whereabouts::Place place)
{
    switch (place) {
    case Whereabouts::Place::InTrash: return QStringLiteral("inTrash");
    case Whereabouts::Place::PutBack: return QStringLiteral("putBack");
    // Emptied leaves the switch so that the function also returns a value for any other enum
    // value.
    case Whereabouts::Place::Emptied: break;
    }
    return QStringLiteral("emptied");
}

// Items and whereabouts are matched by index; QList::value() gives a default Whereabouts when the
// list is shorter, as it is when there is no trash service.
QJsonObject cleanupJson(const CleanupRecord& record, const QList<Whereabouts>& whereabouts)
{
    QJsonArray items;
    for (qsizetype i = 0; i < record.items.size(); ++i) {
        const CleanupRecordItem& item = record.items[i];
        QJsonObject object;
        cli::putPath(object, QStringLiteral("originalPath"), item.trashed.originalPath);
        cli::putPath(object, QStringLiteral("trashFolder"), item.trashed.trashFolder);
        cli::putPath(object, QStringLiteral("trashedName"), item.trashed.trashedName);
        object.insert(QStringLiteral("bytes"), double(item.bytes));
        object.insert(QStringLiteral("kind"), item.kind == CleanupItemKind::DeveloperFolder
                                                  ? QStringLiteral("developerFolder")
                                                  : QStringLiteral("file"));
        const Whereabouts where = whereabouts.value(i);
        object.insert(QStringLiteral("whereabouts"), placeName(where.place));
        // putBackAt is null unless the item was put back; times are written in UTC ISO form.
        object.insert(QStringLiteral("putBackAt"), where.putBackAt
                                                       ? QJsonValue(where.putBackAt->toUTC().toString(Qt::ISODate))
                                                       : QJsonValue(QJsonValue::Null));
        items.append(object);
    }
    return {{QStringLiteral("id"), double(record.id)},
            {QStringLiteral("date"), record.endedAt.toUTC().toString(Qt::ISODate)},
            {QStringLiteral("itemCount"), int(record.items.size())},
            {QStringLiteral("bytes"), double(record.movedBytes())},
            {QStringLiteral("inTrashCount"), countInTrash(whereabouts)},
            {QStringLiteral("leftInPlaceCount"), record.leftInPlaceCount},
            {QStringLiteral("items"), items}};
}

int runHistoryCommand(const CliArguments& arguments)
{
    // No positional argument is accepted; a null result means a usage error.
    if (!arguments.positional(QString(), 0, 0))
        return kExitUsage;
    const PlatformServices services = PlatformServices::forCurrentUser();
    const std::unique_ptr<HistoryStore> store = cli::openHistory(services);
    QList<CleanupRecord> records;
    // records is filled by the callback and stays empty if it never runs; finishWithHistory() is
    // called before the records are used.
    store->cleanups({}, [&records](QList<CleanupRecord> found) { records = std::move(found); });
    cli::finishWithHistory(*store);
    const QList<QList<Whereabouts>> whereabouts =
        services.trash ? whereaboutsOf(records, *services.trash) : QList<QList<Whereabouts>>(records.size());
    // JSON mode prints an object even for an empty history, {"cleanups": []}, and skips the
    // restore hint.
    if (arguments.isSet(QStringLiteral("json"))) {
        QJsonArray list;
        for (qsizetype i = 0; i < records.size(); ++i)
            list.append(cleanupJson(records[i], whereabouts[i]));
        cli::printJson({{QStringLiteral("cleanups"), list}});
        return kExitOk;
    }
    // Text mode says so in one line and leaves out the restore hint.
    if (records.isEmpty()) {
        cli::printLine(QCoreApplication::translate("HistoryCommand", "No cleanups in the history."));
        return kExitOk;
    }
    cli::printLine(QCoreApplication::translate("HistoryCommand", "Cleanups, newest first:"));
    for (qsizetype i = 0; i < records.size(); ++i) {
        const CleanupRecord& record = records[i];
        // %Ln picks the plural form from the item count; %1 is the moved size and %2 the number
        // still in the Trash.
        const QString what =
            QCoreApplication::translate("HistoryCommand", "%Ln item(s), %1, %2 still in the Trash", nullptr,
                                        int(record.items.size()))
                .arg(formatByteCount(record.movedBytes()), groupedNumber(countInTrash(whereabouts[i])));
        // Each line holds the id right-aligned in 5 characters, the local date in short form, then
        // the summary.
        cli::printLine(QStringLiteral("  %1  %2  %3")
                           .arg(QString::number(record.id), 5)
                           .arg(QLocale().toString(record.endedAt.toLocalTime(), QLocale::ShortFormat), what));
    }
    cli::printLine(QCoreApplication::translate("HistoryCommand",
                                               "Put one back with: lumivane-cli restore --cleanup ID"));
    return kExitOk;
}

const bool registered =
    registerCliCommand({QStringLiteral("history"),
                        QStringLiteral("Lists past cleanups and how many of their items are still in the Trash."),
                        declareHistoryOptions, runHistoryCommand});

} // namespace
