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

// What trash-list (trash-cli) prints for the Trashes of `dataHome` and of every mount, or
// empty when trash-cli is not installed; `installed` says which.
QByteArray trashList(const QByteArray& dataHome, bool* installed = nullptr);

} // namespace testsupport
