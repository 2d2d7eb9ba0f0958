// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace testsupport {

class TestHome;

// What a finished run of lumivane-cli left: its status and the raw bytes it printed.
struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs lumivane-cli (the program $LUMIVANE_CLI names) as a child process. Arguments are
// handed over byte for byte, names that are not UTF-8 included; the environment starts as
// the test's own and takes what the test sets.
class CliRunner {
public:
    CliRunner();
    // HOME is `home`, its settings folder inside it, and no data or state folder of the test's own.
    static CliRunner inHome(const TestHome& home);

    void setVariable(const QString& name, const QByteArray& value);
    void removeVariable(const QString& name);
    const QProcessEnvironment& environment() const { return m_environment; }
    void setWorkingFolder(const QByteArray& folder) { m_workingFolder = folder; }
    // Written to standard input before it is closed (it is closed in any case).
    void setInput(const QByteArray& input) { m_input = input; }
    void setTimeout(int timeoutMs) { m_timeoutMs = timeoutMs; }

    // Runs the command to its end (or the timeout); exit code -1 when it did not start.
    CliRun run(const QByteArrayList& arguments) const;

    // Starts the command in `process` and closes its standard input; run by `wrapper` (a
    // program and its arguments that take the command line after them) when one is given.
    // The process's output channels are left as the caller set them. True once it started.
    bool start(QProcess& process, const QByteArrayList& arguments, const QStringList& wrapper = {}) const;

private:
    QProcessEnvironment m_environment;
    QByteArray m_workingFolder;
    QByteArray m_input;
    int m_timeoutMs = 60000;
};

} // namespace testsupport
