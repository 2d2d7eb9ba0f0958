#include "platform/SystemError.h"

#include <cstring>

QString systemErrorText(int error)
{
    char buffer[256];
    // GNU strerror_r: returns the message, possibly not in `buffer`.
    return QString::fromLocal8Bit(::strerror_r(error, buffer, sizeof buffer));
}
