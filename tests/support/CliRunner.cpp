// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CliRunner.h"

#include "support/TestSupport.h"

#include <QFile>

#include <algorithm>

namespace testsupport {

namespace {

bool survivesDecoding(const QByteArray& argument)
{
    // True when the bytes come back unchanged after decoding to text with the local file-name
    // encoding and encoding again; a name that is not valid in that encoding fails, and the run
    // then goes through bash.
    return QFile::encodeName(QFile::decodeName(argument)) == argument;
}

// `argument` as a bash word of escaped bytes: $'\x2f\x74…'.
QString bashBytes(const QByteArray& argument)
{
    QString word = QStringLiteral("$'");
    for (const char c : argument)
        word += QStringLiteral("\\x%1").arg(uchar(c), 2, 16, QLatin1Char('0'));
    return word + QLatin1Char('\'');
}

} // namespace

// The environment starts as a copy of this process's environment.
CliRunner::CliRunner() : m_environment(QProcessEnvironment::systemEnvironment()) {}

CliRunner CliRunner::inHome(const TestHome& home)
{
    CliRunner runner;
    runner.setVariable(QStringLiteral("HOME"), home.path());
    runner.setVariable(QStringLiteral("XDG_CONFIG_HOME"), home.file(".config"));
    // With these removed, the child falls back to the default data and state folders under the
    // HOME set above.
    runner.removeVariable(QStringLiteral("XDG_DATA_HOME"));
    runner.removeVariable(QStringLiteral("XDG_STATE_HOME"));
    return runner;
}

void CliRunner::setVariable(const QString& name, const QByteArray& value)
{
    m_environment.insert(name, QFile::decodeName(value));
}

void CliRunner::removeVariable(const QString& name)
{
    m_environment.remove(name);
}

CliRun CliRunner::run(const QByteArrayList& arguments) const
{
    QProcess process;
    // A command that did not start gives the default CliRun: exit code -1 and no output.
    if (!start(process, arguments))
        return {};
    process.waitForFinished(m_timeoutMs);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

bool CliRunner::start(QProcess& process, const QByteArrayList& arguments, const QStringList& wrapper) const
{
    process.setProcessEnvironment(m_environment);
    if (!m_workingFolder.isEmpty())
        process.setWorkingDirectory(QFile::decodeName(m_workingFolder));
    QStringList command = wrapper;
    // The command comes after the wrapper, so the wrapper's program, when there is one, is what
    // takeFirst starts.
    command << qEnvironmentVariable("LUMIVANE_CLI");
    if (std::all_of(arguments.begin(), arguments.end(), survivesDecoding)) {
        for (const QByteArray& argument : arguments)
            command << QFile::decodeName(argument);
        process.start(command.takeFirst(), command);
    } else {
        // QProcess passes arguments as text; bash turns the escaped words back into the bytes
        // and execs the command, so that the process started is the command itself.
        QString script = QStringLiteral("exec \"$0\" \"$@\"");
        for (const QByteArray& argument : arguments)
            script += QLatin1Char(' ') + bashBytes(argument);
        // The words after the script fill $0 and $@: $0 is the first of the wrapper and command,
        // and the escaped arguments are appended after "$@".
        process.start(QStringLiteral("bash"), QStringList{QStringLiteral("-c"), script} + command);
    }
    if (!process.waitForStarted(10000))
        return false;
    // Standard input is closed even when the input is empty, so a child that reads it sees end of
    // input instead of waiting for more.
    process.write(m_input);
    process.closeWriteChannel();
    return true;
}

} // namespace testsupport
