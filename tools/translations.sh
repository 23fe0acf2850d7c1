#!/usr/bin/env bash
# translations.sh LUPDATE SOURCE_DIR update|check
#
# update: brings the Qt Linguist sources translations/verdolin_<code>.ts up
# to date with the texts in the code (forms/ and look/), marking new texts
# unfinished and dropping the ones the code no longer has.
# check: does the same to a copy and fails if the copy has a text to
# translate (a text the code has that a source lacks, or an unfinished
# translation) or a text the code no longer has: the sources in the
# repository are then not current.
#
# Russian is the source language: its translation holds only the texts
# with a count (%n), for the forms of Russian plurals.
set -euo pipefail
lupdate=$1 source=$2 mode=$3

# update_one TS_FILE [lupdate options]: the code's texts into TS_FILE.
update_one() {
    local ts=$1; shift
    local code
    code=$(basename "$ts" .ts); code=${code#verdolin_}
    local only=()
    [ "$code" = ru ] && only=(-pluralonly)
    (cd "$source" && "$lupdate" -silent -locations none -source-language ru_RU -target-language "$code" \
        "${only[@]}" "$@" forms look -ts "$ts")
}

case $mode in
update)
    for ts in "$source"/translations/verdolin_*.ts; do
        update_one "$ts" -no-obsolete
    done
    ;;
check)
    copy=$(mktemp -d)
    trap 'rm -rf "$copy"' EXIT
    cp "$source"/translations/verdolin_*.ts "$copy"/
    failed=0
    for ts in "$copy"/verdolin_*.ts; do
        update_one "$ts"
        name=translations/$(basename "$ts")
        if grep -q 'type="unfinished"' "$ts"; then
            echo "$name: texts to translate (new in the code, or unfinished):"
            grep -B3 'type="unfinished"' "$ts" | grep -E '<source>|<context>|<name>' | sed 's/^ */  /'
            failed=1
        fi
        if grep -qE 'type="(vanished|obsolete)"' "$ts"; then
            echo "$name: texts the code no longer has:"
            grep -B3 -E 'type="(vanished|obsolete)"' "$ts" | grep '<source>' | sed 's/^ */  /'
            failed=1
        fi
    done
    if [ "$failed" = 1 ]; then
        echo "Run 'make translations' and translate what it marks unfinished."
        exit 1
    fi
    echo "translations current:" $(cd "$copy" && grep -c '<message' verdolin_*.ts)
    ;;
*)
    echo "usage: translations.sh LUPDATE SOURCE_DIR update|check" >&2
    exit 2
    ;;
esac
