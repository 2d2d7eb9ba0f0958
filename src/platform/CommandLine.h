// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

class QCommandLineParser;

// Command-line arguments as text that keeps every byte. QCommandLineParser works on text, but a
// path on the command line is the bytes of argv, and a name need not be UTF-8. Valid UTF-8
// decodes as usual; each byte that is not part of a valid sequence becomes the lone surrogate
// U+DC80 + (byte - 0x80), which no valid UTF-8 decodes to, so argumentBytes() gives back exactly
// the bytes argumentText() was given, for a whole argument or any part of it ("--name=VALUE").
namespace commandline {

QString argumentText(QByteArrayView bytes);
QByteArray argumentBytes(QStringView text);

// argv as argumentText()s, with `program` in place of argv[0] (the path the program was started
// by), ready for QCommandLineParser::parse().
QStringList argumentTexts(int argc, const char* const* argv, const QString& program);

// The parser's help with `program` ("lumivane-cli scan") as the name on its usage line, rather
// than what the program was started as.
QString helpText(const QCommandLineParser& parser, const QString& program);

} // namespace commandline
