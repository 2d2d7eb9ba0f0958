#pragma once

#include "model/FileItem.h"

#include <QByteArray>
#include <QJsonObject>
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

// Paths in JSON. A member that holds a path, or a list of paths, is always a string or a list
// of strings (as displayPath). Names need not be UTF-8, so when any of its paths is not,
// `<member>Base64` beside it holds the exact bytes: for one path the base64 of its bytes, for
// a list one entry per path, the base64 of its bytes or null where the string is exact.
void putPath(QJsonObject& object, const QString& member, const QByteArray& path);
void putPaths(QJsonObject& object, const QString& member, const QByteArrayList& paths);

// The version of the JSON reports' format, printed as the member "formatVersion" of each. It
// rises when a member changes meaning. Members are only ever added, never removed or renamed,
// and adding one leaves the version as it is: a script written for version N reads every
// report of version N, and ignores members it does not know.
inline constexpr int kJsonFormatVersion = 1;

// Prints `object` as one JSON report, with its formatVersion.
void printJson(const QJsonObject& object);

// Flushes standard output; when any write of the report failed (a full disk, a closed
// file), says so in one line on standard error and turns a successful `status` into
// kExitPartly. Other statuses already tell a failure and are kept.
int finishOutput(int status);

} // namespace cli
