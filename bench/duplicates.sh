#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Duplicate verification benchmark: `lumivane-cli scan ROOT --duplicates` against jdupes,
# rmlint and fdupes on a tree with real (non-sparse) duplicates, warm cache, each command
# pinned with taskset to the first N cores for every N of CORES. Checks that every tool
# reports the same groups, and measures at each core count:
#   - verification throughput against the SHA-256 floor with N threads (target >= 85 %),
#   - scan + verification end to end against jdupes and against rmlint (target <= half of each),
#   - what verification adds to peak RSS (target <= 16 MiB).
#
#   bench/duplicates.sh [ROOT] [N]
#
# ROOT (default /tmp/lumivane-bench/dups-500k) receives a tree of N files from gen_tree.py
# once (default 500,000, as in the scan benchmark), plus the fixture of gen_duplicates.py
# (about 1.35 GB) in "ROOT/Media duplicates" and SPARSE large sparse files of distinct sizes
# from gen_sparse.py in "ROOT/Virtual machines" (candidates by size that no tool needs to
# read). With CLASSES set, ROOT (default /tmp/lumivane-bench/dups-classes-CLASSES) holds
# only `gen_duplicates.py --classes CLASSES`: CLASSES size classes of ten files of 4–16 MB.
# Environment:
#   CORES="2 5"         the core counts to pin every command to (taskset -c 0-(N-1))
#   CLASSES=200         the size-class tree instead of the home-like one (200: 2,000 files, 20 GB)
#   RUNS=5              timed runs per command and core count (after one warm-up run each)
#   SPARSE=90000        sparse files beside the fixture (0: none)
#   FDUPES_RUNS=1       timed runs of fdupes, which takes minutes on a tree this size (0: none,
#                       and its groups are not compared)
#   SEED=1              seed of the tree and the fixture
#   LUMIVANE_CLI=path   the lumivane-cli to measure (default: build bench's own Release build)
#   LUMIVANE_BENCH=path the lumivane-bench that measures the verification (default: built beside it)
#   OUT=dir             where the raw results go (default: a new folder beside ROOT)
#
# The verification reads what a spinning disk (sysfs queue/rotational) must deliver, files not
# in the page cache, on one lane: the script says so when ROOT's disk is one.
set -euo pipefail

CLASSES=${CLASSES:-}
if [ -n "$CLASSES" ]; then
    ROOT=${1:-/tmp/lumivane-bench/dups-classes-$CLASSES}
else
    ROOT=${1:-/tmp/lumivane-bench/dups-500k}
fi
FILES=${2:-500000}
CORES=${CORES:-2 5}
RUNS=${RUNS:-5}
FDUPES_RUNS=${FDUPES_RUNS:-1}
SPARSE=${SPARSE:-90000}
SEED=${SEED:-1}
TARGET_THROUGHPUT=0.85
TARGET_PEER_RATIO=0.5
TARGET_RSS_MIB=16

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$HERE/common.sh"
OUT=${OUT:-$(dirname "$ROOT")/dup-results-$(date +%Y%m%d-%H%M%S)}
if [ -n "$CLASSES" ]; then
    FIXTURE=$ROOT
else
    FIXTURE="$ROOT/Media duplicates"
fi

install_missing() {
    local missing=()
    command -v jdupes >/dev/null || missing+=(jdupes)
    command -v rmlint >/dev/null || missing+=(rmlint)
    command -v fdupes >/dev/null || missing+=(fdupes)
    command -v hyperfine >/dev/null || missing+=(hyperfine)
    command -v g++ >/dev/null || missing+=(g++)
    command -v taskset >/dev/null || missing+=(util-linux)
    [ -x /usr/bin/time ] || missing+=(time)
    [ -f /usr/include/openssl/evp.h ] || missing+=(libssl-dev)
    install_packages duplicates.sh ${missing[@]+"${missing[@]}"}
}

