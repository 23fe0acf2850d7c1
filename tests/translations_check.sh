#!/usr/bin/env bash
# The translations check (tools/translations.sh check) fails on each way a
# translation can leave a player with the Russian source: a text unfinished
# or missing, a form of a count left empty or missing, a built-in language
# without its source; and on a source of a language that is not built in.
# Each case breaks a copy of the sources once; the intact copy passes.
# Usage: translations_check.sh LUPDATE SOURCE_DIR LANGUAGE...
set -euo pipefail
lupdate=$1 src=$2
shift 2
languages=("$@")
check=$src/tools/translations.sh

fail() { echo "FAIL: $*" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# fresh: an intact copy of what the check reads.
fresh() {
    rm -rf "$tmp/src"
    mkdir -p "$tmp/src/desktop"
    cp -r "$src/forms" "$src/look" "$src/translations" "$tmp/src/"
    cp "$src"/desktop/*.in "$tmp/src/desktop/"
}

# expect_failure NAME MESSAGE [LANGUAGE...]: the check of the copy fails and
# says MESSAGE.
expect_failure() {
    local name=$1 message=$2
    shift 2
    local out
    if out=$(bash "$check" "$lupdate" "$tmp/src" check "$@" 2>&1); then
        fail "$name: the check passed"
    fi
    grep -qF -- "$message" <<<"$out" || fail "$name: the check did not say \"$message\": $out"
    echo "ok: $name"
}

# The last language built in with a translation of its own, and a text of
# it to break.
language=${languages[-1]}
[ "$language" != ru ] || fail "no language but Russian is built in"
ts=translations/verdolin_$language.ts

# break_source PATTERN REPLACEMENT: the first match in the copy of the
# translation's source of a regular expression (Python's, matching across
# lines) replaced; fails where nothing matches.
break_source() {
    python3 - "$tmp/src/$ts" "$1" "$2" <<'PY'
import re, sys
path, pattern, replacement = sys.argv[1:]
text = open(path, encoding="utf-8").read()
text, n = re.subn(pattern, replacement, text, count=1, flags=re.S)
assert n == 1, "nothing to break: " + pattern
open(path, "w", encoding="utf-8").write(text)
PY
}

fresh
bash "$check" "$lupdate" "$tmp/src" check "${languages[@]}" >/dev/null || fail "the intact sources do not pass"
echo "ok: the intact sources pass"

fresh
# The first finished text, marked unfinished again.
break_source '<translation>(?=[^<])' '<translation type="unfinished">'
expect_failure "an unfinished text" "$ts: texts to translate" "${languages[@]}"

fresh
# The first message of the first context that is not a count, gone.
break_source '\s*<message>\s*<source>.*?</message>' ''
expect_failure "a missing text" "$ts: texts to translate" "${languages[@]}"

fresh
# A count's last form, emptied.
break_source '(<message numerus="yes">.*?)<numerusform>[^<]+</numerusform>(\s*</translation>)' \
    '\1<numerusform></numerusform>\2'
expect_failure "an empty form of a count" "$ts: texts or forms of a count left empty" "${languages[@]}"

fresh
# A count's last form, gone: lupdate gives it back empty.
break_source '(<message numerus="yes">.*?)\s*<numerusform>[^<]+</numerusform>(\s*</translation>)' '\1\2'
expect_failure "a missing form of a count" "$ts: texts or forms of a count left empty" "${languages[@]}"

fresh
# The first finished text of the desktop files (the context without a
# name), marked unfinished again.
break_source '(<name></name>.*?)<translation>(?=[^<])' '\1<translation type="unfinished">'
expect_failure "an unfinished text of the desktop files" "$ts: texts to translate" "${languages[@]}"

fresh
# A text of the desktop files that the templates no longer have.
break_source '(<name></name>)' '\1\n    <message>\n        <source>Gone from the templates</source>\n        <translation>x</translation>\n    </message>'
expect_failure "a text the desktop files no longer have" "$ts: texts the code no longer has" "${languages[@]}"

fresh
rm "$tmp/src/$ts"
expect_failure "a built-in language without its source" "$ts: missing" "${languages[@]}"

fresh
unbuilt=("${languages[@]:0:${#languages[@]}-1}")
expect_failure "a source of a language not built in" "$language is not among the built-in languages" "${unbuilt[@]}"

echo "translations check: every case caught"
