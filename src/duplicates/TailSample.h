// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "duplicates/ChunkHasher.h"

#include <QByteArray>

#include <optional>

// Files whose first chunks agree often part at their ends (a damaged or re-encoded copy, a
// disk image written on): a look at the last few bytes sets such a file aside before the
// whole of it is read. Only a filter: a group still needs equal digests of whole files. On
// the benchmark fixture it spares reading 254 MB of 1.17 GB (bench/README.md).
inline constexpr qint64 kTailSampleBytes = 4096;

// Whether a file of `bytes` holds enough beyond its first chunk of `chunkBytes` for a look
// at its end to be worth its cost.
bool worthATailSample(qint64 bytes, qint64 chunkBytes);

// What the last kTailSampleBytes before `bytes` (the scanned size) of the file `file` was
// read from say: equal keys for equal ends. `read` receives the bytes read. Absent when
// the file cannot be read there or is no longer the file first read. Any thread.
std::optional<QByteArray> tailSampleKey(const PartialHash& file, qint64 bytes, qint64& read);