build_tools() {
    cli_and_bench "$OUT"
    LIMIT=$OUT/sha256_limit
    g++ -O2 -std=c++20 -pthread -o "$LIMIT" "$HERE/sha256_limit.cpp" -lcrypto
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# --- Main ------------------------------------------------------------------------------

mkdir -p "$OUT"
install_missing
build_tools
if [ -n "$CLASSES" ]; then
    python3 "$HERE/gen_duplicates.py" "$ROOT" --classes "$CLASSES" --seed "$SEED" >&2
else
    python3 "$HERE/gen_tree.py" "$ROOT" --files "$FILES" --seed "$SEED" >&2
    python3 "$HERE/gen_duplicates.py" "$FIXTURE" --seed "$SEED" >&2
    if [ "$SPARSE" -gt 0 ]; then
        python3 "$HERE/gen_sparse.py" "$ROOT/Virtual machines" --count "$SPARSE" --seed "$SEED" --avoid "$ROOT" >&2
    else
        rm -rf "$ROOT/Virtual machines"
    fi
fi
note "Warming the cache…"
find "$FIXTURE" -type f -print0 | xargs -0 cat >/dev/null
find "$ROOT" >/dev/null
# Whether the tree's disk spins, by the kernel's flag (a partition answered by its disk).
spinning=0
device=$(stat -c '%Hd:%Ld' "$ROOT")
if [ -e "/sys/dev/block/$device" ]; then
    dir=$(readlink -f "/sys/dev/block/$device")
    [ -e "$dir/queue/rotational" ] || dir=$(dirname "$dir")
    [ "$(cat "$dir/queue/rotational" 2>/dev/null || echo 0)" = 1 ] && spinning=1
fi
echo "$spinning" >"$OUT/spinning.txt"

JDUPES="jdupes -r -X size+:1000000 '$ROOT'"
RMLINT="rmlint --size 1000001 '$ROOT' -o json:'$OUT/rmlint-timed.json'"
FDUPES="fdupes -r '$ROOT'"
OURS="'$CLI' scan '$ROOT' --duplicates"

note "Collecting every tool's groups…"
"$CLI" scan "$ROOT" --duplicates --json >"$OUT/lumivane.json"
jdupes -r -X size+:1000000 "$ROOT" >"$OUT/jdupes.txt" 2>/dev/null || true
(cd "$OUT" && rmlint --size 1000001 "$ROOT" -o json:"$OUT/rmlint.json" >/dev/null 2>&1) || true
# fdupes hashes every file of the tree: minutes here, so its groups only when it is timed.
rm -f "$OUT/fdupes.txt"
[ "$FDUPES_RUNS" -eq 0 ] || fdupes -r "$ROOT" >"$OUT/fdupes.txt" 2>/dev/null || true
# The plain way for comparison: every candidate that shares its size, read whole.
python3 - "$OUT/lumivane.json" >"$OUT/candidates.txt" <<'PY'
import collections, json, sys
files = json.load(open(sys.argv[1]))["files"]
by_size = collections.defaultdict(list)
for f in files:
    if f["bytes"] > 1_000_000 and "pathBase64" not in f:
        by_size[f["bytes"]].append(f["path"])
for paths in by_size.values():
    if len(paths) > 1:
        for p in paths:
            print(p)
PY

uptime >"$OUT/load.txt"
for cores in $CORES; do
    pin="taskset -c 0-$((cores - 1))"
    C=$OUT/cores-$cores
    mkdir -p "$C"
    note "$cores cores: timing $([ "$FDUPES_RUNS" -eq 0 ] && echo 3 || echo 4) commands, $RUNS rounds after a warm-up (log: $C/hyperfine.log)…"
    # Rounds of one run per command, so that a change in the machine's load during the
    # benchmark touches every command alike; the first round starts with a warm-up run each.
    for ((round = 1; round <= RUNS; round++)); do
        args=(--runs 1 -N --style basic --export-json "$C/speed-$round.json"
              --prepare "rm -f '$OUT/rmlint-timed.json'")
        [ "$round" -eq 1 ] && args+=(--warmup 1)
        args+=(--command-name "lumivane-cli scan --duplicates" "$pin $OURS"
               --command-name "jdupes $(jdupes --version | sed -n '1s/^jdupes \([^ ]*\).*/\1/p')" "$pin $JDUPES"
               --command-name "rmlint $(rmlint --version 2>&1 | sed -n '1s/^version \([^ ]*\).*/\1/p')" "$pin $RMLINT")
        [ "$round" -le "$FDUPES_RUNS" ] &&
            args+=(--command-name "fdupes $(fdupes --version | sed -n 's/^fdupes \([^ ]*\).*/\1/p')" "$pin $FDUPES")
        hyperfine "${args[@]}" >>"$C/hyperfine.log" 2>&1
    done
    uptime >>"$C/load.txt"

    note "$cores cores: verification throughput and the SHA-256 floor with $cores threads…"
    # The verifier's own throughput: verifying after the scan. In the timed runs it reads
    # while the walk runs and shares the cores with it; those figures are kept too
    # (verification-overlapped.txt). Each run is followed by the floor over as many bytes,
    # so that both see the same load.
    rm -f "$C"/verification*.txt "$C"/limit*.txt "$C/whole-files.txt"
    # The CPU each spends (user + system, all threads) is kept beside: on a machine shared
    # with other work, wall times follow each one's share of the pinned cores.
    for ((i = 1; i <= RUNS; i++)); do
        /usr/bin/time -f '%U %S' -a -o "$C/verification-cpu.txt" $pin "$BENCH" verification "$ROOT" --after-scan |
            sed -n 's/^verification: \([0-9]*\) bytes read in \([0-9.]*\) ms$/\1 \2/p' >>"$C/verification.txt"
        bytes=$(tail -n1 "$C/verification.txt" | cut -d' ' -f1)
        /usr/bin/time -f '%U %S' -a -o "$C/limit-cpu.txt" $pin "$LIMIT" memory "$bytes" "$cores" >>"$C/limit.txt"
        $pin "$BENCH" verification "$ROOT" |
            sed -n 's/^verification: \([0-9]*\) bytes read in \([0-9.]*\) ms$/\1 \2/p' >>"$C/verification-overlapped.txt"
        tr '\n' '\0' <"$OUT/candidates.txt" | xargs -0 $pin "$LIMIT" files -t "$cores" >>"$C/whole-files.txt"
    done

    note "$cores cores: peak memory with and without verification…"
    for mode in scan verify; do
        for ((i = 1; i <= RUNS; i++)); do
            extra=()
            [ "$mode" = verify ] && extra=(--duplicates)
            /usr/bin/time -f '%M' -o "$C/rss-$mode-$i.txt" $pin "$CLI" scan "$ROOT" "${extra[@]}" >/dev/null 2>&1
            cat "$C/rss-$mode-$i.txt"
        done | median >"$C/rss-$mode.txt"
    done
    tools=(jdupes rmlint)
    [ "$FDUPES_RUNS" -gt 0 ] && tools+=(fdupes)
    for tool in "${tools[@]}"; do
        case $tool in
            jdupes) cmd=(jdupes -r -X size+:1000000 "$ROOT") ;;
            rmlint) cmd=(rmlint --size 1000001 "$ROOT" -o json:"$OUT/rmlint-rss.json") ;;
            fdupes) cmd=(fdupes -r "$ROOT") ;;
        esac
        /usr/bin/time -f '%M' -o "$C/rss-$tool.txt" $pin "${cmd[@]}" >/dev/null 2>&1 || true
    done
