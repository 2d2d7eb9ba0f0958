// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class CliArguments;
class QCommandLineParser;

// A subcommand of lumivane-cli. Each command's file registers itself at start-up:
//   static const bool registered = registerCliCommand({"scan", "Scans…", declareScanOptions, runScanCommand});
// Options and arguments are parsed by QCommandLineParser, so every command has --help, names
// an unknown option, and takes "--" as the end of its options.
struct CliCommand {
    QString name;
    QString summary; // one line, for the list of commands and the command's --help
    // Declares the command's options, and its positional arguments for the help text.
    std::function<void(QCommandLineParser& parser)> declareOptions;
    // Runs the command with what was parsed; returns the exit status.
    std::function<int(const CliArguments& arguments)> run;
};

bool registerCliCommand(CliCommand command);

// Ends the process with `status` as returning it from the command would (the output flushed
// and its failures reported, every background task ended), but leaves what is still alive
// to the system instead of freeing it piece by piece: a scan's model holds a record per
// file, and freeing them one by one only delays the exit.
[[noreturn]] void exitWithoutFreeing(int status);

// Exit statuses shared by the commands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitPartly = 1;        // the command ran, but not everything it was asked succeeded
inline constexpr int kExitUsage = 2;         // bad arguments, or a folder that cannot be opened
inline constexpr int kExitInterrupted = 130; // Ctrl+C; what was found so far is still reported
