// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayList>
#include <QJsonObject>
#include <QString>

namespace testsupport {

// The exact bytes of the paths in `member`, a path or a list of paths, of a lumivane-cli JSON
// report: where `<member>Base64` is present it holds the bytes (null for an entry whose string
// is exact).
QByteArrayList exactPaths(const QJsonObject& object, const QString& member);

} // namespace testsupport
