// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

namespace terminal {

// True when the stream (1 = standard output, 2 = standard error) is a terminal.
bool isTerminal(int fd);

// Calls `onInterrupt` on `context`'s thread after the user presses Ctrl+C (SIGINT). A second
// Ctrl+C ends the process at once.
void onInterrupt(QObject* context, std::function<void()> onInterrupt);

} // namespace terminal
