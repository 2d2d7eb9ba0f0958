#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Folders screen on a big tree: a scan with the screen open against one without (side by
# side), opening a folder until its treemap is drawn, hovering the treemap, and the peak
# memory the folder totals add per file. See bench/README.md.
#
#   bench/folders.sh [ROOT] [N]
#
# ROOT (default /tmp/lumivane-bench/tree-500k) receives a generated tree of N files (default
# 500,000) once; a 50,000-file tree beside it (tree-50k) gives the memory slope. Environment:
#   ROUNDS=3                      pairs of scans
#   RUNS=3                        command-line scans per tree and mode for the memory figure
#   LUMIVANE_FOLDERS_BENCH=path   the lumivane-folders-bench to run (default: build bench's own Release build)
#   LUMIVANE_CLI=path             the lumivane-cli whose memory is measured (default: built beside it)
set -euo pipefail

ROOT=${1:-/tmp/lumivane-bench/tree-500k}
FILES=${2:-500000}
ROUNDS=${ROUNDS:-3}
RUNS=${RUNS:-3}
SMALL_FILES=50000
SMALL_ROOT=$(dirname "$ROOT")/tree-50k
TARGET_BYTES_PER_FILE=16

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$HERE/common.sh"

if [ -n "${LUMIVANE_FOLDERS_BENCH:-}" ]; then
    BENCH=$LUMIVANE_FOLDERS_BENCH
else
    mkdir -p "$(dirname "$ROOT")"
    build_release lumivane-folders-bench "$(dirname "$ROOT")/folders-bench-build.log"
    BENCH=$BUILD/bench/lumivane-folders-bench
fi

if [ -n "${LUMIVANE_CLI:-}" ]; then
    CLI=$LUMIVANE_CLI
else
    build_release lumivane-cli "$(dirname "$ROOT")/folders-cli-build.log"
    CLI=$BUILD/lumivane-cli
fi

mkdir -p "$(dirname "$ROOT")"
python3 "$HERE/gen_tree.py" "$ROOT" --files "$FILES" >&2
python3 "$HERE/gen_tree.py" "$SMALL_ROOT" --files "$SMALL_FILES" >&2

export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi
chmod 700 "$XDG_RUNTIME_DIR"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
"$BENCH" "$ROOT" "$ROUNDS"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

# The median peak resident size (KiB) of RUNS `lumivane-cli scan TREE [--folders]`, then the
# files scanned.
peak_kib() {
    local tree=$1 i report
    shift
    report=$(mktemp)
    for ((i = 1; i <= RUNS; i++)); do
        /usr/bin/time -f '%M' -o "$report.rss" "$CLI" scan "$tree" "$@" >"$report" 2>/dev/null
        cat "$report.rss"
    done | sort -n | awk '{ v[NR] = $1 } END { printf "%s", v[int((NR + 1) / 2)] }'
    printf ' %s\n' "$(grep -m1 '^Files:' "$report" | tr -dc '0-9')"
    rm -f "$report" "$report.rss"
}

# Without --folders the command line builds no totals: the difference of the two slopes
# (bytes per file between the two trees) is what the totals add at their peak.
read -r PLAIN_LARGE FILES_LARGE < <(peak_kib "$ROOT")
read -r PLAIN_SMALL FILES_SMALL < <(peak_kib "$SMALL_ROOT")
read -r TOTALS_LARGE _ < <(peak_kib "$ROOT" --folders)
read -r TOTALS_SMALL _ < <(peak_kib "$SMALL_ROOT" --folders)
awk -v pl="$PLAIN_LARGE" -v ps="$PLAIN_SMALL" -v tl="$TOTALS_LARGE" -v ts="$TOTALS_SMALL" \
    -v fl="$FILES_LARGE" -v fs="$FILES_SMALL" -v target="$TARGET_BYTES_PER_FILE" -v runs="$RUNS" 'BEGIN {
    plain = (pl - ps) * 1024 / (fl - fs)
    totals = (tl - ts) * 1024 / (fl - fs)
    added = totals - plain
    printf "peak memory per file (median of %d runs, %d and %d files): %.1f B without the folder totals, %.1f B with them\n", runs, fs, fl, plain, totals
    printf "folder totals at their peak: +%.1f B/file\n  target: <= %d B/file: %s\n", added, target, added <= target ? "met" : "NOT met"
}'
echo "load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
