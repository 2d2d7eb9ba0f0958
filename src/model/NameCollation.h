#pragma once

#include <QByteArrayView>
#include <QCollator>

#include <vector>

// The collator of the Name order: the user's locale (the root order for the C locale),
// ignoring case.
QCollator nameCollator();

// The ranks of `names` (file names, UTF-8) in the order of `collator`: the first is 0,
// names the collator holds equal share a rank, the next name has the next rank. Pure; any
// thread (the collator is not shared with another thread meanwhile).
std::vector<quint64> collationRanks(const std::vector<QByteArrayView>& names, const QCollator& collator);
