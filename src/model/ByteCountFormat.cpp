// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ByteCountFormat.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <limits>

QString formatByteCount(qint64 bytes)
{
    const QLocale locale;
    if (bytes == 0)
        return QCoreApplication::translate("ByteCount", "Zero KB");
    const qint64 magnitude = bytes < 0 ? -bytes : bytes;
    // As with files, the English singular is a message of its own (see fileCountText).
    if (bytes == 1)
        return QCoreApplication::translate("ByteCount", "1 byte");
    if (magnitude < 1000)
        return QCoreApplication::translate("ByteCount", "%Ln bytes", nullptr, int(bytes));
    struct Unit {
        const char* text; // the number as %1 and the unit's symbol, as the language writes it
        double size;
        int decimals;
    };
    static constexpr Unit kUnits[] = {
        {QT_TRANSLATE_NOOP("ByteCount", "%1 KB"), 1e3, 0},  {QT_TRANSLATE_NOOP("ByteCount", "%1 MB"), 1e6, 1},
        {QT_TRANSLATE_NOOP("ByteCount", "%1 GB"), 1e9, 2},  {QT_TRANSLATE_NOOP("ByteCount", "%1 TB"), 1e12, 2},
        {QT_TRANSLATE_NOOP("ByteCount", "%1 PB"), 1e15, 2}, {QT_TRANSLATE_NOOP("ByteCount", "%1 EB"), 1e18, 2}};
    const double value = double(magnitude);
    size_t unit = 0;
    while (unit + 1 < std::size(kUnits) && value >= kUnits[unit + 1].size)
        ++unit;
    double scaled = value / kUnits[unit].size;
    const double factor = std::pow(10.0, kUnits[unit].decimals);
    scaled = std::round(scaled * factor) / factor;
    // 999,999 bytes round to 1,000 KB: show the next unit instead.
    if (scaled >= 1000.0 && unit + 1 < std::size(kUnits)) {
        ++unit;
        const double f = std::pow(10.0, kUnits[unit].decimals);
        scaled = std::round(value / kUnits[unit].size * f) / f;
    }
    QString number = locale.toString(bytes < 0 ? -scaled : scaled, 'f', kUnits[unit].decimals);
    if (kUnits[unit].decimals > 0) {
        const QString point = locale.decimalPoint();
        if (number.contains(point)) {
            while (number.endsWith(QLatin1Char('0')))
                number.chop(1);
            if (number.endsWith(point))
                number.chop(point.size());
        }
    }
    return QCoreApplication::translate("ByteCount", kUnits[unit].text).arg(number);
}

QString groupedNumber(qint64 value)
{
    return QLocale().toString(value);
}

QString fileCountText(qint64 count)
{
    // The English singular is a message of its own, so that English reads right without a
    // catalogue; other languages give every form of the plural message.
    if (count == 1)
        return QCoreApplication::translate("FileCount", "1 file");
    return QCoreApplication::translate("FileCount", "%Ln files", nullptr, int(count));
}

int pluralCount(qint64 count)
{
    if (count >= std::numeric_limits<int>::min() && count <= std::numeric_limits<int>::max())
        return int(count);
    const qint64 lastDigits = count % 1'000'000;
    return int((lastDigits < 0 ? -lastDigits : lastDigits) + 1'000'000);
}
