// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QCollator>

#include <vector>

// The collator of the Name order: the user's locale (the root order for the C locale),
// ignoring case.
QCollator nameCollator();

// Names to put in order, read by position. Both functions are called from two threads at
// once; the names must stay valid until the order is made.
class NameList {
public:
    virtual ~NameList() = default;
    virtual quint32 size() const = 0;
    virtual QByteArrayView at(quint32 position) const = 0; // UTF-8
    // `at(position)` follows soon: loops call this a few names ahead, so that names
    // scattered through memory arrive in time. Finding a name may itself be a load from
    // memory; loops that read positions in no order start that one with `prefetchPlace`
    // further ahead.
    virtual void prefetch(quint32 position) const { Q_UNUSED(position) }
    virtual void prefetchPlace(quint32 position) const { Q_UNUSED(position) }
};

// The positions of `names` in the order of `collator`, names the collator holds equal in
// the order of their positions. Pure; any thread (the collator is not shared with another
// thread meanwhile). Large lists are ordered on two threads, this one and one of its own.
std::vector<quint32> collationOrder(const NameList& names, const QCollator& collator);
