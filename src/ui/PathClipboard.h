// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QMimeData;

// A path as the clipboard holds it: readable text (what a text field pastes), and the exact
// bytes as a file:// URI in text/uri-list (what a file manager or a terminal pastes), which
// keeps a name that is not valid UTF-8 intact. The caller owns the result.
QMimeData* pathMimeData(const QByteArray& path);

// Puts `path` on the clipboard as pathMimeData() has it. Main thread only.
void copyPathToClipboard(const QByteArray& path);
