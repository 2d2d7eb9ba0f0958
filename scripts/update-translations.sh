#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the catalogues in translations/ in step with the texts of src/: a new or changed
# text comes in unfinished, a text the code no longer has goes. Translate what is unfinished
# (Qt Linguist or any editor) and commit the .ts files; the .qm files are built with the
# programs. English holds only the counted texts, whose English forms it gives.
#   scripts/update-translations.sh          every catalogue
#   scripts/update-translations.sh it nl    ... and new ones for these languages
# LUMIVANE_TS_DIR names another folder of catalogues to update (the tests update a copy).
set -eu
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
dir=${LUMIVANE_TS_DIR:-translations}
for language in "$@"; do
    [ -e "$dir/lumivane_$language.ts" ] ||
        printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s"></TS>\n' \
            "$language" >"$dir/lumivane_$language.ts"
done
for ts in "$dir"/lumivane_*.ts; do
    language=${ts#"$dir"/lumivane_}
    language=${language%.ts}
    set -- -silent -no-obsolete -locations none -extensions cpp,h,qml -I src src -target-language "$language"
    [ "$language" = en ] && set -- "$@" -pluralonly
    "$lupdate" "$@" -ts "$ts"
done
