#!/usr/bin/env bash
# Sets up everything Lumivane needs, builds it and runs every test. Exits non-zero on any failure.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build_dir="${LUMIVANE_BUILD_DIR:-$here/build}"
"$here/scripts/setup.sh" "$build_dir"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)" "$@"
