// SPDX-License-Identifier: GPL-3.0-or-later
#include "StallMonitor.h"

// A precise timer is used so that a late tick reflects a busy event loop rather than the timer's
// own coarseness.
StallMonitor::StallMonitor(std::chrono::milliseconds interval, QObject* parent) : QObject(parent), m_interval(interval)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(interval);
    connect(&m_timer, &QTimer::timeout, this, &StallMonitor::measureGap);
}

void StallMonitor::start()
{
    // Reset here so a monitor that is started again reports only the new run.
    m_longestGap = std::chrono::nanoseconds(0);
    m_sinceTick.start();
    m_timer.start();
}

void StallMonitor::stop()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    measureGap();
}

void StallMonitor::measureGap()
{
    const std::chrono::nanoseconds gap(m_sinceTick.nsecsElapsed());
    m_sinceTick.start();
    // With a 5 ms interval, ticks 40 ms apart give a gap of 40 ms and a longestStall of 35 ms.
    m_longestGap = std::max(m_longestGap, gap);
}
