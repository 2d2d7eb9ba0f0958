// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutInfo.h"

#include "platform/ProductVersion.h"

// The number from productVersion() goes into a translatable "Version %1", so a translation can
// place it anywhere in its sentence.
QString AboutInfo::version() const
{
    return tr("Version %1").arg(productVersion());
}

QString AboutInfo::licence() const
{
    // The two literals join into one string, so translators get the licence text as a single
    // message.
    return tr("Free software under the GNU General Public License, version 3 or (at your option) any later "
              "version. The icons are Tabler Icons under the MIT licence.");
}

QString AboutInfo::privacy() const
{
    return tr("Lumivane reads file metadata only. Names and scan results never leave your computer; with "
              "sharing on in Settings, it sends only bytes moved to Trash and a pseudonymous installation ID.");
}

QString AboutInfo::homePage() const
{
    // The home page is returned as productHomePage() gives it, with no translation.
    return productHomePage();
}
