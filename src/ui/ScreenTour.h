// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class LumivaneApp;
class QQuickWindow;

// Called at each stop of the tour with the stop's name ("welcome", "overview",
// "batch-confirm", …) and the window showing it; false marks the tour as failed.
using ScreenVisitor = std::function<bool(const QString& name, QQuickWindow* window)>;

// Brings the started window of `app` to every screen and dialog in turn: scans `folder`,
// verifies duplicates, measures developer storage, opens each confirmation, the alert, the
// receipt sheet (with sample values) and the settings window. Moves and changes nothing:
// dialogs are closed without confirming. False (with the reason on stderr) when a screen could
// not be reached or `visit` returned false.
bool tourScreens(LumivaneApp& app, const QByteArray& folder, const ScreenVisitor& visit);

// Lets the event loop run (background results, bindings, rendering) for `ms` milliseconds.
void settleEvents(int ms);
