// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BlockDevices.h"

#include <QFile>

#include <optional>

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The first byte of a one-line sysfs attribute, or absent when there is none.
std::optional<char> attributeOf(const QByteArray& path)
{
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    char first = 0;
    if (!file.getChar(&first))
        return std::nullopt;
    return first;
}

} // namespace

bool isRotationalDevice(quint64 device, const QByteArray& sysfs)
{
    if (::major(dev_t(device)) == 0)
        return false; // an anonymous device: no disk behind it that sysfs names
    const QByteArray link = sysfs + "/dev/block/" + QByteArray::number(::major(dev_t(device))) + ':' +
                            QByteArray::number(::minor(dev_t(device)));
    char resolved[PATH_MAX];
    if (!::realpath(link.constData(), resolved))
        return false;
    QByteArray folder(resolved);
    // The device itself, and for a partition the disk that holds it (its parent folder).
    for (int level = 0; level < 2; ++level) {
        if (const std::optional<char> flag = attributeOf(folder + "/queue/rotational"))
            return *flag == '1';
        if (::access((folder + "/partition").constData(), F_OK) != 0)
            return false;
        folder.truncate(folder.lastIndexOf('/'));
    }
    return false;
}

std::optional<quint64> deviceOf(QByteArrayView path)
{
    struct stat st;
    if (::stat(path.toByteArray().constData(), &st) != 0)
        return std::nullopt;
    return quint64(st.st_dev);
}
