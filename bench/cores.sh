#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The scan on a given number of cores: lumivane-cli scan against the floor walk with as many
# threads and gdu, each pinned with taskset to the same cores, warm and cold. See
# bench/README.md.
#
#   bench/cores.sh [ROOT] [N]
#
# ROOT (default /tmp/lumivane-bench/tree-500k) receives a generated tree of N files (default
# 500,000) once. Environment:
#   CORES="2 5 8"       the core counts to measure (default: 2, and 5 and 8 where the machine has them)
#   RUNS=5              timed runs per command and core count (after one warm-up run each)
#   COLD=1              also measure with a cold cache: the page cache, dentries and inodes are
#                       dropped before every run (needs root)
#   LUMIVANE_CLI=path   the lumivane-cli to measure (default: build bench's own Release build)
#   OUT=dir             where the raw results go (default: a new folder beside ROOT)
set -euo pipefail

ROOT=${1:-/tmp/lumivane-bench/tree-500k}
FILES=${2:-500000}
RUNS=${RUNS:-5}
COLD=${COLD:-}
TARGET_FLOOR=1.2
TARGET_GDU=0.8

# The scan walks hidden files and folders, so its floor does too; FLOOR_HIDDEN= (empty) for
# the floor that leaves them out, as lumivane-cli scan --no-hidden does.
FLOOR_HIDDEN=${FLOOR_HIDDEN-hidden}
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$HERE/common.sh"
OUT=${OUT:-$(dirname "$ROOT")/results-cores-$(date +%Y%m%d-%H%M%S)}

if [ -z "${CORES:-}" ]; then
    CORES=2
    for c in 5 8; do
        [ "$(nproc)" -ge "$c" ] && CORES="$CORES $c"
    done
fi

missing=()
command -v gdu >/dev/null || missing+=(gdu)
command -v hyperfine >/dev/null || missing+=(hyperfine)
command -v taskset >/dev/null || missing+=(util-linux)
install_packages cores.sh ${missing[@]+"${missing[@]}"}

mkdir -p "$OUT"
if [ -n "${LUMIVANE_CLI:-}" ]; then
    CLI=$LUMIVANE_CLI
else
    build_release lumivane-cli "$OUT/build.log"
    CLI=$BUILD/lumivane-cli
fi
FLOOR=$OUT/floor_walk
cc -O2 -pthread -o "$FLOOR" "$HERE/floor_walk.c"
python3 "$HERE/gen_tree.py" "$ROOT" --files "$FILES"

# One hyperfine call per round and cache state, one run per command, so that a change of
# load touches the three alike.
measure() {
    local cores=$1 cache=$2 round last=$(($1 - 1))
    local pin="taskset -c 0-$last"
    for ((round = 1; round <= RUNS; round++)); do
        local args=(--runs 1 -N --style basic --export-json "$OUT/$cache-$cores-$round.json")
        [ "$round" -eq 1 ] && args+=(--warmup 1)
        # Hyperfine runs commands without a shell (-N), so the drop goes through one; a write to
        # drop_caches can fail while another process writes back, so it is tried again.
        [ "$cache" = cold ] &&
            args+=(--prepare "sh -c 'sync; for i in 1 2 3 4 5; do echo 3 > /proc/sys/vm/drop_caches && exit 0; sleep 0.2; done; exit 1'")
        args+=(--command-name "lumivane-cli scan" "$pin '$CLI' scan '$ROOT'"
               --command-name "floor walk" "$pin '$FLOOR' '$ROOT' $cores $FLOOR_HIDDEN"
               --command-name "gdu" "$pin gdu -n -p -H '$ROOT'")
        hyperfine "${args[@]}" >>"$OUT/hyperfine.log" 2>&1
    done
}

uptime >"$OUT/load.txt"
caches=warm
[ -n "$COLD" ] && caches="warm cold"
for cores in $CORES; do
    for cache in $caches; do
        note "Timing on $cores cores, $cache cache, $RUNS rounds…"
        measure "$cores" "$cache"
    done
done
uptime >>"$OUT/load.txt"

python3 - "$OUT" "$RUNS" "$ROOT" "$TARGET_FLOOR" "$TARGET_GDU" "$CORES" "$caches" <<'PY'
import json
import statistics
import sys

out, runs, root, target_floor, target_gdu, cores, caches = sys.argv[1:]
print()
print("Scan of %s on N cores (taskset), median of %s rounds; the floor walk lists with N threads" % (root, runs))
print("%-6s %-5s %12s %12s %12s %14s %12s" % ("cores", "cache", "lumivane s", "floor s", "gdu s",
                                             "/ floor", "/ gdu"))
for n in cores.split():
    for cache in caches.split():
        times, ratios_floor, ratios_gdu = {}, [], []
        for round in range(1, int(runs) + 1):
            by = {r["command"]: r["times"][0]
                  for r in json.load(open("%s/%s-%s-%d.json" % (out, cache, n, round)))["results"]}
            for command, t in by.items():
                times.setdefault(command, []).append(t)
            ratios_floor.append(by["lumivane-cli scan"] / by["floor walk"])
            ratios_gdu.append(by["lumivane-cli scan"] / by["gdu"])
        floor = statistics.median(ratios_floor)
        gdu = statistics.median(ratios_gdu)
        print("%-6s %-5s %12.3f %12.3f %12.3f %8.2f (%s) %6.2f (%s)" % (
            n, cache, statistics.median(times["lumivane-cli scan"]), statistics.median(times["floor walk"]),
            statistics.median(times["gdu"]),
            floor, "met" if floor <= float(target_floor) else "NOT met",
            gdu, "met" if gdu <= float(target_gdu) else "NOT met"))
print("(ratios: median of the per-round ratios; targets: <= %s the floor walk, <= %s gdu)" % (target_floor, target_gdu))
print("Load before and after the timing:")
for line in open(out + "/load.txt"):
    print("  " + line.strip())
print("Raw results: %s" % out)
PY
