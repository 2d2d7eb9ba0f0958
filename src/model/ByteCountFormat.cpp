#include "model/ByteCountFormat.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

QString formatByteCount(qint64 bytes)
{
    const QLocale locale;
    if (bytes == 0)
        return QStringLiteral("Zero KB");
    const qint64 magnitude = bytes < 0 ? -bytes : bytes;
    if (magnitude < 1000)
        return locale.toString(bytes) + (magnitude == 1 ? QStringLiteral(" byte") : QStringLiteral(" bytes"));
    struct Unit {
        const char* name;
        double size;
        int decimals;
    };
    static constexpr Unit kUnits[] = {{"KB", 1e3, 0},  {"MB", 1e6, 1},  {"GB", 1e9, 2},
                                      {"TB", 1e12, 2}, {"PB", 1e15, 2}, {"EB", 1e18, 2}};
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
    return number + QLatin1Char(' ') + QLatin1String(kUnits[unit].name);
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
