#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# History store benchmark: the summary of a scan of a generated tree, recorded in a new history
# store. Targets: a 500,000-file tree's summary adds at most 10 MB to the store and takes at
# most 0.5 s of background work (summarizing and writing); a summary ten times larger (the
# stand-in for 5,000,000 files) adds at most 100 MB.
#
#   bench/history.sh [FILES]
#
# The tree is made by gen_tree.py in WORK (default /tmp/lumivane-bench/tree-500k for 500,000
# files, shared with scan.sh); the store is a throwaway file in WORK. Environment:
#   RUNS=3                     runs
#   LUMIVANE_BENCH=path        the lumivane-bench to run (default: build bench's own Release build)
set -euo pipefail

FILES=${1:-500000}
RUNS=${RUNS:-3}
WORK=${WORK:-/tmp/lumivane-bench}
TREE=$WORK/tree-$((FILES / 1000))k
STORE=$WORK/history-bench/history.sqlite

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$HERE/common.sh"

mkdir -p "$WORK/history-bench"
if [ -n "${LUMIVANE_BENCH:-}" ]; then
    BENCH=$LUMIVANE_BENCH
else
    build_release lumivane-bench "$WORK/history-bench/build.log"
    BENCH=$BUILD/bench/lumivane-bench
fi
python3 "$HERE/gen_tree.py" "$TREE" --files "$FILES" >&2

note "load before: $(uptime)"
for ((run = 1; run <= RUNS; run++)); do
    echo "run $run"
    HOME=$WORK/history-bench XDG_CONFIG_HOME=$WORK/history-bench/config "$BENCH" history "$TREE" "$STORE"
done
note "load after: $(uptime)"
