#!/usr/bin/env bash
# Duplicate verification benchmark: `lumivane-cli scan ROOT --duplicates` against jdupes,
# rmlint and fdupes on a generated home-like tree with a real (non-sparse) duplicate fixture,
# warm cache. Checks that every tool reports the same groups, and measures:
#   - verification throughput against the single-thread SHA-256 limit (target >= 85 %),
#   - scan + verification end to end against the fastest peer (target <= half its time),
#   - what verification adds to peak RSS (target <= 16 MiB).
#
#   bench/duplicates.sh [ROOT] [N]
#
# ROOT (default /tmp/lumivane-bench/dups-500k) receives a tree of N files from gen_tree.py
# once (default 500,000, as in the scan benchmark), plus the fixture of gen_duplicates.py
# (about 1.35 GB) in "ROOT/Media duplicates" and SPARSE large sparse files of distinct sizes
# from gen_sparse.py in "ROOT/Virtual machines" (candidates by size that no tool needs to
# read). Environment:
#   RUNS=5              timed runs per command (after one warm-up run each)
#   SPARSE=90000        sparse files beside the fixture (0: none)
#   FDUPES_RUNS=1       timed runs of fdupes, which takes minutes on a tree this size (0: none,
#                       and its groups are not compared)
#   SEED=1              seed of the tree and the fixture
#   LUMIVANE_CLI=path   the lumivane-cli to measure (default: build bench's own Release build)
#   LUMIVANE_BENCH=path the lumivane-bench that measures the verification (default: built beside it)
#   OUT=dir             where the raw results go (default: a new folder beside ROOT)
set -euo pipefail

ROOT=${1:-/tmp/lumivane-bench/dups-500k}
FILES=${2:-500000}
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
FIXTURE="$ROOT/Media duplicates"

install_missing() {
    local missing=()
    command -v jdupes >/dev/null || missing+=(jdupes)
    command -v rmlint >/dev/null || missing+=(rmlint)
    command -v fdupes >/dev/null || missing+=(fdupes)
    command -v hyperfine >/dev/null || missing+=(hyperfine)
    command -v g++ >/dev/null || missing+=(g++)
    [ -x /usr/bin/time ] || missing+=(time)
    [ -f /usr/include/openssl/evp.h ] || missing+=(libssl-dev)
    install_packages duplicates.sh ${missing[@]+"${missing[@]}"}
}

