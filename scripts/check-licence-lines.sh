#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file that git tracks lacks its SPDX-License-Identifier line in its first
# two lines (the second after a "#!" line). Run by test.sh.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
missing=0
while IFS= read -r -d '' file; do
  if ! head -n 2 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
    echo "no SPDX-License-Identifier line at the top of $file" >&2
    missing=1
  fi
done < <(git ls-files -z -- '*.cpp' '*.h' '*.c' '*.qml' '*.js' '*.py' '*.sh' '*.cmake' 'CMakeLists.txt' \
  '*/CMakeLists.txt' '*.1.in' '*.bash' '.ci/run' 'debian/rules' ':!:src/ui/icons/*')
exit "$missing"
