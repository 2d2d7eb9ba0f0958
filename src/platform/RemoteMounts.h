// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

// File systems whose data is not on this computer's own disks: network file systems (nfs,
// nfs4, cifs, smb3, ...) and user-space ones (FUSE: sshfs, gvfs, cloud drives, ...). Walking
// them can be slow or hang on a lost connection, so a whole-computer walk does not enter
// them. `fuseblk` is a local disk driven through FUSE (NTFS, exFAT) and is not one of them.

// True for a mount type of the mount table (/proc/self/mountinfo) that names such a file
// system. Pure.
bool isRemoteOrUserSpaceType(QByteArrayView mountType);

// True for a statfs f_type that can only be a network file system. FUSE is left to the mount
// table: its one magic number covers fuseblk too. Pure.
bool isNetworkMagic(unsigned long fileSystemType);
