// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace testsupport {

// A tmpfs mounted for one test (root only), unmounted at the end: a second file system.
class TmpfsMount {
public:
    explicit TmpfsMount(QByteArray at, bool readOnly = false, const char* size = "size=4m");
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;
    bool mounted() const { return m_mounted; }
    bool remountReadOnly();

private:
    QByteArray m_at;
    bool m_mounted = false;
};

// `source` mounted again at `at` through bindfs (a FUSE file system, like sshfs and the NFS
// client without RENAME_NOREPLACE), unmounted at the end. Not mounted where bindfs is not
// installed or FUSE is not allowed; `why()` then says which.
class BindfsMount {
public:
    BindfsMount(const QByteArray& source, QByteArray at);
    ~BindfsMount();
    BindfsMount(const BindfsMount&) = delete;
    BindfsMount& operator=(const BindfsMount&) = delete;
    bool mounted() const { return m_mounted; }
    const char* why() const { return m_why; }

private:
    QByteArray m_at;
    bool m_mounted = false;
    const char* m_why = "";
};

// What trash-list (trash-cli) prints for the Trashes of `dataHome` and of every mount, or
// empty when trash-cli is not installed; `installed` says which.
QByteArray trashList(const QByteArray& dataHome, bool* installed = nullptr);

} // namespace testsupport
