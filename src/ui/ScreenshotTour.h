// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// `lumivane --screenshots DIR [FOLDER]`: runs the real window offscreen, scans FOLDER (or a
// generated demo home), visits every screen and dialog and writes one PNG per screen into
// DIR, in the light and the dark scheme. Moves and changes nothing: dialogs, the alert and the receipt show sample
// values and are closed without confirming. With `minimumSize` the main window has the
// smallest size it allows, where long texts of any language must still fit. Returns the
// process exit code.
int runScreenshotTour(const QString& outputDir, const QByteArray& folder, bool minimumSize = false);
