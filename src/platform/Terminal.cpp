// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Terminal.h"

#include <QTimer>

#include <atomic>
#include <csignal>
#include <unistd.h>

namespace {
// Count of SIGINTs seen, shared by the signal handler and the polling timer.
std::atomic<int> g_interrupts{0};

void handleInterrupt(int)
{
    // fetch_add returns the earlier count: the first Ctrl+C sees 0 and only counts, the second
    // sees 1 and exits with 130.
    if (g_interrupts.fetch_add(1) >= 1)
        ::_exit(130);
}
} // namespace

namespace terminal {

bool isTerminal(int fd)
{
    return ::isatty(fd) == 1;
}

void onInterrupt(QObject* context, std::function<void()> onInterrupt)
{
    std::signal(SIGINT, handleInterrupt);
    auto* timer = new QTimer(context);
    timer->setInterval(100);
    // The handler only counts; this timer checks every 100 ms and calls onInterrupt once on
    // `context`'s thread, then stops.
    QObject::connect(timer, &QTimer::timeout, context, [timer, onInterrupt] {
        if (g_interrupts.load() > 0) {
            timer->stop();
            onInterrupt();
        }
    });
    timer->start();
}

} // namespace terminal
