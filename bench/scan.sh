#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-program scan benchmark: speed against the machine's floor (floor_walk.c, built here),
# find, ncdu and gdu, memory per file, and the longest main-thread stall while a scan runs.
# See bench/README.md.
#
#   bench/scan.sh [ROOT] [N]
#
# ROOT (default /tmp/lumivane-bench/tree-500k) receives a generated tree of N files (default
# 500,000) once; a 50,000-file tree beside it (tree-50k) gives the memory slope. Environment:
#   RUNS=5              timed runs per command (after one warm-up run each)
#   LUMIVANE_CLI=path   the lumivane-cli to measure (default: build bench's own Release build)
#   LUMIVANE_BENCH=path the lumivane-bench that measures the stalls (default: built beside it)
#   OUT=dir             where the raw results go (default: a new folder beside ROOT)
set -euo pipefail

ROOT=${1:-/tmp/lumivane-bench/tree-500k}
FILES=${2:-500000}
SMALL_FILES=50000
SMALL_ROOT=$(dirname "$ROOT")/tree-50k
RUNS=${RUNS:-5}
TARGET_RATIO=0.85
TARGET_FLOOR_WALL=1.5
TARGET_FLOOR_CPU=1.3
TARGET_BYTES_PER_FILE=100
TARGET_STALL_MS=50

# The scan walks hidden files and folders, so its floor does too; FLOOR_HIDDEN= (empty) for
# the floor that leaves them out, as lumivane-cli scan --no-hidden does.
FLOOR_HIDDEN=${FLOOR_HIDDEN-hidden}
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$HERE/common.sh"
OUT=${OUT:-$(dirname "$ROOT")/results-$(date +%Y%m%d-%H%M%S)}

# --- Tools -----------------------------------------------------------------------------

install_missing() {
    local missing=()
    command -v ncdu >/dev/null || missing+=(ncdu)
    command -v gdu >/dev/null || missing+=(gdu)
    command -v hyperfine >/dev/null || missing+=(hyperfine)
    [ -x /usr/bin/time ] || missing+=(time)
    command -v python3 >/dev/null || missing+=(python3)
    command -v cc >/dev/null || missing+=(gcc)
    install_packages scan.sh ${missing[@]+"${missing[@]}"}
}

build_tools() {
    cli_and_bench "$OUT"
    FLOOR=$OUT/floor_walk
    cc -O2 -pthread -o "$FLOOR" "$HERE/floor_walk.c"
}

# Prints `text` when the installed `tool` knows `flag`; otherwise notes that it is left out.
with_flag() {
    local tool=$1 flag=$2 text=$3
    if "$tool" --help 2>&1 | grep -Eq -- "(^|[ ,])$flag([ ,=]|$)"; then
        printf ' %s' "$text"
    else
        note "note: this $tool has no $flag; measuring it without"
    fi
}

tool_version() {
    case $1 in
        ncdu) ncdu -v 2>&1 | head -n1 ;;
        gdu) gdu --version 2>&1 | sed -n 's/^Version:[[:space:]]*/gdu /p' ;;
        find) find --version | head -n1 ;;
    esac
}

# --- Measurements ----------------------------------------------------------------------

# Prints the scanned file count of a `lumivane-cli scan` report (any digit grouping).
report_files() {
    grep -m1 '^Files:' "$1" | tr -dc '0-9'
}

# Runs `lumivane-cli scan TREE` RUNS times under /usr/bin/time; prints "median-peak-KiB files".
peak_rss() {
    local tree=$1 name=$2 i
    for ((i = 1; i <= RUNS; i++)); do
        /usr/bin/time -f '%M' -o "$OUT/$name-rss-$i.txt" "$CLI" scan "$tree" >"$OUT/$name-report.txt" 2>/dev/null
        cat "$OUT/$name-rss-$i.txt"
    done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }' | tr -d '\n'
    printf ' %s\n' "$(report_files "$OUT/$name-report.txt")"
}

