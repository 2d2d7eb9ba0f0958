#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the duplicate-verification fixture of bench/duplicates.sh.

    gen_duplicates.py FOLDER [--seed S] [--scale F]
    gen_duplicates.py FOLDER --classes N [--seed S]

About 1.35 GB (times F) of real random content, never sparse, in folders named like a home
(Documents, Downloads, Movies, tmp): identical groups of several sizes, many small pairs,
same-size decoys that differ from their first byte, decoys that share their first MiB and
differ after it, and decoys that differ from a copy in one byte only (last or middle). Two
identical files of exactly 1,000,000 bytes (no candidates) and of 1,000,001 bytes (one
group) mark the threshold. No name starts with a dot, so every duplicate finder sees them.

With --classes N it writes instead N size classes of ten files each, of 4 to 16 MB (N = 200:
2,000 files, about 20 GB): in each class four copies of one file, two copies of another, a
copy of the first with its middle byte changed (only a whole read tells it apart), one with
its last byte changed, and two files of their own.

A stamp records the arguments: a second run with the same ones exits at once.
"""

import argparse
import json
import os
import random
import shutil

STAMP = ".lumivane-duplicates-fixture"
VERSION = 1
MIB = 1 << 20


def main():
    parser = argparse.ArgumentParser(description="Writes the duplicate-verification fixture.")
    parser.add_argument("folder")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--scale", type=float, default=1.0)
    parser.add_argument("--classes", type=int, default=0)
    args = parser.parse_args()

    stamp_path = os.path.join(args.folder, STAMP)
    wanted = {"version": VERSION, "seed": args.seed, "scale": args.scale}
    if args.classes:
        wanted["classes"] = args.classes
    try:
        with open(stamp_path) as f:
            if json.load(f) == wanted:
                return
    except (OSError, ValueError):
        pass
    shutil.rmtree(args.folder, ignore_errors=True)
    os.makedirs(args.folder)

    rng = random.Random(args.seed)
    written = {"files": 0, "bytes": 0}

    def size(n):
        return max(1_000_001, int(n * args.scale)) if n > 1_000_001 else n

    def write(relative, data):
        path = os.path.join(args.folder, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        written["files"] += 1
        written["bytes"] += len(data)

    def flipped(data, at):
        return data[:at] + bytes([data[at] ^ 0xFF]) + data[at + 1:]

    if args.classes:
        size_classes(args.classes, rng, write, flipped)
        with open(stamp_path, "w") as f:
            json.dump(wanted, f)
        print("%s: %d files, %.2f GB" % (args.folder, written["files"], written["bytes"] / 1e9))
        return

    # Identical groups: one copy in a good place, the others where copies end up.
    places = ["Documents/Projects", "Downloads", "Desktop/old stuff", "tmp/export", "Movies/Library Cache"]
    for count, n, name in ((2, 150_000_000, "holiday.mov"), (3, 50_000_001, "dataset.tar"),
                           (10, 5_000_003, "photo-raw.dng")):
        data = rng.randbytes(size(n))
        for i in range(count):
            write("%s/%d/%s" % (places[i % len(places)], i, name), data)
    # Many small pairs, each of its own size.
    for k in range(50):
        data = rng.randbytes(size(1_500_000) + k)
        write("Pictures/pairs/%02d/a.jpg" % k, data)
        write("Downloads/pairs/%02d/a (1).jpg" % k, data)
    # The candidate threshold: exactly 1,000,000 bytes is none, one byte more is.
    for n in (1_000_000, 1_000_001):
        data = rng.randbytes(n)
        write("Documents/threshold/%d-a.bin" % n, data)
        write("Downloads/threshold/%d-b.bin" % n, data)
    # Same-size decoys: nothing in common.
    for i in range(20):
        write("Movies/clips/clip-%02d.mp4" % i, rng.randbytes(size(10_000_007)))
    # Decoys sharing their first MiB, differing right after it.
    head = rng.randbytes(MIB)
    for i in range(4):
        write("Documents/disk images/image-%d.img" % i, head + rng.randbytes(size(40_000_009) - MIB))
    # Decoys one byte away from a copy: the last byte, and the middle byte.
    data = rng.randbytes(size(100_000_013))
    write("Documents/backup/archive.zip", data)
    write("Downloads/archive.zip", data)
    write("tmp/archive-damaged.zip", flipped(data, len(data) - 1))
    data = rng.randbytes(size(20_000_011))
    write("Documents/drafts/book.pdf", data)
    write("Downloads/book.pdf", flipped(data, len(data) // 2))

    with open(stamp_path, "w") as f:
        json.dump(wanted, f)
    print("%s: %d files, %.2f GB" % (args.folder, written["files"], written["bytes"] / 1e9))


def size_classes(count, rng, write, flipped):
    low, high = 4_000_000, 16_000_000
    for c in range(count):
        # Spread evenly over the range, each class of its own odd size.
        n = low + (high - low) * c // max(1, count - 1) + 2 * c + 1
        first, second = rng.randbytes(n), rng.randbytes(n)
        folder = "class-%03d" % c
        for i in range(4):
            write("%s/copies/%d.bin" % (folder, i), first)
        for i in range(2):
            write("%s/pair/%d.bin" % (folder, i), second)
        write("%s/decoys/middle.bin" % folder, flipped(first, n // 2))
        write("%s/decoys/last.bin" % folder, flipped(first, n - 1))
        for i in range(2):
            write("%s/own/%d.bin" % (folder, i), rng.randbytes(n))


if __name__ == "__main__":
    main()
