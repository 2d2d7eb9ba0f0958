// SPDX-License-Identifier: GPL-3.0-or-later
#include "duplicates/TailSample.h"

#include "platform/ReadableFile.h"
#include "platform/Sha256.h"

#include <array>

bool worthATailSample(qint64 bytes, qint64 chunkBytes)
{
    // With chunkBytes 1048576 and a 4096-byte sample, a file must exceed 1048576 + 8192 = 1056768
    // bytes.
    return bytes - chunkBytes > 2 * kTailSampleBytes;
}

std::optional<QByteArray> tailSampleKey(const PartialHash& file, qint64 bytes, qint64& read)
{
    read = 0;
    std::optional<ReadableFile> opened = ReadableFile::open(file.path);
    // The sample starts kTailSampleBytes before the scanned size, and only the identity first read
    // is accepted.
    if (!opened || opened->identity() != file.identity || !opened->seek(bytes - kTailSampleBytes))
        return std::nullopt;
    std::array<char, kTailSampleBytes> sample;
    read = opened->read(sample.data(), kTailSampleBytes);
    if (read < 0) {
        // A failed read reports no bytes read.
        read = 0;
        return std::nullopt;
    }
    // The count read too: a file that shrank below its scanned size ends elsewhere.
    Sha256 hash;
    hash.add(QByteArrayView(sample.data(), read));
    const std::optional<Sha256::Digest> digest = hash.digestSoFar();
    if (!digest)
        return std::nullopt;
    // The key is the decimal count, a colon, then the raw digest bytes, so equal bytes of
    // different lengths never match.
    QByteArray key = QByteArray::number(read) + ':';
    key.append(reinterpret_cast<const char*>(digest->data()), qsizetype(digest->size()));
    return key;
}
