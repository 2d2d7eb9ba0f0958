#pragma once

#include "model/FileItem.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <cstdio>

// Small helpers every command prints with.
namespace cli {

void printLine(const QString& text);      // standard output
void printError(const QString& text);     // standard error
bool progressEnabled();                   // standard error is a terminal
void printProgress(const QString& text);  // overwrites the progress line on a terminal; else nothing
void endProgress();                       // clears the progress line

// A path for people (undecodable bytes replaced) and for JSON: "path", plus "pathBase64"
// with the exact bytes when they are not valid UTF-8.
QString displayPath(const QByteArray& path);
void putPath(QJsonObject& object, const QByteArray& path);
QJsonValue pathValue(const QByteArray& path); // "path" string only

void printJson(const QJsonObject& object);

// Flushes standard output; when any write of the report failed (a full disk, a closed
// file), says so in one line on standard error and turns a successful `status` into
// kExitPartly. Other statuses already tell a failure and are kept.
int finishOutput(int status);

} // namespace cli
