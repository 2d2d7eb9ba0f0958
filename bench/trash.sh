#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Batch move benchmark: 10,000 small files selected at once and moved to the Trash through
# the model, as after "Clean This Up", then restored by one `lumivane-cli restore` naming
# every one of them. Targets: the batch ends within 3 s, the main thread never goes more
# than 50 ms without returning to its event loop, and the restore ends within 3 s.
#
#   bench/trash.sh [FILES]
#
# Every run uses a throwaway home, data home and settings folder under WORK (default
# /tmp/lumivane-bench/trash), so the user's own Trash is never touched. Environment:
#   RUNS=5                     runs (each on a freshly generated folder)
#   LUMIVANE_BENCH=path        the lumivane-bench to run (default: build bench's own Release build)
#   LUMIVANE_CLI=path          the lumivane-cli to run (default: build bench's own Release build)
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
TARGET_RESTORE_SECONDS=3

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$HERE/common.sh"

mkdir -p "$WORK"
cli_and_bench "$WORK"

# FILES files of 1-4 KB in 100 folders below HOME/Documents/bench; their paths, one a line,
# into the file $2.
generate() {
    python3 - "$1" "$FILES" "$2" <<'PY'
import os, sys
root, count, listing = sys.argv[1], int(sys.argv[2]), sys.argv[3]
with open(listing, "w") as paths:
    for i in range(count):
        folder = os.path.join(root, "folder %03d" % (i % 100))
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, "file %05d.txt" % i)
        with open(path, "wb") as f:
            f.write(b"x" * (1000 + (i * 37) % 3000))
        paths.write(path + "\n")
PY
}

# Runs `lumivane-cli restore` once with every path listed in $2, in the environment of the
# home $1, and prints its wall seconds; fails unless it put every one back.
restore_all() {
    env HOME="$1" XDG_DATA_HOME="$1/.local/share" XDG_CONFIG_HOME="$1/.config" \
        ${PREFIX[@]+"${PREFIX[@]}"} python3 - "$CLI" "$2" <<'PY'
import subprocess, sys, time
cli, listing = sys.argv[1], sys.argv[2]
paths = open(listing).read().splitlines()
start = time.perf_counter()
done = subprocess.run([cli, "restore", "--", *paths], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
seconds = time.perf_counter() - start
summary = done.stdout.decode(errors="replace").strip().splitlines()[-1:]
if done.returncode != 0:
    sys.stderr.write("restore failed (%d): %s %s\n" % (done.returncode, summary, done.stderr.decode(errors="replace")))
    sys.exit(1)
print("%.3f" % seconds)
PY
}

PREFIX=()
[ "${REALTIME:-0}" = 1 ] && PREFIX=(chrt -f 10)

results=()
for ((run = 1; run <= RUNS; run++)); do
    home=$WORK/run-$run
    rm -rf "$home"
    mkdir -p "$home/Documents"
    generate "$home/Documents/bench" "$WORK/paths-$run"
    sync
    out=$(env HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
        ${PREFIX[@]+"${PREFIX[@]}"} "$BENCH" trash "$home/Documents/bench") || { printf '%s\n' "$out" >&2; exit 1; }
    moved=$(sed -n 's/^moved: //p' <<<"$out")
    seconds=$(sed -n 's/^batch seconds: //p' <<<"$out")
    cpu=$(sed -n 's/^batch cpu seconds: //p' <<<"$out")
    gap=$(sed -n 's/^longest main-thread gap ms: //p' <<<"$out")
    trashed=$(find "$home/.local/share/Trash/files" -type f | wc -l)
    [ "$moved" -eq "$FILES" ] && [ "$trashed" -eq "$FILES" ] || { note "not every file moved"; exit 1; }
    restored=$(restore_all "$home" "$WORK/paths-$run") || exit 1
    left=$(find "$home/.local/share/Trash/files" -type f | wc -l)
    back=$(find "$home/Documents/bench" -type f | wc -l)
    note "run $run: moved $moved (in Trash: $trashed), batch $seconds s ($cpu s of CPU), longest main-thread gap $gap ms;" \
        "restored $back in $restored s"
    [ "$back" -eq "$FILES" ] && [ "$left" -eq 0 ] || { note "not every file came back"; exit 1; }
    results+=("$seconds $gap $cpu $restored")
    rm -rf "$home" "$WORK/paths-$run"
done

printf '%s\n' "${results[@]}" | python3 -c '
import statistics, sys
target_s, target_gap, files, target_restore = float(sys.argv[1]), float(sys.argv[2]), sys.argv[3], float(sys.argv[4])
rows = [tuple(map(float, line.split())) for line in sys.stdin if line.strip()]
seconds = [r[0] for r in rows]
gaps = [r[1] for r in rows]
cpu = [r[2] for r in rows]
restore = [r[3] for r in rows]
print()
print("Moving %s files to the Trash in one batch, %d runs" % (files, len(rows)))
print("batch seconds: median %.3f, worst %.3f (target < %g s: %s)"
      % (statistics.median(seconds), max(seconds), target_s, "met" if max(seconds) < target_s else "NOT met"))
print("batch CPU seconds (all threads): median %.3f" % statistics.median(cpu))
print("longest main-thread gap: median %.1f ms, worst %.1f ms (target <= %g ms: %s)"
      % (statistics.median(gaps), max(gaps), target_gap, "met" if max(gaps) <= target_gap else "NOT met"))
print("restoring them with one lumivane-cli restore: median %.3f s, worst %.3f s (target < %g s: %s)"
      % (statistics.median(restore), max(restore), target_restore, "met" if max(restore) < target_restore else "NOT met"))
' "$TARGET_SECONDS" "$TARGET_GAP_MS" "$FILES" "$TARGET_RESTORE_SECONDS"