build_tools() {
    cli_and_bench "$OUT"
    LIMIT=$OUT/sha256_limit
    g++ -O2 -std=c++20 -o "$LIMIT" "$HERE/sha256_limit.cpp" -lcrypto
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# --- Main ------------------------------------------------------------------------------

mkdir -p "$OUT"
install_missing
build_tools
python3 "$HERE/gen_tree.py" "$ROOT" --files "$FILES" --seed "$SEED" >&2
python3 "$HERE/gen_duplicates.py" "$FIXTURE" --seed "$SEED" >&2
if [ "$SPARSE" -gt 0 ]; then
    python3 "$HERE/gen_sparse.py" "$ROOT/Virtual machines" --count "$SPARSE" --seed "$SEED" --avoid "$ROOT" >&2
else
    rm -rf "$ROOT/Virtual machines"
fi
note "Warming the cache…"
find "$FIXTURE" -type f -print0 | xargs -0 cat >/dev/null
find "$ROOT" >/dev/null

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

note "Timing $([ "$FDUPES_RUNS" -eq 0 ] && echo 3 || echo 4) commands, $RUNS rounds after a warm-up (log: $OUT/hyperfine.log)…"
# Rounds of one run per command, so that a change in the machine's load during the
# benchmark touches every command alike; the first round starts with a warm-up run each.
uptime >"$OUT/load.txt"
for ((round = 1; round <= RUNS; round++)); do
    args=(--runs 1 -N --style basic --export-json "$OUT/speed-$round.json"
          --prepare "rm -f '$OUT/rmlint-timed.json'")
    [ "$round" -eq 1 ] && args+=(--warmup 1)
    args+=(--command-name "lumivane-cli scan --duplicates" "$OURS"
           --command-name "jdupes $(jdupes --version | sed -n '1s/^jdupes \([^ ]*\).*/\1/p')" "$JDUPES"
           --command-name "rmlint $(rmlint --version 2>&1 | sed -n '1s/^version \([^ ]*\).*/\1/p')" "$RMLINT")
    [ "$round" -le "$FDUPES_RUNS" ] &&
        args+=(--command-name "fdupes $(fdupes --version | sed -n 's/^fdupes \([^ ]*\).*/\1/p')" "$FDUPES")
    hyperfine "${args[@]}" >>"$OUT/hyperfine.log" 2>&1
done
uptime >>"$OUT/load.txt"

note "Measuring verification throughput and the SHA-256 limit…"
# The verifier's own throughput: verifying after the scan, alone on the machine. In the
# timed runs it reads while the walk runs and shares the cores with it; those figures are
# kept too (verification-overlapped.txt).
verification_runs() {
    for ((i = 1; i <= RUNS; i++)); do
        "$BENCH" verification "$ROOT" "$@" |
            sed -n 's/^verification: \([0-9]*\) bytes read in \([0-9.]*\) ms$/\1 \2/p'
    done
}
verification_runs --after-scan >"$OUT/verification.txt"
verification_runs >"$OUT/verification-overlapped.txt"
BYTES_READ=$(head -n1 "$OUT/verification.txt" | cut -d' ' -f1)
VERIFY_MS=$(cut -d' ' -f2 "$OUT/verification.txt" | median)
for ((i = 1; i <= RUNS; i++)); do "$LIMIT" memory "$BYTES_READ"; done >"$OUT/limit.txt"
LIMIT_S=$(cut -d' ' -f2 "$OUT/limit.txt" | median)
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
for ((i = 1; i <= RUNS; i++)); do
    tr '\n' '\0' <"$OUT/candidates.txt" | xargs -0 "$LIMIT" files
done >"$OUT/whole-files.txt"

note "Measuring peak memory with and without verification…"
for mode in scan verify; do
    for ((i = 1; i <= RUNS; i++)); do
        extra=()
        [ "$mode" = verify ] && extra=(--duplicates)
        /usr/bin/time -f '%M' -o "$OUT/rss-$mode-$i.txt" "$CLI" scan "$ROOT" "${extra[@]}" >/dev/null 2>&1
        cat "$OUT/rss-$mode-$i.txt"
    done | median >"$OUT/rss-$mode.txt"
done
tools=(jdupes rmlint)
[ "$FDUPES_RUNS" -gt 0 ] && tools+=(fdupes)
for tool in "${tools[@]}"; do
    case $tool in
        jdupes) cmd=(jdupes -r -X size+:1000000 "$ROOT") ;;
        rmlint) cmd=(rmlint --size 1000001 "$ROOT" -o json:"$OUT/rmlint-rss.json") ;;
        fdupes) cmd=(fdupes -r "$ROOT") ;;
    esac
    /usr/bin/time -f '%M' -o "$OUT/rss-$tool.txt" "${cmd[@]}" >/dev/null 2>&1 || true
done

python3 - "$OUT" "$ROOT" "$RUNS" "$BYTES_READ" "$VERIFY_MS" "$LIMIT_S" \
    "$TARGET_THROUGHPUT" "$TARGET_PEER_RATIO" "$TARGET_RSS_MIB" <<'PY'
import collections, json, os, statistics, sys

(out, root, runs, bytes_read, verify_ms, limit_s,
 target_throughput, target_ratio, target_rss) = sys.argv[1:]
runs, bytes_read = int(runs), int(bytes_read)
verify_s, limit_s = float(verify_ms) / 1000, float(limit_s)
BUNDLES = {"app", "bundle", "framework", "plugin", "kext", "appex", "xpc", "prefpane", "qlgenerator",
           "mdimporter", "saver", "component", "wdgt"}
root_b = os.fsencode(root)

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

times = collections.defaultdict(list)
cpu = collections.defaultdict(list)  # user + system seconds of each run, all threads
for r in range(1, runs + 1):
    for result in json.load(open("%s/speed-%d.json" % (out, r)))["results"]:
        times[result["command"]].extend(result["times"])
        cpu[result["command"]].append(result["user"] + result["system"])
rows = [(c, statistics.median(v), min(v), max(v)) for c, v in times.items()]
ours_name = next(c for c in times if c.startswith("lumivane"))
ours_s = statistics.median(times[ours_name])
peers = [(c, m) for c, m, _, _ in rows if c != ours_name]
fastest_name, fastest_s = min(peers, key=lambda p: p[1])
def peak_kib(name):
    try:
        return int(open(os.path.join(out, "rss-%s.txt" % name)).read().split()[-1])
    except (OSError, ValueError, IndexError):
        return 0
