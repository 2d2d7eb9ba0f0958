// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SharedExtents.h"

#include "platform/Descriptor.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Extents asked for in one FIEMAP call; a file with more extents is read in several calls, each
// starting where the last extent returned ended.
constexpr quint32 kExtentsPerCall = 128;

} // namespace

std::optional<ExtentMap> extentMapOf(QByteArrayView path)
{
    const QByteArray p = path.toByteArray();
    // O_NOFOLLOW makes open fail on a symbolic link and O_NONBLOCK keeps it from waiting for a
    // fifo's writer; the S_ISREG test then turns away anything not a regular file.
    const Descriptor file(::open(p.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st;
    if (file.get() < 0 || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;

    // The fiemap header is followed by room for kExtentsPerCall extents; fm_extent_count tells the
    // kernel how many fit.
    const size_t bytes = sizeof(struct fiemap) + kExtentsPerCall * sizeof(struct fiemap_extent);
    std::unique_ptr<char[]> buffer(new char[bytes]);
    auto* map = reinterpret_cast<struct fiemap*>(buffer.get());
    ExtentMap out;
    quint64 start = 0;
    for (;;) {
        // Zeroing each round clears fm_flags (so FIEMAP_FLAG_SYNC is never asked for) and the
        // previous call's extents.
        std::fill(buffer.get(), buffer.get() + bytes, 0);
        map->fm_start = start;
        map->fm_length = FIEMAP_MAX_OFFSET - start;
        map->fm_extent_count = kExtentsPerCall;
        if (::ioctl(file.get(), FS_IOC_FIEMAP, map) != 0)
            return std::nullopt;
        // No extent from `start` to the end of the file: the map is complete (an empty file ends
        // here at once).
        if (map->fm_mapped_extents == 0)
            break;
        bool last = false;
        for (quint32 i = 0; i < map->fm_mapped_extents; ++i) {
            const struct fiemap_extent& extent = map->fm_extents[i];
            FileExtent e;
            e.logical = extent.fe_logical;
            e.physical = extent.fe_physical;
            e.length = extent.fe_length;
            e.shared = extent.fe_flags & FIEMAP_EXTENT_SHARED;
            e.placeKnown = !(extent.fe_flags & (FIEMAP_EXTENT_UNKNOWN | FIEMAP_EXTENT_DATA_INLINE |
                                                FIEMAP_EXTENT_NOT_ALIGNED | FIEMAP_EXTENT_DELALLOC));
            if (e.shared)
                out.sharedBytes += qint64(e.length);
            out.extents.append(e);
            // The next call begins after the last extent seen: an extent at logical 0 of length
            // 4096 sets start to 4096.
            start = extent.fe_logical + extent.fe_length;
            // FIEMAP_EXTENT_LAST marks the file's final extent; without it a full buffer may be
            // followed by more.
            last = last || (extent.fe_flags & FIEMAP_EXTENT_LAST);
        }
        if (last)
            break;
    }
    return out;
}

bool sharesAllExtents(const ExtentMap& copy, const ExtentMap& keeper)
{
    // A copy with no extents has no data on disk to share.
    if (copy.extents.isEmpty())
        return false;
    // The keeper's places on disk, merged into ordered ranges.
    QList<std::pair<quint64, quint64>> held;
    for (const FileExtent& extent : keeper.extents) {
        // Extents without a place of their own cannot be matched by physical address, so they hold
        // nothing here.
        if (extent.placeKnown)
            held.append({extent.physical, extent.physical + extent.length});
    }
    std::sort(held.begin(), held.end());
    QList<std::pair<quint64, quint64>> merged;
    // Overlapping or touching ranges join: [0,10), [10,15) and [30,40) become [0,15) and [30,40).
    for (const auto& range : held) {
        if (!merged.isEmpty() && range.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, range.second);
        else
            merged.append(range);
    }
    return std::all_of(copy.extents.begin(), copy.extents.end(), [&](const FileExtent& extent) {
        if (!extent.shared || !extent.placeKnown)
            return false;
        // The first merged range starting after the extent's start; only the range before it can
        // contain that start.
        const auto holder = std::upper_bound(merged.begin(), merged.end(), extent.physical,
                                             [](quint64 at, const auto& range) { return at < range.first; });
        // With merged [100,200), an extent at 150 of length 40 ends at 190 ≤ 200 and is held; of
        // length 60 it ends at 210 and is not.
        return holder != merged.begin() && extent.physical + extent.length <= std::prev(holder)->second;
    });
}
