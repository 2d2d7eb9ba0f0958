// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/PlatformServices.h"
#include "state/ScanModel.h"

#include <QByteArray>
#include <QDateTime>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace testsupport {

// Writes a file of `size` bytes (parents created), optionally with a modification time.
// Contents are a repeated byte so that equal sizes mean equal contents unless `fill` differs.
void writeFile(const QByteArray& path, qint64 size, std::optional<QDateTime> modified = std::nullopt, char fill = 'x');
// A sparse file: `size` bytes that take (almost) no disk space.
void writeSparse(const QByteArray& path, qint64 size, std::optional<QDateTime> modified = std::nullopt);
void makeFolder(const QByteArray& path);
// An executable shell script: `body` after a #!/bin/sh line (parents created).
void writeScript(const QByteArray& path, const QByteArray& body);
void setModified(const QByteArray& path, const QDateTime& modified);

// Renames `folder` aside to `folder`.moved and puts a symbolic link to `target` in its place:
// what an attacker does between the check of a path and the move. True when both worked.
bool swapFolderForLink(const QByteArray& folder, const QByteArray& target);

// Removes a folder tree on raw bytes (QDir cannot remove names that are not UTF-8).
void removeTree(const QByteArray& path);

// True when something is at `path`, a dangling link included (the link itself is not followed).
bool existsNoFollow(const QByteArray& path);

// Raw reads and listings: QFile and QDir lose names that are not valid UTF-8.
// The bytes of a file, empty when it cannot be read.
QByteArray readRaw(const QByteArray& path);
void writeRaw(const QByteArray& path, const QByteArray& contents);
// Pseudo-random bytes: equal seeds give equal bytes.
QByteArray seededBytes(qint64 size, quint32 seed);
// A folder's entry names, sorted, without "." and ".."; empty when it cannot be read.
QByteArrayList entriesOf(const QByteArray& folder);
// How many entries a folder holds, or -1 when it cannot be read.
int entryCount(const QByteArray& folder);

// A temporary home folder with a preferences file and a fixed clock; the services a model
// needs, pointing at it. The trash is left to the caller. Everything is removed at the end,
// whatever the names.
class TestHome {
public:
    explicit TestHome(QDateTime now = QDateTime(QDate(2026, 6, 15), QTime(12, 0)));
    ~TestHome();
    QByteArray root() const; // the temporary folder that holds the home (and room beside it)
    QByteArray path() const; // the home folder, standardized
    QByteArray file(const QByteArray& relative) const { return path() + '/' + relative; }
    const QDateTime& now() const { return m_now; }
    PlatformServices services() const;
    std::shared_ptr<Preferences> preferences() const { return m_preferences; }

private:
    QTemporaryDir m_dir;
    QDateTime m_now;
    std::shared_ptr<Preferences> m_preferences;
};

// Spins the event loop until `done` holds or the timeout passes; true when it held.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 20000);

// Starts a scan and waits for it to end (completion or stop); true when it completed.
bool scanAndWait(ScanModel& model, const QByteArray& folder, int timeoutMs = 60000);

// Paths of the items, for readable comparisons.
QByteArrayList pathsOf(const FileList& items);

} // namespace testsupport

// Reaches the model's private machinery from tests: states that are hard to hold still for
// long enough (a scan, a verification or a cleanup under way), published as they would be.
class ScanModelTestAccess {
public:
    static void beginCleanup(ScanModel& model, int total, const QString& message)
    {
        Publisher::Change change(model.m_context.publisher);
        model.m_cleanups.begin(change, CleanupKind::Files, total, message);
    }
    static void finishCleanupProgress(ScanModel& model)
    {
        Publisher::Change change(model.m_context.publisher);
        model.m_cleanups.finishProgress(change);
    }
    static void removeFromSelection(ScanModel& model, const QSet<QUuid>& ids, const QByteArrayList& prefixes)
    {
        Publisher::Change change(model.m_context.publisher);
        model.m_cleanups.removeFromSelection(change, ids, prefixes);
    }
    // Results as a cleanup publishes them after it pruned a snapshot.
    static void applyCollections(ScanModel& model, const ScanCollections& collections)
    {
        Publisher::Change change(model.m_context.publisher);
        model.m_context.results.replace(change, collections);
    }
    // Verified groups, as a finished verification publishes them (copies in keeper order).
    static void setDuplicateGroups(ScanModel& model, QList<FileList> groups)
    {
        Publisher::Change change(model.m_context.publisher);
        model.m_duplicates.publishGroups(change, std::move(groups));
    }
    static void setScanning(ScanModel& model, bool scanning)
    {
        Publisher::Change change(model.m_context.publisher);
        model.m_session.m_scanning.set(change, scanning);
    }
    static void setDuplicateScanning(ScanModel& model, bool verifying)
    {
        Publisher::Change change(model.m_context.publisher);
        model.m_duplicates.m_verifying.set(change, verifying);
    }
};
