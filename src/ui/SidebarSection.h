// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <optional>

// The sections of the main window's sidebar, in sidebar order. The raw value is the
// section's title and its identity.
enum class SidebarSection { Overview, Folders, Safe, Cleanup, Quick, All, Large, Old, Duplicates, Developer };

inline constexpr std::array kAllSidebarSections = {
    SidebarSection::Overview,   SidebarSection::Folders,  SidebarSection::Safe,  SidebarSection::Cleanup,
    SidebarSection::Quick,      SidebarSection::All,      SidebarSection::Large, SidebarSection::Old,
    SidebarSection::Duplicates, SidebarSection::Developer};

QString rawValue(SidebarSection section);
// The title shown for the section, in the user's language.
QString sidebarTitle(SidebarSection section);
// The section's symbol identifier (see SymbolTable).
QString sidebarIcon(SidebarSection section);
// The QML file (without ".qml") that shows the section in the detail column.
QString sidebarScreen(SidebarSection section);
// Exact, case-sensitive; nothing for any other text.
std::optional<SidebarSection> sidebarSectionFromRawValue(const QString& raw);
