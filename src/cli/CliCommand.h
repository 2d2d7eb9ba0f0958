#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <functional>

// A subcommand of lumivane-cli. Each command's file registers itself at start-up:
//   static const bool registered = registerCliCommand({"scan", "FOLDER [--json]", "...", run});
struct CliCommand {
    QString name;
    QString usage;   // arguments after the name
    QString summary; // one line
    // Arguments are the raw bytes of argv, so that any path can be named.
    std::function<int(const QByteArrayList& arguments)> run; // returns the exit status
};

bool registerCliCommand(CliCommand command);

// Exit statuses shared by the commands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitPartly = 1;        // the command ran, but not everything it was asked succeeded
inline constexpr int kExitUsage = 2;         // bad arguments, or a folder that cannot be opened
inline constexpr int kExitInterrupted = 130; // Ctrl+C; what was found so far is still reported