done
uptime >>"$OUT/load.txt"

python3 - "$OUT" "$ROOT" "$RUNS" "$CORES" "$TARGET_THROUGHPUT" "$TARGET_PEER_RATIO" "$TARGET_RSS_MIB" <<'PY'
import collections, json, os, statistics, sys

out, root, runs, cores, target_throughput, target_ratio, target_rss = sys.argv[1:]
runs, cores = int(runs), [int(c) for c in cores.split()]
target_throughput, target_ratio, target_rss = float(target_throughput), float(target_ratio), float(target_rss)
BUNDLES = {"app", "bundle", "framework", "plugin", "kext", "appex", "xpc", "prefpane", "qlgenerator",
           "mdimporter", "saver", "component", "wdgt"}
root_b = os.fsencode(root)

def verdict(ok):
    return "met" if ok else "NOT met"

def visible(path):
    """True when lumivane's scan meets the file: no hidden part, no bundle, no link, > 1 MB."""
    rel = os.path.relpath(path, root_b)
    parts = rel.split(b"/")
    if rel.startswith(b"..") or any(p.startswith(b".") for p in parts):
        return False
    if any(b"." in p and p.rsplit(b".", 1)[1].decode("ascii", "replace").lower() in BUNDLES for p in parts[:-1]):
        return False
    try:
        st = os.lstat(path)
    except OSError:
        return False
    return not os.path.islink(path) and st.st_size > 1_000_000

