// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CommandLine.h"

#include <QCommandLineParser>

namespace commandline {

namespace {

constexpr char16_t kEscapeBase = 0xDC00; // + the byte, which is 0x80 or above

bool isContinuation(uchar byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence that starts `bytes`, or 0 when it does not start one
// (overlong forms, surrogates and code points above U+10FFFF are not valid).
qsizetype validSequenceLength(QByteArrayView bytes)
{
    // Continuation bytes 0x80–0xBF, 0xC0, 0xC1 and 0xF5–0xFF reach the final else and give 0.
    const uchar lead = uchar(bytes[0]);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    uchar secondLow = 0x80;
    uchar secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 the second byte must be at least 0xA0, which excludes overlong forms. After
        // 0xED it may be at most 0x9F, which excludes surrogates. After 0xF0 it must be at least
        // 0x90, and after 0xF4 at most 0x8F, which excludes anything above U+10FFFF.
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the argument fails here. Only its lead byte is escaped;
    // each following byte is tested again as a new start.
    if (bytes.size() < length)
        return 0;
    const uchar second = uchar(bytes[1]);
    if (second < secondLow || second > secondHigh)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (!isContinuation(uchar(bytes[i])))
            return 0;
    }
    return length;
}

// A unit in U+DC80–U+DCFF that follows a high surrogate is half of a real pair, not an escape.
// Valid UTF-8 never decodes to a lone one.
bool isEscapedByte(QStringView text, qsizetype i)
{
    const char16_t unit = text[i].unicode();
    const bool pairsWithPrevious = i > 0 && text[i - 1].isHighSurrogate();
    return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF && !pairsWithPrevious;
}

} // namespace

// Valid runs are decoded with one fromUtf8() call each. Example: "a\xFFb" gives 'a' length 1, then
// 0 for 0xFF, so "a" is decoded, U+DCFF is appended and runStart becomes 2, then "b" is decoded at
// the end.
QString argumentText(QByteArrayView bytes)
{
    QString text;
    qsizetype runStart = 0; // start of the valid UTF-8 not yet decoded
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype length = validSequenceLength(bytes.sliced(i));
        if (length > 0) {
            i += length;
            continue;
        }
        text += QString::fromUtf8(bytes.sliced(runStart, i - runStart));
        text += QChar(char16_t(kEscapeBase + uchar(bytes[i])));
        runStart = ++i;
    }
    text += QString::fromUtf8(bytes.sliced(runStart));
    return text;
}

QByteArray argumentBytes(QStringView text)
{
    QByteArray bytes;
    qsizetype runStart = 0; // start of the text not yet encoded
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isEscapedByte(text, i))
            continue;
        bytes += text.sliced(runStart, i - runStart).toUtf8();
        // Example: U+DCFF − 0xDC00 = 0xFF, the original byte.
        bytes += char(text[i].unicode() - kEscapeBase);
        runStart = i + 1;
    }
    bytes += text.sliced(runStart).toUtf8();
    return bytes;
}

QStringList argumentTexts(int argc, const char* const* argv, const QString& program)
{
    QStringList texts{program};
    for (int i = 1; i < argc; ++i)
        texts.append(argumentText(argv[i]));
    return texts;
}

// Only the first word after "Usage: " on the first line is replaced. Example: in "Usage: ./a
// [options]\n", nameEnd is 10, so the three units from 7 become `program`. When there is no
// newline, lineEnd is −1 and the text stays unchanged.
QString helpText(const QCommandLineParser& parser, const QString& program)
{
    QString text = parser.helpText();
    const QString usage = QStringLiteral("Usage: ");
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    const qsizetype nameEnd = text.indexOf(QLatin1Char(' '), usage.size());
    if (text.startsWith(usage) && nameEnd > 0 && nameEnd < lineEnd)
        text.replace(usage.size(), nameEnd - usage.size(), program);
    return text;
}

} // namespace commandline
