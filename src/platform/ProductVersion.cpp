#include "platform/ProductVersion.h"

QString productVersion()
{
    return QStringLiteral(LUMIVANE_VERSION);
}
