// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// Text as a search compares it: canonically equivalent forms alike (a precomposed "é" and
// "e" with a combining accent) and full Unicode case folding, so "STRASSE" and "straße",
// or "ﬁle" and "FILE", are alike. The result is in composed form (NFC). Pure; any thread.
QString searchFolded(QStringView text);

// Whether `folded` holds `needle`, both searchFolded(): a match that would end inside a
// combining sequence does not count ("e" is not in "é"). Pure; any thread.
bool containsFolded(QStringView folded, QStringView needle);
