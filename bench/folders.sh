#!/usr/bin/env bash
# The Folders screen on a big tree: a scan with the screen open against one without (side by
# side), opening a folder until its treemap is drawn, and hovering the treemap. See
# bench/README.md.
#
#   bench/folders.sh [ROOT] [N]
#
# ROOT (default /tmp/lumivane-bench/tree-500k) receives a generated tree of N files (default
# 500,000) once. Environment:
#   ROUNDS=3                      pairs of scans
#   LUMIVANE_FOLDERS_BENCH=path   the lumivane-folders-bench to run (default: build bench's own Release build)
set -euo pipefail

ROOT=${1:-/tmp/lumivane-bench/tree-500k}
FILES=${2:-500000}
ROUNDS=${ROUNDS:-3}

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$HERE/common.sh"

if [ -n "${LUMIVANE_FOLDERS_BENCH:-}" ]; then
    BENCH=$LUMIVANE_FOLDERS_BENCH
else
    mkdir -p "$(dirname "$ROOT")"
    build_release lumivane-folders-bench "$(dirname "$ROOT")/folders-bench-build.log"
    BENCH=$BUILD/bench/lumivane-folders-bench
fi

mkdir -p "$(dirname "$ROOT")"
python3 "$HERE/gen_tree.py" "$ROOT" --files "$FILES" >&2

export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi
chmod 700 "$XDG_RUNTIME_DIR"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
"$BENCH" "$ROOT" "$ROUNDS"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
