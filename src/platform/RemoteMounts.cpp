// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RemoteMounts.h"

#include <array>

namespace {
// Only exact names match: nfs4 is listed apart from nfs because no prefix match is made.
constexpr std::array<QByteArrayView, 9> kNetworkTypes = {"nfs",   "nfs4", "cifs", "smb3", "smbfs",
                                                         "ncpfs", "afs",  "ceph", "coda"};

// Each statfs magic number is followed by a comment naming its file system.
constexpr std::array<unsigned long, 8> kNetworkMagics = {
    0x6969, /* nfs */ 0xff534d42, /* cifs */ 0xfe534d42, /* smb2 */ 0x517b, /* smb */
    0x564c, /* ncp */ 0x5346414f, /* afs */ 0x00c36400,  /* ceph */ 0x73757245 /* coda */};
} // namespace

bool isRemoteOrUserSpaceType(QByteArrayView mountType)
{
    // Accepts plain fuse, or fuse.<subtype> such as fuse.sshfs. The size check refuses a bare
    // "fuse." with no subtype. fuseblk matches neither test, since startsWith needs the dot.
    if (mountType == "fuse" || (mountType.startsWith("fuse.") && mountType.size() > 5))
        return true;
    for (QByteArrayView type : kNetworkTypes) {
        if (mountType == type)
            return true;
    }
    return false;
}

bool isNetworkMagic(unsigned long fileSystemType)
{
    for (unsigned long magic : kNetworkMagics) {
        if (fileSystemType == magic)
            return true;
    }
    return false;
}
