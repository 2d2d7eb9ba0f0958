#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up everything Lumivane needs, builds it and starts it.
#   ./run.sh                      the window
#   ./run.sh --cli FOLDER [ARGS]  the command-line report of FOLDER (lumivane-cli scan)
#   ./run.sh --screenshots DIR [FOLDER] [--minimum-size]  writes a picture of every screen into DIR
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build_dir="${LUMIVANE_BUILD_DIR:-$here/build}"
"$here/scripts/setup.sh" "$build_dir"

if [ "${1:-}" = "--cli" ]; then
  shift
  exec "$build_dir/lumivane-cli" scan "$@"
fi
if [ "${1:-}" = "--screenshots" ]; then
  shift
  export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
  chmod 700 "$XDG_RUNTIME_DIR"
  exec env QT_QPA_PLATFORM=offscreen "$build_dir/lumivane" --screenshots "$@"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: printing the report of your home folder instead (try ./run.sh --screenshots DIR for pictures of the window)."
  exec "$build_dir/lumivane-cli" scan "$HOME"
fi
exec "$build_dir/lumivane" "$@"
