#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up everything Lumivane needs, builds it and runs every test: those of everything below
# the window built with AddressSanitizer and UndefinedBehaviorSanitizer, those of the window and
# of the installed tree in the plain build. Exits non-zero on any failure.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build_dir="${LUMIVANE_BUILD_DIR:-$here/build}"
sanitize_dir="${LUMIVANE_SANITIZE_BUILD_DIR:-$here/build-asan}"
"$here/scripts/setup.sh" --tests "$build_dir" "$sanitize_dir"
# Every C++ file is formatted as .clang-format says; a file that is not fails the run.
(cd "$here" && find src tests bench -name '*.cpp' -print0 -o -name '*.h' -print0 |
  xargs -0 -r clang-format --dry-run --Werror)
# Every source file starts with its licence line.
"$here/scripts/check-licence-lines.sh"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
echo "Below the window, under AddressSanitizer and UndefinedBehaviorSanitizer:" >&2
(cd "$sanitize_dir" && ctest --output-on-failure -j "$(nproc)" "$@")
echo "The window, the installed tree and the Debian package:" >&2
# The package's test (label "package") is a whole Release build of its own, judged by lintian;
# it runs beside the others.
(cd "$build_dir" && ctest --output-on-failure -j "$(nproc)" "$@")
