// SPDX-License-Identifier: GPL-3.0-or-later
#include "developer/SimulatorCleanup.h"

#include "platform/ChildProcess.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// Decodes the whole output in one stateless call. Any byte sequence that is not valid UTF-8 makes
// the result absent, rather than a text with replacement characters.
std::optional<QString> decodedOutput(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

SimulatorRun runSimulatorCleanup(const QString& tool)
{
    const ChildProcessResult run =
        runChildProcess(QFile::encodeName(tool),
                        {QByteArrayLiteral("simctl"), QByteArrayLiteral("delete"), QByteArrayLiteral("unavailable")});
    // A tool that could not be started reports its launch error as the output. A run that started
    // but did not succeed reports what it wrote.
    if (run.launchError)
        return {false, run.launchError};
    if (run.succeeded())
        return {true, std::nullopt};
    return {false, decodedOutput(run.output)};
}