rss = {n: peak_kib(n) for n in ("scan", "verify", "jdupes", "rmlint", "fdupes")}
peer_rss = {"jdupes": rss["jdupes"], "rmlint": rss["rmlint"], "fdupes": rss["fdupes"]}

print()
print("Scan + verification of %s, median of %d runs each (fdupes: see its count), warm cache" % (root, runs))
print("%-34s %5s %9s %9s %9s %12s" % ("command", "runs", "median s", "min s", "max s", "peak RSS MiB"))
for c, m, lo, hi in rows:
    tool = c.split()[0]
    kib = rss["verify"] if tool == "lumivane-cli" else peer_rss.get(tool, 0)
    print("%-34s %5d %9.3f %9.3f %9.3f %12.1f" % (c, len(times[c]), m, lo, hi, kib / 1024))
ratio = ours_s / fastest_s
print("lumivane / fastest peer (%s): %.2f (target <= %s: %s)"
      % (fastest_name, ratio, target_ratio, "met" if ratio <= float(target_ratio) else "NOT met"))
# On a machine shared with other work the wall times follow each tool's share of the cores;
# the CPU each spends does not.
ours_cpu = statistics.median(cpu[ours_name])
print("CPU (user + system, median): lumivane %.3f s; %s" % (ours_cpu, ", ".join(
    "%s %.3f s" % (c.split()[0], statistics.median(cpu[c])) for c, _ in peers)))
# What hashing alone costs: the bytes verification read, at the one-thread SHA-256 limit
# measured below, spread over two cores at best.
print("Hashing the %.3f GB read at the one-thread SHA-256 limit: %.3f s, on two cores at best %.3f s: "
      "%.2f of the fastest peer's time before any walk" % (bytes_read / 1e9, limit_s, limit_s / 2,
                                                          limit_s / 2 / fastest_s))
sparse = os.path.join(root, "Virtual machines")
if os.path.isdir(sparse):
    print("(the tree holds %d sparse files of distinct sizes over 1 MB in %s)"
          % (sum(len(f) for _, _, f in os.walk(sparse)), sparse))
print("Load before and after the timing:")
for line in open(os.path.join(out, "load.txt")):
    print("  " + line.strip())

print()
whole = [tuple(map(float, l.split())) for l in open(os.path.join(out, "whole-files.txt")) if l.strip()]
whole_bytes, whole_s = whole[0][0], statistics.median(w[1] for w in whole)
throughput = bytes_read / verify_s
limit = bytes_read / limit_s
print("Verification after the scan read and hashed %.3f GB in %.3f s (median): %.0f MB/s" % (bytes_read / 1e9, verify_s,
                                                                             throughput / 1e6))
print("Single-thread SHA-256 limit over as many bytes, in 1 MiB steps from memory: %.0f MB/s" % (limit / 1e6))
print("Throughput / limit: %.2f (target >= %s: %s)" % (throughput / limit, target_throughput,
                                                     "met" if throughput / limit >= float(target_throughput)
                                                     else "NOT met"))
overlapped = [float(l.split()[1]) / 1000 for l in open(os.path.join(out, "verification-overlapped.txt")) if l.strip()]
if overlapped:
    print("While the walk runs on the same two cores: %.3f s (median): %.2f of the limit"
          % (statistics.median(overlapped), limit_s / statistics.median(overlapped)))
fastest_verify = min(float(l.split()[1]) for l in open(os.path.join(out, "verification.txt")) if l.strip())
fastest_limit = min(float(l.split()[1]) for l in open(os.path.join(out, "limit.txt")) if l.strip())
print("Fastest runs: verification %.3f s, limit %.3f s: %.2f (the least disturbed by other work)"
      % (fastest_verify / 1000, fastest_limit, fastest_limit / (fastest_verify / 1000)))
print("For comparison, reading and hashing every size-sharing candidate whole (%.3f GB) on one "
      "thread: %.3f s" % (whole_bytes / 1e9, whole_s))

print()
added = (rss["verify"] - rss["scan"]) / 1024
print("Peak RSS: scan %.1f MiB, scan + verification %.1f MiB: verification adds %.1f MiB "
      "(target <= %s MiB: %s)" % (rss["scan"] / 1024, rss["verify"] / 1024, added, target_rss,
                                  "met" if added <= float(target_rss) else "NOT met"))
print()
print("Same groups from every tool: %s" % ("yes" if agree else "NO"))
print("Raw results: %s" % out)
sys.exit(0 if agree else 1)
PY
