#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the JSON report costs: `lumivane-cli scan ROOT --json` against the same scan without
# JSON, and the same with --folders, in time and in peak memory. See bench/README.md.
#
#   bench/json.sh [ROOT] [N]
#
# ROOT (default /tmp/lumivane-bench/tree-500k) receives a generated tree of N files (default
# 500,000) once. Environment:
#   RUNS=5                 rounds; each runs the four commands once, alternating
#   SPARSE_CONTENT=1       generate the tree with gen_tree.py --sparse-content
#   LUMIVANE_CLI=path      the lumivane-cli to run (default: bench's own Release build)
# The reports go to /dev/null: the figures are what writing them costs the program, not
# the disk that would hold them.
set -euo pipefail

ROOT=${1:-/tmp/lumivane-bench/tree-500k}
FILES=${2:-500000}
RUNS=${RUNS:-5}
TARGET_RATIO=1.5
TARGET_EXTRA_MIB=16

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$HERE/common.sh"

OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
mkdir -p "$(dirname "$ROOT")"
if [ -n "${LUMIVANE_CLI:-}" ]; then
    CLI=$LUMIVANE_CLI
else
    build_release lumivane-cli "$OUT/build.log"
    CLI=$BUILD/lumivane-cli
fi
[ -x /usr/bin/time ] || install_packages json.sh time
python3 "$HERE/gen_tree.py" "$ROOT" --files "$FILES" ${SPARSE_CONTENT:+--sparse-content} >&2

# One run under /usr/bin/time: prints "wall-seconds peak-KiB".
measure() {
    /usr/bin/time -f '%e %M' -o "$OUT/time.txt" "$CLI" scan "$ROOT" "$@" >/dev/null 2>"$OUT/stderr.txt" || {
        cat "$OUT/stderr.txt" >&2
        exit 1
    }
    cat "$OUT/time.txt"
}

note "Scanning $ROOT: $RUNS rounds of four commands…"
load_before=$(uptime)
for ((round = 1; round <= RUNS; round++)); do
    printf 'scan %s\n' "$(measure)"
    printf 'json %s\n' "$(measure --json)"
    printf 'folders %s\n' "$(measure --folders)"
    printf 'folders-json %s\n' "$(measure --folders --json)"
done >"$OUT/runs.txt"
load_after=$(uptime)
files=$("$CLI" scan "$ROOT" | grep -m1 '^Files:' | tr -dc '0-9')

python3 - "$OUT/runs.txt" "$ROOT" "$files" "$RUNS" "$TARGET_RATIO" "$TARGET_EXTRA_MIB" \
    "$load_before" "$load_after" <<'PY'
import statistics
import sys

runs, root, files, rounds, target_ratio, target_mib, load_before, load_after = sys.argv[1:]
target_ratio, target_mib = float(target_ratio), float(target_mib)
wall, peak = {}, {}
for line in open(runs):
    name, seconds, kib = line.split()
    wall.setdefault(name, []).append(float(seconds))
    peak.setdefault(name, []).append(int(kib) / 1024)

print()
print("lumivane-cli scan %s (%s files), %s rounds, reports to /dev/null" % (root, files, rounds))
print("load before: %s" % load_before.strip())
print("load after:  %s" % load_after.strip())
print("%-30s %10s %10s %10s" % ("command", "median s", "worst s", "peak MiB"))
names = {"scan": "scan", "json": "scan --json", "folders": "scan --folders",
         "folders-json": "scan --folders --json"}
for key, label in names.items():
    print("%-30s %10.2f %10.2f %10.1f" % (label, statistics.median(wall[key]), max(wall[key]),
                                          statistics.median(peak[key])))
status = 0
for plain, json in (("scan", "json"), ("folders", "folders-json")):
    ratio = statistics.median(wall[json]) / statistics.median(wall[plain])
    per_round = statistics.median(j / p for j, p in zip(wall[json], wall[plain]))
    extra = statistics.median(peak[json]) - statistics.median(peak[plain])
    time_met = ratio <= target_ratio
    memory_met = extra <= target_mib
    status |= not (time_met and memory_met)
    print("%s / %s: time %.2f (median of the per-round ratios %.2f; target <= %.1f: %s), "
          "peak %+.1f MiB (target <= %.0f: %s)"
          % (names[json], names[plain], ratio, per_round, target_ratio, "met" if time_met else "NOT met",
             extra, target_mib, "met" if memory_met else "NOT met"))
sys.exit(status)
PY
