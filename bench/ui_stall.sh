#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window on a big tree: its longest main-thread stalls while a scan runs with the All
# Files list on screen, while that list is sorted in every order, while it is searched, and
# while it is scrolled; how long each order and the search take to show (they run off the
# main thread); and the peak memory. See bench/README.md.
#
#   bench/ui_stall.sh [ROOT] [N]
#
# ROOT (default /tmp/lumivane-bench/tree-500k) receives a generated tree of N files (default
# 500,000) once. Environment:
#   RUNS=3                   runs (each: one scan, the sorting, the search, the scrolling)
#   SPARSE_CONTENT=1         generate the tree with gen_tree.py --sparse-content (no file
#                            costs a data block: for trees of millions of files)
#   LUMIVANE_UI_BENCH=path   the lumivane-ui-bench to run (default: build bench's own Release build)
set -euo pipefail

ROOT=${1:-/tmp/lumivane-bench/tree-500k}
FILES=${2:-500000}
RUNS=${RUNS:-3}
TARGET_STALL_MS=16 # one frame at 60 Hz
TARGET_SORT_S=3

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$HERE/common.sh"

if [ -n "${LUMIVANE_UI_BENCH:-}" ]; then
    BENCH=$LUMIVANE_UI_BENCH
else
    mkdir -p "$(dirname "$ROOT")"
    build_release lumivane-ui-bench "$(dirname "$ROOT")/ui-bench-build.log"
    BENCH=$BUILD/bench/lumivane-ui-bench
fi

mkdir -p "$(dirname "$ROOT")"
python3 "$HERE/gen_tree.py" "$ROOT" --files "$FILES" ${SPARSE_CONTENT:+--sparse-content} >&2

export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi
chmod 700 "$XDG_RUNTIME_DIR"

scanning=()
sorting=()
searching=()
scrolling=()
by_name=()
by_size=()
others=()
searched=()
peak=()
busy=()
files=
# The number after "PREFIX" on the line that starts with it.
field() { sed -n "s/^$1\([0-9.]*\).*/\1/p" <<<"$2" | head -n1; }
load_before=$(uptime)
for run in $(seq "$RUNS"); do
    output=$("$BENCH" "$ROOT")
    printf 'run %s:\n%s\n' "$run" "$output"
    scanning+=("$(field 'longest main-thread stall while scanning: ' "$output")")
    sorting+=("$(field 'longest main-thread stall while sorting: ' "$output")")
    searching+=("$(field 'longest main-thread stall while searching: ' "$output")")
    scrolling+=("$(field 'longest main-thread stall while scrolling: ' "$output")")
    by_name+=("$(field 'sorted by Name: ' "$output")")
    by_size+=("$(field 'sorted by Largest First: ' "$output")" "$(field 'sorted by Smallest First: ' "$output")")
    others+=("$(field 'sorted by Type: ' "$output")" "$(field 'sorted by Newest: ' "$output")"
        "$(field 'sorted by Oldest: ' "$output")")
    searched+=("$(field 'searched "report": ' "$output")")
    peak+=("$(field 'peak memory: ' "$output")")
    files=$(field 'files: ' "$output")
    while read -r value; do busy+=("$value"); done < <(sed -n 's/.*main thread busy \([0-9]*\) ms.*/\1/p' <<<"$output")
done
load_after=$(uptime)

# Median and worst of a list of numbers, with a unit.
summary() {
    local unit=$1
    shift
    printf '%s\n' "$@" | sort -g | awk -v u="$unit" '{ v[NR] = $1 } END {
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "median %.2f %s, worst %.2f %s", m, u, v[NR], u }'
}
worst() { printf '%s\n' "$@" | sort -g | tail -n1; }
below() { awk -v v="$1" -v t="$2" 'BEGIN { exit !(v < t) }'; }

echo
echo "tree: $ROOT, $files files; $RUNS runs"
echo "load before: $load_before"
echo "load after:  $load_after"
echo "longest main-thread stall while scanning:  $(summary ms "${scanning[@]}")"
echo "longest main-thread stall while sorting:   $(summary ms "${sorting[@]}")"
echo "longest main-thread stall while searching: $(summary ms "${searching[@]}")"
echo "longest main-thread stall while scrolling: $(summary ms "${scrolling[@]}")"
# How much of a longest gap the main thread itself was running: the window's own work.
echo "main thread busy in a longest gap: at most $(worst "${busy[@]}") ms"
echo "sorted by name (off the main thread):      $(summary s "${by_name[@]}")"
echo "sorted by size, either way:                $(summary s "${by_size[@]}")"
echo "sorted by type, newest or oldest:          $(summary s "${others[@]}")"
echo "searched \"report\":                        $(summary s "${searched[@]}")"
echo "peak memory:                               $(summary MiB "${peak[@]}")"
status=0
for value in "$(worst "${scanning[@]}")" "$(worst "${sorting[@]}")" "$(worst "${searching[@]}")" \
    "$(worst "${scrolling[@]}")"; do
    below "$value" "$TARGET_STALL_MS" || status=1
done
if [ $status -eq 0 ]; then
    echo "target: every stall < $TARGET_STALL_MS ms: met"
else
    echo "target: every stall < $TARGET_STALL_MS ms: missed"
fi
sorts=0
for value in "$(worst "${by_name[@]}")" "$(worst "${by_size[@]}")" "$(worst "${others[@]}")"; do
    below "$value" "$TARGET_SORT_S" || sorts=1
done
if [ $sorts -eq 0 ]; then
    echo "target: every order < $TARGET_SORT_S s: met"
else
    echo "target: every order < $TARGET_SORT_S s: missed"
    status=1
fi
exit $status
