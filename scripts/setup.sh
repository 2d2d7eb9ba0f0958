#!/usr/bin/env bash
# Installs the Debian packages Lumivane needs (when missing) and configures and builds it.
# With SANITIZE_DIR, also builds the tests there under AddressSanitizer and
# UndefinedBehaviorSanitizer.
# Usage: scripts/setup.sh BUILD_DIR [SANITIZE_DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-$here/build}"
sanitize_dir="${2:-}"

packages=(g++ cmake ninja-build pkgconf qt6-base-dev qt6-declarative-dev qt6-svg-dev
  qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-dialogs
  qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qtqml-workerscript
  qml6-module-qttest qml6-module-qt-labs-folderlistmodel libssl-dev openssl fonts-dejavu-core
  libgl1-mesa-dri xvfb xauth dbus trash-cli libglib2.0-bin python3 strace clang-format)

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

if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
fi
cmake --build "$build_dir" >&2

if [ -n "$sanitize_dir" ]; then
  if [ ! -f "$sanitize_dir/build.ninja" ]; then
    cmake -S "$here" -B "$sanitize_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIVANE_SANITIZE=ON >&2
  fi
  # Only what the tests run: the app and the benchmarks are not built a second time.
  cmake --build "$sanitize_dir" --target lumivane-tests >&2
fi
