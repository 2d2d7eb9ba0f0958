// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <chrono>

// Measures how long the thread it lives on goes without returning to its event loop.
// A short timer ticks on that thread; every gap between two ticks beyond the interval is
// time in which a window could neither repaint nor react to input. The benchmarks read the
// longest such gap of a whole scan, or of a whole batch move.
class StallMonitor : public QObject {
public:
    explicit StallMonitor(std::chrono::milliseconds interval = std::chrono::milliseconds(5), QObject* parent = nullptr);

    void start();
    // Also counts the time since the last tick, so a long step that ends the run is seen.
    void stop();
    // The longest gap beyond the interval.
    std::chrono::nanoseconds longestStall() const
    {
        return std::max(m_longestGap - m_interval, std::chrono::nanoseconds(0));
    }
    // The longest time between two ticks, the interval included.
    std::chrono::nanoseconds longestGap() const { return m_longestGap; }

private:
    void measureGap();

    std::chrono::nanoseconds m_interval;
    std::chrono::nanoseconds m_longestGap{0};
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
};
