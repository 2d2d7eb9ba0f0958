#!/usr/bin/env bash
# Batch move benchmark: 10,000 small files selected at once and moved to the Trash through
# the model, as after "Clean This Up". Targets: the batch ends within 3 s, and the main
# thread never goes more than 50 ms without returning to its event loop.
#
#   bench/trash.sh [FILES]
#
# Every run uses a throwaway home, data home and settings folder under WORK (default
# /tmp/lumivane-bench/trash), so the user's own Trash is never touched. Environment:
#   RUNS=5                     runs (each on a freshly generated folder)
#   LUMIVANE_BENCH=path        the lumivane-bench to run (default: build bench's own Release build)
#   REALTIME=1                 run the program under `chrt -f 10` (root): it then goes first,
#                              as on an otherwise idle machine
# The moves run at utility priority (nice 10): on a machine busy with other work the batch
# time grows while its CPU time, also printed, stays put.
set -euo pipefail

FILES=${1:-10000}
RUNS=${RUNS:-5}
WORK=${WORK:-/tmp/lumivane-bench/trash}
TARGET_SECONDS=3
TARGET_GAP_MS=50

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$HERE/common.sh"

if [ -n "${LUMIVANE_BENCH:-}" ]; then
    BENCH=$LUMIVANE_BENCH
else
    mkdir -p "$WORK"
    build_release lumivane-bench "$WORK/build.log"
    BENCH=$BUILD/bench/lumivane-bench
fi

# FILES files of 1-4 KB in 100 folders below HOME/Documents/bench.
generate() {
    python3 - "$1" "$FILES" <<'PY'
import os, sys
root, count = sys.argv[1], int(sys.argv[2])
for i in range(count):
    folder = os.path.join(root, "folder %03d" % (i % 100))
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "file %05d.txt" % i), "wb") as f:
        f.write(b"x" * (1000 + (i * 37) % 3000))
PY
}

PREFIX=()
[ "${REALTIME:-0}" = 1 ] && PREFIX=(chrt -f 10)

results=()
for ((run = 1; run <= RUNS; run++)); do
    home=$WORK/run-$run
    rm -rf "$home"
    mkdir -p "$home/Documents"
    generate "$home/Documents/bench"
    sync
    out=$(env HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
        ${PREFIX[@]+"${PREFIX[@]}"} "$BENCH" trash "$home/Documents/bench") || { printf '%s\n' "$out" >&2; exit 1; }
    moved=$(sed -n 's/^moved: //p' <<<"$out")
    seconds=$(sed -n 's/^batch seconds: //p' <<<"$out")
    cpu=$(sed -n 's/^batch cpu seconds: //p' <<<"$out")
    gap=$(sed -n 's/^longest main-thread gap ms: //p' <<<"$out")
    trashed=$(find "$home/.local/share/Trash/files" -type f | wc -l)
    note "run $run: moved $moved (in Trash: $trashed), batch $seconds s ($cpu s of CPU), longest main-thread gap $gap ms"
    [ "$moved" -eq "$FILES" ] && [ "$trashed" -eq "$FILES" ] || { note "not every file moved"; exit 1; }
    results+=("$seconds $gap $cpu")
    rm -rf "$home"
done

printf '%s\n' "${results[@]}" | python3 -c '
import statistics, sys
target_s, target_gap, files = float(sys.argv[1]), float(sys.argv[2]), sys.argv[3]
rows = [tuple(map(float, line.split())) for line in sys.stdin if line.strip()]
seconds = [r[0] for r in rows]
gaps = [r[1] for r in rows]
cpu = [r[2] for r in rows]
print()
print("Moving %s files to the Trash in one batch, %d runs" % (files, len(rows)))
print("batch seconds: median %.3f, worst %.3f (target < %g s: %s)"
      % (statistics.median(seconds), max(seconds), target_s, "met" if max(seconds) < target_s else "NOT met"))
print("batch CPU seconds (all threads): median %.3f" % statistics.median(cpu))
print("longest main-thread gap: median %.1f ms, worst %.1f ms (target <= %g ms: %s)"
      % (statistics.median(gaps), max(gaps), target_gap, "met" if max(gaps) <= target_gap else "NOT met"))
' "$TARGET_SECONDS" "$TARGET_GAP_MS" "$FILES"