# Prints the longest main-thread stall of each of RUNS scans, one figure in ms a line.
stalls() {
    local i
    for ((i = 1; i <= RUNS; i++)); do
        "$BENCH" stalls "$ROOT" >"$OUT/stall-$i.txt"
        sed -n 's/^longest main-thread stall: \([0-9]*\) ms$/\1/p' "$OUT/stall-$i.txt"
    done
}

# --- Main ------------------------------------------------------------------------------

mkdir -p "$OUT"
install_missing
build_tools
if [ "$(realpath -m "$ROOT")" = "$(realpath -m "$SMALL_ROOT")" ]; then
    note "scan.sh: $SMALL_ROOT holds the 50,000-file tree; choose another ROOT"
    exit 1
fi
mkdir -p "$(dirname "$ROOT")" "$OUT"
python3 "$HERE/gen_tree.py" "$ROOT" --files "$FILES"
python3 "$HERE/gen_tree.py" "$SMALL_ROOT" --files "$SMALL_FILES"

NCDU="ncdu$(with_flag ncdu -o '-o /dev/null')$(with_flag ncdu -x -x)$(with_flag ncdu --exclude "--exclude '.*'") '$ROOT'"
GDU="gdu$(with_flag gdu -n -n)$(with_flag gdu -p -p)$(with_flag gdu -H -H) '$ROOT'"
# Pairs of name and command. Hyperfine runs each command without a shell (so quotes are
# taken apart as a shell would) and sends its output to /dev/null.
COMMANDS=(
    "lumivane-cli scan" "'$CLI' scan '$ROOT'"
    "floor walk, 2 threads" "'$FLOOR' '$ROOT' 2 $FLOOR_HIDDEN"
    "floor walk, 1 thread" "'$FLOOR' '$ROOT' 1 $FLOOR_HIDDEN"
    "find (pruning)" "find '$ROOT' -name '.*' -prune -o -printf '%s\\n'"
    "$(tool_version ncdu)" "$NCDU"
    "$(tool_version gdu)" "$GDU"
)

