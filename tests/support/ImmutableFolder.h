// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

// Makes a folder immutable (chattr +i) until clear() or the end of the guard: the one way to
// make a move fail when the tests run as root. active() says whether the flag could be set;
// a test that needs it skips when it could not.
class ImmutableFolder {
public:
    explicit ImmutableFolder(const QByteArray& folder);
    ~ImmutableFolder();
    ImmutableFolder(const ImmutableFolder&) = delete;
    ImmutableFolder& operator=(const ImmutableFolder&) = delete;

    bool active() const { return m_active; }
    void clear();

private:
    QString m_folder;
    bool m_active = false;
};

} // namespace testsupport
