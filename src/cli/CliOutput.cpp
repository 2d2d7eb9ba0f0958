#include "cli/CliOutput.h"

#include "platform/Terminal.h"

#include <QJsonDocument>
#include <QStringDecoder>

namespace cli {

namespace {
bool isValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    Q_UNUSED(decoded);
    return !decoder.hasError();
}
bool g_progressShown = false;
} // namespace

void printLine(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
}

void printError(const QString& text)
{
    endProgress();
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fputc('\n', stderr);
}

bool progressEnabled()
{
    static const bool enabled = terminal::isTerminal(2);
    return enabled;
}

void printProgress(const QString& text)
{
    if (!progressEnabled())
        return;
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

QJsonValue pathValue(const QByteArray& path)
{
    return displayPath(path);
}

void putPath(QJsonObject& object, const QByteArray& path)
{
    object.insert(QStringLiteral("path"), displayPath(path));
    if (!isValidUtf8(path))
        object.insert(QStringLiteral("pathBase64"), QString::fromLatin1(path.toBase64()));
}

void printJson(const QJsonObject& object)
{
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace cli
