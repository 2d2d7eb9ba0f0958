#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Lumivane needs (when missing) and configures and builds it.
#   scripts/setup.sh BUILD_DIR                 what building and running need; builds the programs
#   scripts/setup.sh --tests BUILD_DIR [SANITIZE_DIR]
#                                              also what the tests and benchmarks need; builds
#                                              everything with every test, or with SANITIZE_DIR
#                                              the tests below the window there, under
#                                              AddressSanitizer and UndefinedBehaviorSanitizer,
#                                              and only the window's in BUILD_DIR
# Running it again installs and rebuilds only what is missing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
with_tests=""
if [ "${1:-}" = "--tests" ]; then
  with_tests=yes
  shift
fi
build_dir="${1:-$here/build}"
sanitize_dir="${2:-}"

# Building, and running the window and the command line.
packages=(g++ cmake ninja-build pkgconf qt6-base-dev qt6-declarative-dev qt6-svg-dev
  qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-dialogs
  qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qtqml-workerscript
  qml6-module-qt-labs-folderlistmodel libssl-dev fonts-dejavu-core libgl1-mesa-dri
  qt6-l10n-tools qt6-tools-dev libqt6sql6-sqlite libsqlite3-dev)
# Only the tests and benchmarks: the window's QML tests, a display and a session bus for them,
# the Trash tools and tracing they compare with, the format check, the validators of the
# installed files (desktop entry, metainfo, manual pages, shell completion), bindfs for a
# real user-space mount, btrfs and XFS tools for file systems that share extents, and what
# builds the Debian package and judges it.
test_packages=(qml6-module-qttest xvfb xauth dbus trash-cli libglib2.0-bin python3 strace openssl
  clang-format desktop-file-utils appstream appstream-util man-db groff-base bash-completion bindfs
  btrfs-progs xfsprogs build-essential dpkg-dev debhelper lintian)
if [ -n "$with_tests" ]; then
  packages+=("${test_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}" >&2
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

# configure DIR [-DNAME=VALUE ...] configures DIR the first time, and again when a setting
# given differs from the one it was configured with.
configure() {
  local dir="$1" stale="" setting name
  shift
  [ -f "$dir/build.ninja" ] || stale=yes
  for setting in "$@"; do
    name="${setting#-D}"
    name="${name%%=*}"
    grep -qx "$name:[A-Z]*=${setting#*=}" "$dir/CMakeCache.txt" 2>/dev/null || stale=yes
  done
  if [ -n "$stale" ]; then
    cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >&2
  fi
}

if [ -z "$with_tests" ]; then
  configure "$build_dir"
  cmake --build "$build_dir" --target lumivane lumivane-cli >&2
  exit 0
fi

# With a sanitized build, each test is compiled once: the tests of everything below the window
# there, the window's and the installed tree's here.
if [ -n "$sanitize_dir" ]; then
  configure "$build_dir" -DLUMIVANE_WINDOW_TESTS_ONLY=ON
else
  configure "$build_dir" -DLUMIVANE_WINDOW_TESTS_ONLY=OFF
fi
cmake --build "$build_dir" >&2

if [ -n "$sanitize_dir" ]; then
  configure "$sanitize_dir" -DLUMIVANE_SANITIZE=ON
  # Only what the tests run: the app and the benchmarks are not built a second time.
  cmake --build "$sanitize_dir" --target lumivane-tests >&2
fi