def normalized(groups):
    result = set()
    for group in groups:
        members = frozenset(os.fsdecode(p) for p in group if visible(p))
        if len(members) >= 2:
            result.add(members)
    return result

def blank_line_groups(name):
    groups, current = [], []
    for line in open(os.path.join(out, name), "rb").read().split(b"\n"):
        if line:
            current.append(line)
        elif current:
            groups.append(current)
            current = []
    if current:
        groups.append(current)
    return groups

def rmlint_groups():
    by_digest = collections.defaultdict(list)
    for entry in json.load(open(os.path.join(out, "rmlint.json"))):
        if entry.get("type") == "duplicate_file":
            by_digest[(entry["size"], entry["checksum"])].append(os.fsencode(entry["path"]))
    return list(by_digest.values())

def pairs(path):
    return [tuple(map(float, l.split())) for l in open(path) if l.strip()]

ours_json = json.load(open(os.path.join(out, "lumivane.json")))
ours = {frozenset(g["members"]) for g in ours_json["duplicateGroups"]}
print()
print("Groups of files > 1,000,000 bytes outside hidden folders and bundles:")
print("  %-10s %4d groups, %d files" % ("lumivane", len(ours), sum(len(g) for g in ours)))
agree = True
compared = [("jdupes", blank_line_groups("jdupes.txt")), ("rmlint", rmlint_groups())]
if os.path.exists(os.path.join(out, "fdupes.txt")):
    compared.append(("fdupes", blank_line_groups("fdupes.txt")))
for name, groups in compared:
    theirs = normalized(groups)
    same = theirs == ours
    agree &= same
    print("  %-10s %4d groups, %d files: %s" % (name, len(theirs), sum(len(g) for g in theirs),
                                            "same groups" if same else "DIFFERENT"))
    if not same:
        for g in sorted(ours - theirs, key=sorted)[:5]:
            print("      only lumivane:", sorted(g))
        for g in sorted(theirs - ours, key=sorted)[:5]:
            print("      only %s:" % name, sorted(g))
if open(os.path.join(out, "spinning.txt")).read().strip() == "1":
    print("NOTE: the disk of %s says it spins (sysfs queue/rotational = 1): the verification reads what" % root)
    print("      of its files is not in the page cache on one lane, in the order of their places on the disk.")
sparse = os.path.join(root, "Virtual machines")
if os.path.isdir(sparse):
    print("(the tree holds %d sparse files of distinct sizes over 1 MB in %s)"
          % (sum(len(f) for _, _, f in os.walk(sparse)), sparse))

