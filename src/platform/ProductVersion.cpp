#include "platform/ProductVersion.h"

QString productVersion()
{
    return QStringLiteral(LUMIVANE_VERSION);
}

QString productHomePage()
{
    return QStringLiteral(LUMIVANE_HOMEPAGE);
}
