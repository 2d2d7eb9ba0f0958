// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

// Whether the block device `device` (a file's st_dev) is a spinning disk, by the kernel's
// own flag in sysfs: `<sysfs>/dev/block/MAJOR:MINOR/queue/rotational`. A partition has no
// queue of its own, so its whole disk answers for it. False when the kernel keeps no such
// flag: no block device behind the number (tmpfs, and btrfs, whose st_dev is anonymous), or
// the entry cannot be read. `sysfs` is "/sys" but for tests. Any thread.
bool isRotationalDevice(quint64 device, const QByteArray& sysfs = QByteArrayLiteral("/sys"));

// The device (st_dev) of what `path` names, symbolic links followed; absent when it cannot be
// asked. Any thread.
std::optional<quint64> deviceOf(QByteArrayView path);
