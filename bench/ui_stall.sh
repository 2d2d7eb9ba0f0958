#!/usr/bin/env bash
# The window's longest main-thread stalls on a big tree: while a scan runs with the All Files
# list on screen, while that list is sorted, narrowed and revealed, and while it is scrolled.
# See bench/README.md.
#
#   bench/ui_stall.sh [ROOT] [N]
#
# ROOT (default /tmp/lumivane-bench/tree-500k) receives a generated tree of N files (default
# 500,000) once. Environment:
#   RUNS=3                   runs (each: one scan, the sorting, the scrolling)
#   LUMIVANE_UI_BENCH=path   the lumivane-ui-bench to run (default: build bench's own Release build)
set -euo pipefail

ROOT=${1:-/tmp/lumivane-bench/tree-500k}
FILES=${2:-500000}
RUNS=${RUNS:-3}
TARGET_STALL_MS=50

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
python3 "$HERE/gen_tree.py" "$ROOT" --files "$FILES" >&2

export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi
chmod 700 "$XDG_RUNTIME_DIR"

scanning=()
sorting=()
scrolling=()
busy=()
for run in $(seq "$RUNS"); do
    output=$("$BENCH" "$ROOT")
    printf 'run %s:\n%s\n' "$run" "$output"
    scanning+=("$(sed -n 's/^longest main-thread stall while scanning: \([0-9.]*\) ms.*/\1/p' <<<"$output")")
    sorting+=("$(sed -n 's/^longest main-thread stall while sorting: \([0-9.]*\) ms.*/\1/p' <<<"$output")")
    scrolling+=("$(sed -n 's/^longest main-thread stall while scrolling: \([0-9.]*\) ms.*/\1/p' <<<"$output")")
    while read -r value; do busy+=("$value"); done < <(sed -n 's/.*main thread busy \([0-9]*\) ms.*/\1/p' <<<"$output")
done

# Median and worst of a list of numbers.
summary() {
    printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "median %.1f ms, worst %.1f ms", m, v[NR] }'
}
worst() { printf '%s\n' "$@" | sort -g | tail -n1; }

echo "while scanning: $(summary "${scanning[@]}")"
echo "while sorting:  $(summary "${sorting[@]}")"
echo "while scrolling: $(summary "${scrolling[@]}")"
# How much of a longest gap the main thread itself was running: the window's own work.
echo "main thread busy in a longest gap: at most $(worst "${busy[@]}") ms"
status=0
for value in "$(worst "${scanning[@]}")" "$(worst "${sorting[@]}")" "$(worst "${scrolling[@]}")"; do
    awk -v v="$value" -v t="$TARGET_STALL_MS" 'BEGIN { exit !(v < t) }' || status=1
done
if [ $status -eq 0 ]; then
    echo "target < $TARGET_STALL_MS ms: met"
else
    echo "target < $TARGET_STALL_MS ms: missed"
fi
exit $status
