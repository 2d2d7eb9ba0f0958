// SPDX-License-Identifier: GPL-3.0-or-later
#include "SidebarSection.h"

#include <QCoreApplication>

namespace {
struct SectionRow {
    SidebarSection section;
    const char* title;
    const char* icon;
    const char* screen;
};

// One row per section: title, icon and the screen of the detail column.
constexpr SectionRow kSections[] = {
    {SidebarSection::Overview, QT_TRANSLATE_NOOP("Sidebar", "Overview"), "chart.pie.fill", "OverviewView"},
    {SidebarSection::Folders, QT_TRANSLATE_NOOP("Sidebar", "Folders"), "folder.stack", "FoldersView"},
    {SidebarSection::Safe, QT_TRANSLATE_NOOP("Sidebar", "Safe to Delete"), "checkmark.shield.fill", "SafeToDeleteView"},
    {SidebarSection::Cleanup, QT_TRANSLATE_NOOP("Sidebar", "Cleanup Plan"), "checklist", "CleanupPlanView"},
    {SidebarSection::Quick, QT_TRANSLATE_NOOP("Sidebar", "Quick Wins"), "bolt.fill", "QuickWinsView"},
    {SidebarSection::All, QT_TRANSLATE_NOOP("Sidebar", "All Files"), "list.bullet.rectangle", "AllFilesView"},
    {SidebarSection::Large, QT_TRANSLATE_NOOP("Sidebar", "Large Files"), "doc.text.magnifyingglass", "LargeFilesView"},
    {SidebarSection::Old, QT_TRANSLATE_NOOP("Sidebar", "Old Files"), "clock.arrow.circlepath", "OldFilesView"},
    {SidebarSection::Duplicates, QT_TRANSLATE_NOOP("Sidebar", "Exact Duplicates"), "square.on.square",
     "DuplicatesView"},
    {SidebarSection::Developer, QT_TRANSLATE_NOOP("Sidebar", "Developer Junk"), "hammer", "DeveloperJunkView"},
};

// Checked at compile time: row i must hold the section whose enum value is i, and the table must
// have as many rows as kAllSidebarSections. A row that is added, dropped or moved out of order
// fails the build instead of labelling the wrong section.
constexpr bool rowsFollowDeclarationOrder()
{
    for (size_t i = 0; i < std::size(kSections); ++i) {
        if (static_cast<size_t>(kSections[i].section) != i)
            return false;
    }
    return std::size(kSections) == kAllSidebarSections.size();
}
static_assert(rowsFollowDeclarationOrder(), "one row per section, in declaration order");

// Indexes by the enum's underlying value, which the static_assert ties to the row position. For
// example, Safe (2) gives the "Safe to Delete" row.
const SectionRow& rowOf(SidebarSection section)
{
    return kSections[static_cast<size_t>(section)];
}
} // namespace

QString rawValue(SidebarSection section)
{
    // The raw value is the untranslated English title, so it stays the same in every user language
    // and can be stored and read back.
    return QString::fromLatin1(rowOf(section).title);
}

QString sidebarTitle(SidebarSection section)
{
    // Looks the title up under the same "Sidebar" context that QT_TRANSLATE_NOOP marked it with.
    // Without a translation, Qt returns the English source text.
    return QCoreApplication::translate("Sidebar", rowOf(section).title);
}

QString sidebarIcon(SidebarSection section)
{
    return QString::fromLatin1(rowOf(section).icon);
}

QString sidebarScreen(SidebarSection section)
{
    return QString::fromLatin1(rowOf(section).screen);
}

// Compares against the untranslated titles in table order. "Safe to Delete" gives Safe, while
// "safe to delete", "Safe" or a translated title give nullopt.
std::optional<SidebarSection> sidebarSectionFromRawValue(const QString& raw)
{
    for (const SectionRow& row : kSections) {
        if (raw == QLatin1String(row.title))
            return row.section;
    }
    return std::nullopt;
}
