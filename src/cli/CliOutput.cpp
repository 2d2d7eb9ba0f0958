// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOutput.h"

#include "cli/CliCommand.h"
#include "platform/SystemError.h"
#include "platform/Terminal.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <cerrno>

namespace cli {

namespace {
// True while a progress line sits on standard error without a newline, so it can be cleared before
// other text.
bool g_progressShown = false;
int g_outputError = 0; // errno of the first failed write to standard output

// Only the first failure is kept; when errno was not set, EIO stands in, because 0 means no
// failure.
void noteOutputFailure(bool failed)
{
    if (failed && g_outputError == 0)
        g_outputError = errno != 0 ? errno : EIO;
}

} // namespace

void writeOutput(QByteArrayView bytes)
{
    // errno is cleared first, so a value left by an earlier call is never blamed for this write.
    errno = 0;
    noteOutputFailure(std::fwrite(bytes.data(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()));
}

void printLine(const QString& text)
{
    writeOutput(text.toUtf8() + '\n');
}

void printError(const QString& text)
{
    // Clearing the progress line first keeps the message from being appended to a half-written
    // line.
    endProgress();
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fputc('\n', stderr);
}

void printUsageError(const QString& command, const QString& problem)
{
    const QString program =
        command.isEmpty() ? QStringLiteral("lumivane-cli") : QStringLiteral("lumivane-cli ") + command;
    printError(QStringLiteral("%1: %2\nTry '%1 --help' for more information.").arg(program, problem));
}

bool progressEnabled()
{
    // Looked up once per process, on file descriptor 2.
    static const bool enabled = terminal::isTerminal(2);
    return enabled;
}

void printProgress(const QString& text)
{
    if (!progressEnabled())
        return;
    // The text is cut to 150 characters; "\r" returns to the start of the line and "\033[K" erases
    // what the last line left after it.
    const QByteArray bytes = text.left(150).toUtf8();
    std::fprintf(stderr, "\r\033[K%s", bytes.constData());
    std::fflush(stderr);
    g_progressShown = true;
}

void endProgress()
{
    if (!g_progressShown)
        return;
    std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
    g_progressShown = false;
}

QString displayPath(const QByteArray& path)
{
    return QString::fromUtf8(path); // invalid sequences become U+FFFD
}

QString oneLinePath(const QByteArray& path)
{
    return displayPath(path).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

void putPath(QJsonObject& object, const QString& member, const QByteArray& path)
{
    object.insert(member, displayPath(path));
    // The Base64 member appears only when the display string would not give back the exact bytes.
    if (!JsonWriter::isExactText(path))
        object.insert(member + QStringLiteral("Base64"), QString::fromLatin1(path.toBase64()));
}

void putPaths(QJsonObject& object, const QString& member, const QByteArrayList& paths)
{
    QJsonArray strings;
    QJsonArray exact;
    bool needsExact = false;
    for (const QByteArray& path : paths) {
        strings.append(displayPath(path));
        if (JsonWriter::isExactText(path)) {
            // A null for each exact path keeps both arrays index-aligned: with only the second
            // path invalid, the Base64 list is [null, "…"].
            exact.append(QJsonValue::Null);
        } else {
            exact.append(QString::fromLatin1(path.toBase64()));
            needsExact = true;
        }
    }
    object.insert(member, strings);
    if (needsExact)
        object.insert(member + QStringLiteral("Base64"), exact);
}

void printJson(const QJsonObject& object)
{
    // The object is copied because it is const; formatVersion is added to the copy.
    QJsonObject report = object;
    report.insert(QStringLiteral("formatVersion"), kJsonFormatVersion);
    JsonWriter json = jsonOutput();
    json.value(report);
    finishJson(json);
}

JsonWriter jsonOutput()
{
    return JsonWriter(writeOutput);
}

void writeFormatVersion(JsonWriter& json)
{
    json.key("formatVersion");
    json.integer(kJsonFormatVersion);
}

void finishJson(JsonWriter& json)
{
    json.finish();
    errno = 0;
    noteOutputFailure(std::fflush(stdout) != 0);
}

int finishOutput(int status)
{
    errno = 0;
    // ferror() also catches failures of buffered writes that fwrite() had reported as done.
    noteOutputFailure(std::fflush(stdout) != 0 || std::ferror(stdout));
    if (g_outputError == 0)
        return status;
    printError(QCoreApplication::translate("CliOutput", "lumivane-cli: cannot write the report: %1")
                   .arg(systemErrorText(g_outputError)));
    // Example: status 0 becomes 1, while 130 stays 130.
    return status == kExitOk ? kExitPartly : status;
}

} // namespace cli
