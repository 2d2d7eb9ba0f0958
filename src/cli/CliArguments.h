// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QCommandLineParser>
#include <QString>

#include <optional>

// What a command was given, once its options are parsed. Paths come back as the exact bytes of
// argv (see platform/CommandLine.h), whether or not they are valid UTF-8.
class CliArguments {
public:
    // `parser` has parsed the command's arguments and outlives this object.
    CliArguments(const QCommandLineParser& parser, QString command);

    const QString& command() const { return m_command; }
    bool isSet(const QString& option) const;
    QString value(const QString& option) const;         // text, for numbers and words
    QByteArray valueBytes(const QString& option) const; // bytes, for paths

    // The positional arguments, when there are at least `least` and at most `most` of them
    // (`most` < 0: no limit). Otherwise reports a usage error that names what is missing
    // (`name`, as the help writes it) or the first argument too many, and is empty.
    std::optional<QByteArrayList> positional(const QString& name, qsizetype least, qsizetype most) const;

    // Prints "lumivane-cli COMMAND: problem" and where to find help on standard error;
    // returns kExitUsage.
    int usageError(const QString& problem) const;

private:
    const QCommandLineParser& m_parser;
    QString m_command;
};
