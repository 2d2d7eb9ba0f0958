// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <optional>

// What one run of a child process came to.
struct ChildProcessResult {
    std::optional<QString> launchError; // localized description when it could not be started
    bool exitedNormally = false;        // false when it was ended by a signal (or never ran)
    int exitStatus = -1;                // exit status, or the signal number that ended it
    QByteArray output;                  // standard output and standard error, interleaved

    bool succeeded() const { return !launchError && exitedNormally && exitStatus == 0; }
};

// Runs `executable` with `arguments`, without a shell, and waits until it exits. Standard
// output and standard error go into one pipe that is read while the process runs, so a
// process that writes more than a pipe holds never blocks; standard input is empty. The
// environment and working folder are inherited.
//
// Blocks the calling thread; safe to call from any background thread.
ChildProcessResult runChildProcess(const QByteArray& executable, const QByteArrayList& arguments);
