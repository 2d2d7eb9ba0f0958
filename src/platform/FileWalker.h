// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <stop_token>
#include <vector>

// A depth-first walk of a folder tree that reads metadata only and never follows symbolic
// links. A folder's files are met in directory order, then each of its subfolders in turn,
// in directory order; "discovery order" is the order of the sink calls. Folders are listed
// on several threads, but the sink hears of them in that order alone.

// A folder by its device and inode, as the walk meets it in its parent's listing.
struct FolderIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    friend bool operator==(const FolderIdentity&, const FolderIdentity&) = default;
};

struct WalkOptions {
    bool skipHidden = true;  // names starting with "." are neither items nor entered
    bool skipBundles = true; // folders with a bundle extension (.app, .framework, ...) are skipped whole
    // Network and user-space file systems mounted below the root are not entered; the root
    // itself is walked whatever it is on.
    bool localStorageOnly = false;
    // Threads that list folders, the calling one included; 0 means one per processor the
    // process may run on, up to the count where more stopped helping (kMaxListingThreads).
    int listingThreads = 0;
    // Folders never entered, whatever their name (the user's Trash folders): a handful,
    // found once before the walk and compared with each subfolder's device and inode.
    std::vector<FolderIdentity> skippedFolders;

    // A scan's walk of `root` (standardized): bundles skipped, hidden names too unless
    // `includeHidden`, and local storage only when the root is "/" (a whole-computer scan).
    // A folder the user chose on a network mount is walked as chosen.
    static WalkOptions forScan(QByteArrayView root, bool includeHidden = true);
};

// Beyond this many listing threads a walk of a warm tree got no faster (the figures stand
// in bench/README.md): the threads then queue on the kernel's locks of the folders they list.
inline constexpr int kMaxListingThreads = 8;

// The listing threads a walk asked for `requested` threads runs on (see listingThreads).
int listingThreadCount(int requested);

struct FileMeta {
    qint64 size = 0;       // logical size in bytes
    qint64 allocated = 0;  // st_blocks * 512
    qint64 modifiedMs = 0; // content modification time, ms since the epoch (UTC)
    quint64 device = 0;
    quint64 inode = 0;
    quint32 links = 1; // st_nlink: names of the same file
    bool hasModified = false;
};

// A folder the walk is inside of. `parent` is the open folder it is in (null for the walk's
// root) and `name` its name there (the whole path for the root): the chain of names spells
// its path, which the walk never makes, so that a folder costs no path of its own. Both stay
// valid until the sink has left the folder. `sinkData` belongs to the sink: it may cache
// whatever it derives from the folder.
struct WalkFolder {
    WalkFolder* parent = nullptr;
    QByteArrayView name;
    void* sinkData = nullptr;
};

// Consumer of a walk. Threading: every call comes from the thread that called walkTree(),
// one at a time;
// a folder passed to file() stays valid until leaveFolder() is called for it.
class WalkSink {
public:
    virtual ~WalkSink() = default;
    virtual void file(WalkFolder& folder, QByteArrayView name, const FileMeta& meta) = 0;
    virtual void leaveFolder(WalkFolder& folder) { Q_UNUSED(folder); }
    // A folder the walk meant to enter and could not read whole (no permission, an I/O
    // error), heard of in tree order after whatever of it could be read: `parent` is the open
    // folder it is in and `name` its name there; for the root itself `parent` is null and
    // `name` the whole path. Folders left out on purpose (hidden, bundles, other file
    // systems) and folders gone meanwhile are not unreadable.
    virtual void unreadableFolder(WalkFolder* parent, QByteArrayView name)
    {
        Q_UNUSED(parent);
        Q_UNUSED(name);
    }
};

struct WalkStats {
    bool rootOpened = false;
    bool stopped = false; // the stop token ended the walk early
};

// Walks `root` (a standardized absolute path). Regular files only reach the sink; folders
// are entered, except hidden ones and bundles (per `options`), pseudo file systems (proc,
// sysfs, devtmpfs, ...) and, with `localStorageOnly`, network and user-space file systems.
// The stop token is tested before every entry.
WalkStats walkTree(QByteArrayView root, const WalkOptions& options, std::stop_token stop, WalkSink& sink);

// True when the name's extension marks a folder that the system presents as one file.
bool isBundleName(QByteArrayView name);
