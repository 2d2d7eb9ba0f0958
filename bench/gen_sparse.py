#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Adds many large sparse files of distinct sizes to a tree, as a home with disk images and
virtual machines holds: files over 1 MB that a duplicate finder must look at and set aside
by size alone, without reading them.

    gen_sparse.py FOLDER --count N [--seed S] [--avoid ROOT]

N files (1.1 MB to 4 GB, no two of one size, 40 to a folder) are made with truncate, so
they take no space. With --avoid, no size equals that of a file over 1,000,000 bytes found
under ROOT (visible or not), so the real candidates keep their groups. A stamp records the
arguments: a second run with the same ones exits at once.
"""

import argparse
import json
import os
import random
import shutil

STAMP = ".lumivane-sparse-files"
VERSION = 1
PER_FOLDER = 40


def sizes_under(root, skip):
    sizes = set()
    for folder, folders, files in os.walk(root):
        folders[:] = [f for f in folders if os.path.join(folder, f) != skip]
        for name in files:
            try:
                st = os.lstat(os.path.join(folder, name))
            except OSError:
                continue
            if st.st_size > 1_000_000:
                sizes.add(st.st_size)
    return sizes


def main():
    parser = argparse.ArgumentParser(description="Adds large sparse files of distinct sizes.")
    parser.add_argument("folder")
    parser.add_argument("--count", type=int, required=True)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--avoid")
    args = parser.parse_args()

    folder = os.path.abspath(args.folder)
    stamp_path = os.path.join(folder, STAMP)
    wanted = {"version": VERSION, "count": args.count, "seed": args.seed, "avoid": args.avoid}
    try:
        with open(stamp_path) as f:
            if json.load(f) == wanted:
                return
    except (OSError, ValueError):
        pass
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)

    taken = sizes_under(args.avoid, folder) if args.avoid else set()
    rng = random.Random(args.seed)
    chosen = set()
    while len(chosen) < args.count:
        size = rng.randrange(1_100_000, 4_000_000_000)
        if size not in taken:
            chosen.add(size)
    for i, size in enumerate(sorted(chosen, key=lambda _: rng.random())):
        sub = os.path.join(folder, "Machine %04d" % (i // PER_FOLDER))
        if i % PER_FOLDER == 0:
            os.makedirs(sub, exist_ok=True)
        with open(os.path.join(sub, "disk-%06d.img" % i), "wb") as f:
            f.truncate(size)
    with open(stamp_path, "w") as f:
        json.dump(wanted, f)
    print("%d sparse files in %s" % (args.count, folder))


if __name__ == "__main__":
    main()
