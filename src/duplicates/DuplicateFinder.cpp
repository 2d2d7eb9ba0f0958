// SPDX-License-Identifier: GPL-3.0-or-later
#include "duplicates/DuplicateFinder.h"

#include "duplicates/ChunkHasher.h"
#include "duplicates/DuplicateSearch.h"
#include "duplicates/KeeperOrder.h"
#include "model/ByteSum.h"

// Hashes one file to its end with a single ChunkHasher. A stop, a failed read, or a digest that
// cannot be formed gives no value.
std::optional<QString> fingerprint(QByteArrayView path, std::stop_token stop)
{
    ChunkHasher hasher(kFingerprintChunkBytes, std::move(stop));
    PartialHash file;
    file.path = path.toByteArray();
    if (!hasher.hashOnward({&file}, ReadAhead::kToTheEnd) || file.failed)
        return std::nullopt;
    const std::optional<Sha256::Digest> digest = file.hash.digestSoFar();
    if (!digest)
        return std::nullopt;
    return Sha256::hex(*digest);
}

// A fresh search with nothing added beforehand, so finish() receives the whole list at once and
// runs every stage over it.
QList<FileList> findDuplicates(const FileList& items, std::stop_token stop, const DuplicateProgressCallback& progress)
{
    DuplicateSearch search;
    return search.finish(items, std::move(stop), progress);
}

// Starts from zero and adds each copy's bytes through addBytes. A group with no copies gives 0.
qint64 reclaimableBytes(const FileList& group, const VerifiedIdentities& identities)
{
    qint64 total = 0;
    for (const FileItem& copy : duplicateCopies(group, identities))
        total = addBytes(total, copy.bytes());
    return total;
}
