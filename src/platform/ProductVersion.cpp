// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProductVersion.h"

QString productVersion()
{
    // LUMIVANE_VERSION is a macro the build defines as a string literal.
    return QStringLiteral(LUMIVANE_VERSION);
}

QString productHomePage()
{
    return QStringLiteral(LUMIVANE_HOMEPAGE);
}
