// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliArguments.h"

#include "cli/CliCommand.h"
#include "cli/CliOutput.h"
#include "platform/CommandLine.h"

CliArguments::CliArguments(const QCommandLineParser& parser, QString command)
    : m_parser(parser), m_command(std::move(command))
{
}

bool CliArguments::isSet(const QString& option) const
{
    return m_parser.isSet(option);
}

QString CliArguments::value(const QString& option) const
{
    return m_parser.value(option);
}

QByteArray CliArguments::valueBytes(const QString& option) const
{
    // The text QCommandLineParser holds is turned back into the exact argv bytes, so a path that
    // is not valid UTF-8 keeps its bytes.
    return commandline::argumentBytes(m_parser.value(option));
}

std::optional<QByteArrayList> CliArguments::positional(const QString& name, qsizetype least, qsizetype most) const
{
    const QStringList texts = m_parser.positionalArguments();
    // For example, with least 1 and no arguments this prints "missing PATH" (given name "PATH")
    // and returns empty.
    if (texts.size() < least) {
        usageError(QStringLiteral("missing %1").arg(name));
        return std::nullopt;
    }
    // texts[most] is the first argument past the limit: with most 1 and three arguments, it names
    // the second one.
    if (most >= 0 && texts.size() > most) {
        usageError(
            QStringLiteral("unexpected argument '%1'").arg(cli::oneLinePath(commandline::argumentBytes(texts[most]))));
        return std::nullopt;
    }
    QByteArrayList bytes;
    for (const QString& text : texts)
        bytes.append(commandline::argumentBytes(text));
    return bytes;
}

int CliArguments::usageError(const QString& problem) const
{
    // The status is returned so a command can end with `return arguments.usageError(...)`;
    // positional() ignores it.
    cli::printUsageError(m_command, problem);
    return kExitUsage;
}
