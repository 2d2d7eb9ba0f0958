// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/Publisher.h"

#include <algorithm>

void Publisher::add(const QObject* sender, int signalIndex, std::function<void()> emit)
{
    if (!m_open) {
        emit();
        return;
    }
    const bool pending = std::any_of(m_pending.cbegin(), m_pending.cend(), [&](const Pending& p) {
        return p.sender == sender && p.signalIndex == signalIndex;
    });
    if (!pending)
        m_pending.append({sender, signalIndex, std::move(emit)});
}

void Publisher::close(bool outermost)
{
    if (!outermost)
        return;
    // Closed before emitting: what a receiver changes in turn is announced at once.
    m_open = false;
    const QList<Pending> pending = std::exchange(m_pending, {});
    for (const Pending& p : pending)
        p.emit();
}
