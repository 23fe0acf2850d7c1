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
#
# The texts of the desktop entry and the metainfo (desktop/*.in) are
# written in English, the language those formats fall back on, and each
# other language's source holds their translations too, in a context of
# their own without a name: they are gettext's messages, which have no
# context, and the build hands them to msgfmt as they are.  xgettext takes
# them from the templates, msgmerge brings a language's translations up to
# date with them, and lconvert carries them between the Qt Linguist source
# and gettext's format.
set -euo pipefail
lupdate=$1 source=$2 mode=$3
shift 3
languages=("$@")
[ ${#languages[@]} -gt 0 ] || { echo "translations.sh: no languages given" >&2; exit 2; }
lconvert=$(dirname "$lupdate")/lconvert
# gettext's tools read and write UTF-8 as they are only in a UTF-8 locale.
export LC_ALL=C.UTF-8

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The desktop files' texts, as gettext's template.
(cd "$source" && xgettext --from-code=UTF-8 --add-comments --no-location --no-wrap -o "$work/desktop.pot" \
    desktop/verdolin.desktop.in desktop/org.example.verdolin.metainfo.xml.in)

# update_desktop TS_FILE CODE [-no-obsolete]: the desktop files' texts of
# TS_FILE brought up to date with the templates, into $work/CODE.po;
# with -no-obsolete, the texts the templates no longer have are dropped.
update_desktop() {
    local ts=$1 code=$2 drop=${3:-}
    # lconvert gives every other text its context as msgctxt.
    "$lconvert" -i "$ts" -of po -o "$work/$code-all.po"
    msggrep --force-po --no-wrap --invert-match --msgctxt --regexp=. -o "$work/$code-old.po" "$work/$code-all.po"
    msgmerge --quiet --no-wrap -o "$work/$code.po" "$work/$code-old.po" "$work/desktop.pot"
    if [ "$drop" = -no-obsolete ]; then
        msgattrib --no-wrap --no-obsolete -o "$work/$code.po" "$work/$code.po"
    fi
}

# without_desktop TS_FILE: TS_FILE without the context of the desktop
# files' texts, which lupdate does not find in the code.
without_desktop() {
    awk '/^<context>$/ { block = $0; inside = 1; next }
         inside { block = block "\n" $0
                  if ($0 == "</context>") { if (block !~ /\n    <name><\/name>\n/) print block; inside = 0 }
                  next }
         { print }' "$1" >"$work/stripped.ts"
    mv "$work/stripped.ts" "$1"
}

# update_one TS_FILE [lupdate options]: the code's texts into TS_FILE.
update_one() {
    local ts=$1; shift
    local code
    code=$(basename "$ts" .ts); code=${code#verdolin_}
    local only=()
    [ "$code" = ru ] && only=(-pluralonly)
    # English is the desktop files' own language.
    [ "$code" = en ] || update_desktop "$ts" "$code" "$@"
    without_desktop "$ts"
    (cd "$source" && "$lupdate" -silent -locations none -source-language ru_RU -target-language "$code" \
        "${only[@]}" "$@" forms look -ts "$ts")
    # The desktop files' context after lupdate's, as the last one.
    if [ "$code" != en ]; then
        "$lconvert" -i "$work/$code.po" -of ts -o "$work/desktop.ts"
        { sed '/^<\/TS>$/d' "$ts"; sed -n '/^<context>$/,/^<\/context>$/p' "$work/desktop.ts"; echo '</TS>'; } >"$work/merged.ts"
        mv "$work/merged.ts" "$ts"
    fi
}

case $mode in
update)
    for code in "${languages[@]}"; do
        update_one "$source/translations/verdolin_$code.ts" -no-obsolete
    done
    ;;
check)
    copy=$work/check
    mkdir "$copy"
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
        echo "Run 'make translations', then translate what is unfinished or empty."
        exit 1
    fi
    echo "translations current:" $(cd "$copy" && grep -c '<message' verdolin_*.ts)
    ;;
*)
    echo "usage: translations.sh LUPDATE SOURCE_DIR update|check LANGUAGE..." >&2
    exit 2
    ;;
esac
