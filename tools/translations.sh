#!/usr/bin/env bash
# translations.sh LUPDATE SOURCE_DIR update|check LANGUAGE...
#
# The languages are the built-in ones (VERDOLIN_LANGUAGES), each with its
# source translations/verdolin_<code>.ts.
# update: brings the Qt Linguist sources translations/verdolin_<code>.ts up
# to date with the texts in the code (forms/ and look/), marking new texts
# unfinished and dropping the ones the code no longer has.
# check: does the same to a copy and fails if the copy has a text to
# translate (a text the code has that a source lacks, or an unfinished
# translation) or a text the code no longer has: the sources in the
# repository are then not current.  It fails as well on a source of a
# language that is not built in, which no test would see.
#
# Russian is the source language: its translation holds only the texts
# with a count (%n), for the forms of Russian plurals.
set -euo pipefail
lupdate=$1 source=$2 mode=$3
shift 3
languages=("$@")
[ ${#languages[@]} -gt 0 ] || { echo "translations.sh: no languages given" >&2; exit 2; }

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
    for code in "${languages[@]}"; do
        update_one "$source/translations/verdolin_$code.ts" -no-obsolete
    done
    ;;
check)
    copy=$(mktemp -d)
    trap 'rm -rf "$copy"' EXIT
    failed=0
    for ts in "$source"/translations/verdolin_*.ts; do
        code=$(basename "$ts" .ts); code=${code#verdolin_}
        if ! printf '%s\n' "${languages[@]}" | grep -qxF -- "$code"; then
            echo "translations/$(basename "$ts"): $code is not among the built-in languages (${languages[*]})"
            failed=1
        fi
    done
    for code in "${languages[@]}"; do
        cp "$source/translations/verdolin_$code.ts" "$copy"/ \
            || { echo "translations/verdolin_$code.ts: missing"; failed=1; continue; }
        ts=$copy/verdolin_$code.ts
        update_one "$ts"
        name=translations/$(basename "$ts")
        if grep -q 'type="unfinished"' "$ts"; then
            echo "$name: texts to translate (new in the code, or unfinished):"
            grep -B3 'type="unfinished"' "$ts" | grep -E '<source>|<context>|<name>' | sed 's/^ */  /'
            failed=1
        fi
        # A text marked finished with nothing in it, or a form of a count
        # left empty (lupdate adds the forms a language's plural rule asks
        # for): the program would show the Russian source there.
        if grep -qE '<translation>\s*</translation>|<translation/>|<numerusform>\s*</numerusform>|<numerusform/>' "$ts"; then
            echo "$name: texts or forms of a count left empty:"
            grep -B4 -E '<translation>\s*</translation>|<translation/>|<numerusform>\s*</numerusform>|<numerusform/>' "$ts" \
                | grep '<source>' | sed 's/^ */  /'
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
    echo "usage: translations.sh LUPDATE SOURCE_DIR update|check LANGUAGE..." >&2
    exit 2
    ;;
esac
