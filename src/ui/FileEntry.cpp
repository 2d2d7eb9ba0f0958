// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileEntry.h"

#include "model/ByteCountFormat.h"
#include "platform/Paths.h"

#include <QFile>
#include <QLocale>

QString FileEntry::duplicateReason()
{
    return tr("Verified byte-for-byte duplicate with a recommended keeper.");
}

FileEntry::FileEntry(FileItem item, const HomePaths& home, const ScanCutoffs& cutoffs, bool duplicateCopy)
    : m_item(std::move(item)), m_duplicateCopy(duplicateCopy)
{
    // A null item keeps Restriction::None and SafeReason::None, so it is never restricted.
    if (m_item.isNull())
        return;
    m_restriction = restrictionOf(m_item, home);
    m_safeReason = safeReasonOf(m_item, home, cutoffs);
}

QString FileEntry::fileId() const
{
    return isValid() ? m_item.id().toString(QUuid::WithoutBraces) : QString();
}

QString FileEntry::name() const
{
    return isValid() ? QFile::decodeName(m_item.name().toByteArray()) : QString();
}

QString FileEntry::folder() const
{
    if (!isValid())
        return {};
    const QByteArray folder = m_item.folderPath();
    // An empty folder path is shown as "/".
    return QFile::decodeName(folder.isEmpty() ? QByteArray("/") : folder);
}

QString FileEntry::sizeText() const
{
    return isValid() ? formatByteCount(m_item.bytes()) : QString();
}

QString FileEntry::modifiedText() const
{
    if (!isValid())
        return {};
    const std::optional<QDateTime> modified = m_item.modified();
    // The date is taken after converting to local time, so a file modified at 23:30 UTC can show
    // the next day for a user east of UTC.
    return modified ? QLocale().toString(modified->toLocalTime().date(), QLocale::ShortFormat)
                    : QStringLiteral("\u2014");
}

QString FileEntry::spokenName() const
{
    if (!isValid())
        return {};
    const QByteArray folder = m_item.folderPath();
    // Only the folder's last component is spoken: a file in "/home/u/Documents" is read as "in
    // Documents".
    const QString folderName =
        folder.isEmpty() ? QStringLiteral("/") : QFile::decodeName(paths::lastComponent(folder).toByteArray());
    return tr("%1, %2, in %3").arg(name(), sizeText(), folderName);
}

QString FileEntry::restriction() const
{
    return restrictionText(m_restriction).value_or(QString());
}

QString FileEntry::freesNoSpaceReason()
{
    return tr("Frees no space: this file has another name");
}

QString FileEntry::reason() const
{
    // The frees-no-space text comes first and hides the item's own safe reason, since moving it
    // would reclaim nothing.
    if (m_freesNoSpace)
        return freesNoSpaceReason();
    if (const std::optional<QString> own = safeReasonText(m_safeReason))
        return *own;
    // A copy with no safe reason of its own falls back to the duplicate-copy reason; any other
    // item has none.
    return m_duplicateCopy ? duplicateReason() : QString();
}

QString FileEntry::automaticBadge() const
{
    // Either the item's own safe reason or its being a verified duplicate copy may mark it safe,
    // through isMarkedSafe.
    return isMarkedSafe(m_safeReason, m_duplicateCopy) ? tr("SAFE") : QString();
}

QString FileEntry::trashIcon() const
{
    // A restricted row swaps the trash action for an info symbol, and trashHelp then gives the
    // restriction text instead of the action.
    return restricted() ? QStringLiteral("info.circle") : QStringLiteral("trash");
}

QString FileEntry::trashHelp() const
{
    return restricted() ? restriction() : tr("Review and move to Trash");
}

QString FileEntry::confirmTitle() const
{
    return tr("Move %1 to Trash?").arg(name());
}

QString FileEntry::confirmMessage() const
{
    // The safe wording quotes reason(), so the message carries whichever reason the row shows.
    if (isMarkedSafe(m_safeReason, m_duplicateCopy))
        return tr("Safe to Delete: %1 Lumivane will revalidate the file and move it to Trash.").arg(reason());
    return tr("Lumivane has not marked this file Safe to Delete. Confirm that you recognize it and no "
              "longer need it. It remains recoverable until Trash is emptied.");
}
