// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "duplicates/VerifiedIdentities.h"
#include "model/FileItem.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <stop_token>

// Only files larger than this are duplicate candidates; a file of exactly this size is not.
inline constexpr qint64 kDuplicateCandidateMinBytes = 1'000'000;
// Files are read and hashed in pieces of this size, so memory never grows with file size.
inline constexpr qint64 kFingerprintChunkBytes = 1'048'576;

// How far a verification has come. `filesToHash` counts the candidates that share their
// size with another; a file counts as hashed once its outcome is known (matched, found
// different after its first chunk, or unreadable).
struct DuplicateProgress {
    qint64 filesHashed = 0;
    qint64 filesToHash = 0;
    qint64 bytesRead = 0;
};
// Called on a verifying thread after every chunk read and every file settled; calls never
// overlap.
using DuplicateProgressCallback = std::function<void(const DuplicateProgress&)>;

// SHA-256 of the whole content of the file at `path`, as 64 lower-case hexadecimal digits.
// Absent when the file cannot be opened or read to its end, when `path` is not a regular
// file (symbolic links are not followed), or when `stop` was requested: it is tested before
// the first chunk and after every chunk. The file is closed on every path. Any thread.
std::optional<QString> fingerprint(QByteArrayView path, std::stop_token stop = {});

// The groups of candidates (bytes > 1,000,000) whose contents are identical, as if every
// candidate sharing its size with another were fingerprinted: members of a group are in
// input order, each group has two or more members, and groups are sorted by reclaimable
// bytes, largest first (stable; equal groups keep the order of their first member's size
// in the input, then of their first member). Unreadable files are in no group, nor is a file
// that changed while or after it was read: once read, each member's identity (device, inode,
// size, modification and status-change times) is checked again against what was read.
// Names of one file (hard links: same device and inode) count once: a group holds one
// name of each distinct file, and for the keeper's file the name keeperOrder() would pick
// from all of them, so no member is a second name of another and no copy offered is a
// name of the keeper's file.
//
// Files are read several at a time (DuplicateSearch.h), each in order and each byte hashed at
// most once: after the first chunk a file whose first chunk matches no other file's of the
// same size is not read further; one that goes on well beyond it has its last few bytes
// (TailSample.h) looked at first, and is not read further when they match no other file's;
// of several names of one file only one is read past its first chunk. When `stop` is
// requested the result is empty. DuplicateSearch does the same work on a list that is still
// growing.
// Touches no model state; any thread.
QList<FileList> findDuplicates(const FileList& items, std::stop_token stop = {},
                               const DuplicateProgressCallback& progress = {});

// Bytes freed by keeping the keeper and moving the copies: the members' size for each copy
// whose move frees space (the members of a group are distinct files; a copy whose file has
// another name frees nothing).
qint64 reclaimableBytes(const FileList& group, const VerifiedIdentities& identities);
