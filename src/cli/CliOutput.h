// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/JsonWriter.h"

#include <QJsonObject>

#include <QByteArray>
#include <QString>

#include <cstdio>

// Small helpers every command prints with.
namespace cli {

void printLine(const QString& text);  // standard output
void printError(const QString& text); // standard error
// A wrong command line, on standard error: "lumivane-cli scan: problem" and where help is.
// `command` is empty for the arguments before the command.
void printUsageError(const QString& command, const QString& problem);
bool progressEnabled();                  // standard error is a terminal
void printProgress(const QString& text); // overwrites the progress line on a terminal; else nothing
void endProgress();                      // clears the progress line

// A path for people: bytes that are not valid UTF-8 become replacement characters.
QString displayPath(const QByteArray& path);
// displayPath on one output line: a newline in a name would split it.
QString oneLinePath(const QByteArray& path);

// Writes `bytes` to standard output; a failure is remembered for finishOutput().
void writeOutput(QByteArrayView bytes);

// A writer of one JSON report onto standard output, written as it goes. Paths in it follow
// JsonWriter::pathMember(): a member that holds a path, or a list of paths, is always a string
// or a list of strings (as displayPath), and `<member>Base64` beside it holds the exact bytes
// when any of them is not valid UTF-8.
JsonWriter jsonOutput();

// The version of the JSON reports' format, printed as the member "formatVersion" of each. It
// rises when a member changes meaning. Members are only ever added, never removed or renamed,
// and adding one leaves the version as it is: a script written for version N reads every
// report of version N, and ignores members it does not know.
inline constexpr int kJsonFormatVersion = 1;

// Paths in a small report built as a QJsonObject, by the same rule as JsonWriter::pathMember().
void putPath(QJsonObject& object, const QString& member, const QByteArray& path);
void putPaths(QJsonObject& object, const QString& member, const QByteArrayList& paths);
// Prints a small report built as a QJsonObject, with its formatVersion, through JsonWriter.
void printJson(const QJsonObject& object);

// The member "formatVersion" of a report, in its place among the others.
void writeFormatVersion(JsonWriter& json);
// Closes the report's document and writes what is left of it.
void finishJson(JsonWriter& json);

// Flushes standard output; when any write of the report failed (a full disk, a closed
// file), says so in one line on standard error and turns a successful `status` into
// kExitPartly. Other statuses already tell a failure and are kept.
int finishOutput(int status);

} // namespace cli