# Rounds of one run per command, so that a change in the machine's load during the
# benchmark touches every command alike; the first round starts with a warm-up run each.
note "Timing $((${#COMMANDS[@]} / 2)) commands, $RUNS rounds after a warm-up (log: $OUT/hyperfine.log)…"
: >"$OUT/commands.txt"
for ((i = 0; i < ${#COMMANDS[@]}; i += 2)); do
    printf '%s: %s\n' "${COMMANDS[i]}" "${COMMANDS[i + 1]}" >>"$OUT/commands.txt"
done
uptime >"$OUT/load.txt"
for ((round = 1; round <= RUNS; round++)); do
    args=(--runs 1 -N --style basic --export-json "$OUT/speed-$round.json")
    [ "$round" -eq 1 ] && args+=(--warmup 1)
    for ((i = 0; i < ${#COMMANDS[@]}; i += 2)); do
        args+=(--command-name "${COMMANDS[i]}" "${COMMANDS[i + 1]}")
    done
    hyperfine "${args[@]}" >>"$OUT/hyperfine.log" 2>&1
done
uptime >>"$OUT/load.txt"

note "Measuring peak memory on both trees…"
read -r PEAK_LARGE FILES_LARGE < <(peak_rss "$ROOT" large)
read -r PEAK_SMALL FILES_SMALL < <(peak_rss "$SMALL_ROOT" small)

note "Measuring main-thread stalls…"
stalls >"$OUT/stalls.txt"

python3 - "$OUT" "$TARGET_RATIO" "$PEAK_LARGE" "$FILES_LARGE" "$PEAK_SMALL" "$FILES_SMALL" \
    "$TARGET_BYTES_PER_FILE" "$TARGET_STALL_MS" "$ROOT" "$SMALL_ROOT" "$RUNS" \
    "$TARGET_FLOOR_WALL" "$TARGET_FLOOR_CPU" <<'PY'
import json
import statistics
import sys

(out, target_ratio, peak_large, files_large, peak_small, files_small,
 target_bytes, target_stall, root, small_root, runs, target_floor_wall, target_floor_cpu) = sys.argv[1:]
times, cpu = {}, {}
for round in range(1, int(runs) + 1):
    for result in json.load(open("%s/speed-%d.json" % (out, round)))["results"]:
        times.setdefault(result["command"], []).extend(result["times"])
        cpu.setdefault(result["command"], []).append(result["user"] + result["system"])
results = [{"command": command, "median": statistics.median(values), "min": min(values), "max": max(values),
            "cpu": statistics.median(cpu[command])}
           for command, values in times.items()]
json.dump(results, open(out + "/speed.json", "w"), indent=1)
baseline = next(r["median"] for r in results if r["command"] == "find (pruning)")
ours = next(r["median"] for r in results if r["command"] == "lumivane-cli scan")
ours_cpu = next(r["cpu"] for r in results if r["command"] == "lumivane-cli scan")
floor = next(r for r in results if r["command"] == "floor walk, 2 threads")

print()
print("Scan of %s, median of %s runs each (one per round), warm cache" % (root, runs))
print("%-24s %10s %10s %10s %14s %12s" % ("command", "median s", "min s", "max s", "ratio to find",
                                         "cpu s"))
for r in results:
    print("%-24s %10.3f %10.3f %10.3f %14.2f %12.3f" % (r["command"], r["median"], r["min"], r["max"],
                                                     r["median"] / baseline, r["cpu"]))
print("(cpu s: median user + system time of all threads; less sensitive to a busy machine than the wall time)")
ratio = ours / baseline
print("lumivane-cli scan / pruning find: %.2f (target <= %s: %s)"
      % (ratio, target_ratio, "met" if ratio <= float(target_ratio) else "NOT met"))
# Per-round ratios too: each round runs both commands within seconds of each other, so the
# median of the ratios is the figure a changing load disturbs least.
rounds = []
for round in range(1, int(runs) + 1):
    by_command = {r["command"]: r for r in json.load(open("%s/speed-%d.json" % (out, round)))["results"]}
    a, b = by_command["lumivane-cli scan"], by_command["floor walk, 2 threads"]
    rounds.append((a["times"][0] / b["times"][0], (a["user"] + a["system"]) / (b["user"] + b["system"])))
wall_floor = ours / floor["median"]
cpu_floor = ours_cpu / floor["cpu"]
print("lumivane-cli scan / two-thread floor walk: wall %.2f (target <= %s: %s), cpu %.2f (target <= %s: %s)"
      % (wall_floor, target_floor_wall, "met" if wall_floor <= float(target_floor_wall) else "NOT met",
         cpu_floor, target_floor_cpu, "met" if cpu_floor <= float(target_floor_cpu) else "NOT met"))
print("  median of the per-round ratios: wall %.2f, cpu %.2f"
      % (statistics.median(r[0] for r in rounds), statistics.median(r[1] for r in rounds)))
print("Load before and after the timing:")
for line in open(out + "/load.txt"):
    print("  " + line.strip())

print()
large, small = int(peak_large) * 1024, int(peak_small) * 1024
files_large, files_small = int(files_large), int(files_small)
slope = (large - small) / (files_large - files_small)
print("Peak RSS of lumivane-cli scan (median of %s runs):" % runs)
print("  %-44s %10.1f MiB  %9d files" % (root, large / 2**20, files_large))
print("  %-44s %10.1f MiB  %9d files" % (small_root, small / 2**20, files_small))
print("Memory per file (peak difference / file difference): %.0f bytes (target <= %s: %s)"
      % (slope, target_bytes, "met" if slope <= float(target_bytes) else "NOT met"))

print()
stalls = [int(line) for line in open(out + "/stalls.txt") if line.strip()]
if stalls:
    print("Longest main-thread stall per scan (ms): %s" % ", ".join(map(str, stalls)))
    worst = max(stalls)
    print("Median %d ms, worst %d ms (target < %s ms: %s)"
          % (statistics.median(stalls), worst, target_stall, "met" if worst < int(target_stall) else "NOT met"))
else:
    print("No stall figure: lumivane-bench stalls printed none (see %s/stall-*.txt)" % out)
print()
print("Raw results: %s" % out)
PY