for n in cores:
    c = os.path.join(out, "cores-%d" % n)
    times = collections.defaultdict(list)
    cpu = collections.defaultdict(list)  # user + system seconds of each run, all threads
    per_round = collections.defaultdict(list)  # lumivane / peer, round by round
    for r in range(1, runs + 1):
        results = json.load(open("%s/speed-%d.json" % (c, r)))["results"]
        by = {result["command"]: result["times"][0] for result in results}
        for result in results:
            times[result["command"]].extend(result["times"])
            cpu[result["command"]].append(result["user"] + result["system"])
        ours_name = next(k for k in by if k.startswith("lumivane"))
        for k, t in by.items():
            if k != ours_name:
                per_round[k].append(by[ours_name] / t)
    ours_name = next(k for k in times if k.startswith("lumivane"))
    def peak_kib(name):
        try:
            return int(open(os.path.join(c, "rss-%s.txt" % name)).read().split()[-1])
        except (OSError, ValueError, IndexError):
            return 0
    rss = {k: peak_kib(k) for k in ("scan", "verify", "jdupes", "rmlint", "fdupes")}
    print()
    print("=== %d cores (taskset -c 0-%d) ===" % (n, n - 1))
    print("Scan + verification of %s, median of %d runs each (fdupes: see its count), warm cache" % (root, runs))
    print("%-34s %5s %9s %9s %9s %9s %12s" % ("command", "runs", "median s", "min s", "max s", "cpu s", "peak RSS MiB"))
    for k, v in times.items():
        tool = k.split()[0]
        kib = rss["verify"] if tool == "lumivane-cli" else rss.get(tool, 0)
        print("%-34s %5d %9.3f %9.3f %9.3f %9.3f %12.1f" % (k, len(v), statistics.median(v), min(v), max(v),
                                                          statistics.median(cpu[k]), kib / 1024))
    ours_s = statistics.median(times[ours_name])
    for k in per_round:
        if k.startswith("fdupes"):
            continue
        ratio = ours_s / statistics.median(times[k])
        print("lumivane / %s: %.2f (median of the rounds' ratios %.2f; target <= %s: %s)"
              % (k, ratio, statistics.median(per_round[k]), target_ratio, verdict(ratio <= target_ratio)))
    for k in per_round:
        if k.startswith("fdupes"):
            print("lumivane / %s: %.2f (%d run)" % (k, ours_s / statistics.median(times[k]), len(times[k])))

    verification = pairs(os.path.join(c, "verification.txt"))
    limit = pairs(os.path.join(c, "limit.txt"))
    bytes_read = verification[0][0]
    verify_s = statistics.median(v[1] for v in verification) / 1000
    limit_s = statistics.median(l[1] for l in limit)
    ratios = [l[1] / (v[1] / 1000) for v, l in zip(verification, limit)]
    throughput, floor = bytes_read / verify_s, bytes_read / limit_s
    print("Verification after the scan read and hashed %.3f GB in %.3f s (median): %.0f MB/s"
          % (bytes_read / 1e9, verify_s, throughput / 1e6))
    print("SHA-256 floor, %d threads, as many bytes from memory: %.3f s, %.0f MB/s" % (n, limit_s, floor / 1e6))
    print("Throughput / floor: %.2f (median of the pairs' ratios %.2f; target >= %s: %s)"
          % (throughput / floor, statistics.median(ratios), target_throughput,
             verdict(throughput / floor >= target_throughput)))
    # The verification's CPU includes its scan of the tree (a small part on this tree).
    ours_cpu = statistics.median(sum(p) for p in pairs(os.path.join(c, "verification-cpu.txt")))
    floor_cpu = statistics.median(sum(p) for p in pairs(os.path.join(c, "limit-cpu.txt")))
    print("CPU (user + system, median): verification %.3f s, floor %.3f s: floor / verification %.2f"
          % (ours_cpu, floor_cpu, floor_cpu / ours_cpu))
    overlapped = pairs(os.path.join(c, "verification-overlapped.txt"))
    if overlapped:
        print("While the walk runs on the same cores: %.3f s (median): %.2f of the floor"
              % (statistics.median(o[1] for o in overlapped) / 1000,
                 limit_s / (statistics.median(o[1] for o in overlapped) / 1000)))
    whole = pairs(os.path.join(c, "whole-files.txt"))
    if whole:
        whole_s = statistics.median(w[1] for w in whole)
        print("For comparison, reading and hashing every size-sharing candidate whole (%.3f GB) on %d threads: "
              "%.3f s, %.0f MB/s: the verification's throughput is %.2f of it (reading costs a copy out of the "
              "page cache that the floor above never makes)"
              % (whole[0][0] / 1e9, n, whole_s, whole[0][0] / whole_s / 1e6, throughput / (whole[0][0] / whole_s)))
    added = (rss["verify"] - rss["scan"]) / 1024
    print("Peak RSS: scan %.1f MiB, scan + verification %.1f MiB: verification adds %.1f MiB "
          "(target <= %s MiB: %s)" % (rss["scan"] / 1024, rss["verify"] / 1024, added, target_rss,
                                      verdict(added <= target_rss)))
    print("Load after the %d-core timing: %s" % (n, open(os.path.join(c, "load.txt")).read().strip()))

print()
print("Load before and after the whole benchmark:")
for line in open(os.path.join(out, "load.txt")):
    print("  " + line.strip())
print("Same groups from every tool: %s" % ("yes" if agree else "NO"))
print("Raw results: %s" % out)
sys.exit(0 if agree else 1)
PY
