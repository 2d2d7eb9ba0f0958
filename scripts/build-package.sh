#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from this tree the way Debian builds its own (dpkg-buildpackage
# with debhelper, the default hardening flags) and has lintian judge it: an error or a warning
# fails the run; informational tags are listed.
#   scripts/build-package.sh [OUTPUT_DIR]    default: build-package/ in the tree
# OUTPUT_DIR receives a copy of the source in lumivane-VERSION/ and, beside it, the .deb
# files, the .changes and the .buildinfo. DEB_BUILD_OPTIONS is passed on (nocheck, parallel=N).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$here/build-package}"
version="$(dpkg-parsechangelog -l "$here/debian/changelog" -S Version)"
arch="$(dpkg-architecture -q DEB_HOST_ARCH)"

# Only what an earlier run made is removed: OUTPUT_DIR may hold other files.
mkdir -p "$out"
out="$(cd "$out" && pwd)"
source_dir="$out/lumivane-$version"
rm -rf "$source_dir"
rm -f "$out"/lumivane*_"${version}"_*.deb "$out/lumivane_${version}_${arch}.changes" \
  "$out/lumivane_${version}_${arch}.buildinfo"
mkdir "$source_dir"

# The package is built from the files git knows or would add, as they are now (so a change
# not yet committed is built too), never from build folders; outside a checkout, from every
# file but those folders.
if git -C "$here" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$here" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
      if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
    done |
    tar --null --verbatim-files-from -T - -cf -) | tar -xf - -C "$source_dir"
else
  tar -C "$here" --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$source_dir"
fi

build_options="${DEB_BUILD_OPTIONS:-}"
case " $build_options " in
  *" parallel="*) ;;
  *) build_options="parallel=$(nproc) $build_options" ;;
esac
(cd "$source_dir" && DEB_BUILD_OPTIONS="$build_options" dpkg-buildpackage -us -uc -b)

changes="$out/lumivane_${version}_${arch}.changes"
echo "lintian $changes:" >&2
lintian --fail-on error,warning --display-info "$changes"
echo "Built: $(cd "$out" && ls lumivane*_"${version}"_*.deb | tr '\n' ' ')" >&2
