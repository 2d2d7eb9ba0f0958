// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A byte count as people read it, in decimal units chosen by magnitude: "Zero KB",
// "999 bytes", "2 KB", "1.5 MB", "4 MB", "1.23 GB". Digits follow the default locale.
QString formatByteCount(qint64 bytes);

// An integer with the locale's digit grouping ("12,345" in English).
QString groupedNumber(qint64 value);

// A number of files in the user's language: "1 file", "12,345 files" in English.
QString fileCountText(qint64 count);

// The number that picks the plural form of a counted text, which takes an int: the count
// itself where it fits, else one of at least a million with the count's last six digits,
// since plural rules look at small counts and at the last digits.
int pluralCount(qint64 count);
