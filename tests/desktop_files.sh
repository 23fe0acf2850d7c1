#!/usr/bin/env bash
# Checks what the game puts on a system: the desktop entry, the metainfo,
# the manual page, the licence and the changelog agree with each other and
# validate; an install holds exactly the expected files; the Debian package
# holds the same files, with the game in /usr/games, and passes lintian.
# With STRICT=ON (the Makefile's builds, made with Debian's hardening flags)
# the package must also be fully hardened and lintian must not even note
# the hardening that the build flags decide.
# Usage: desktop_files.sh SOURCE_DIR BUILD_DIR VERSION PROGRAM STRICT "ICON_SIZES" "LANGUAGES"
# (the icon sizes and the built-in languages as the build lists them,
# separated by spaces).
set -euo pipefail
src=$1 build=$2 version=$3 program=$4 strict=$5 sizes=$6 languages=$7

fail() { echo "FAIL: $*" >&2; exit 1; }

# The 32 x 32 picture is the program's icon as designed; the others are
# drawn for the desktop's other sizes.
grep -qw 32 <<<"$sizes" || fail "the icon sizes ($sizes) lack 32"
files="share/applications/verdolin.desktop
share/doc/verdolin/changelog.gz
share/doc/verdolin/copyright
share/man/man6/verdolin.6.gz
share/metainfo/org.example.verdolin.metainfo.xml"
for size in $sizes; do
  files+=$'\n'"share/icons/hicolor/${size}x${size}/apps/verdolin.png"
done
# An install into a prefix keeps the program in bin/; the package puts it
# where Debian keeps games.
installed_list=$(printf '%s\n%s\n' bin/verdolin "$files" | sed 's|^|usr/|' | LC_ALL=C sort)
packaged_list=$(printf '%s\n%s\n' games/verdolin "$files" | sed 's|^|usr/|' | LC_ALL=C sort)

# The entry, the metainfo and the manual page as the build makes them: the
# translations merged into the templates, the languages listed.
entry=$build/desktop/verdolin.desktop
metainfo=$build/desktop/org.example.verdolin.metainfo.xml
manual=$build/desktop/verdolin.6
changelog=$src/desktop/changelog
copyright=$src/desktop/copyright

# --- The desktop entry and the metainfo ---
# Hints count as failures too: a clean entry makes the validator print nothing.
notes=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $notes"
[ -z "$notes" ] || fail "desktop-file-validate: $notes"
notes=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli validate: $notes"
# The developer is named by <developer> as AppStream 1.0 asks (Debian 13);
# validators before 1.0 (Debian 12) do not know the element yet and note
# just that, which is the one note allowed to them.
appstream=$(appstreamcli --version | grep -Eo '[0-9]+(\.[0-9]+)+' | head -n1)
if [ "$(printf '%s\n' "$appstream" 1.0 | sort -V | head -n1)" != 1.0 ]; then
  notes=$(grep -Ev '^I: org\.example\.verdolin:[0-9]+: unknown-tag developer$' <<<"$notes" || true)
fi
if grep -Eq '^[EWIP]: ' <<<"$notes"; then fail "appstreamcli validate --pedantic: $notes"; fi
grep -q '<developer id="' "$metainfo" && ! grep -q '<developer_name>' "$metainfo" \
  || fail "the metainfo names its developer otherwise than by <developer id=...>"

# The desktop matches running windows to the entry by the desktop file name
# the program hands to Qt; the entry starts the installed binary by name.
grep -Eq 'setDesktopFileName\(.*"verdolin"' "$src/forms/startup.cpp" \
  || fail "the program no longer names its desktop file verdolin"
grep -qx 'Exec=verdolin' "$entry" || fail "Exec is not the installed binary"
grep -qx 'Icon=verdolin' "$entry" || fail "Icon is not the installed icon name"
grep -q '<launchable type="desktop-id">verdolin.desktop</launchable>' "$metainfo" \
  || fail "the metainfo does not launch verdolin.desktop"
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "the metainfo names no MIT licence"

# The templates' texts, which every language but English (the templates'
# own) translates in its translation source.
# (gettext's tools read and write UTF-8 as they are only in a UTF-8 locale.)
texts=$(cd "$src" && LC_ALL=C.UTF-8 xgettext --from-code=UTF-8 --no-location -o - \
          desktop/verdolin.desktop.in desktop/org.example.verdolin.metainfo.xml.in \
          | LC_ALL=C.UTF-8 msgattrib --no-wrap | grep -c '^msgid "[^"]' || true)
[ "$texts" -gt 0 ] || fail "xgettext finds no texts in the desktop files' templates"

# Every built-in language has its own fields in both files: the entry's
# Name, GenericName, Comment and Keywords, the metainfo's summary, every
# paragraph of its description and its keywords, as many as the English
# ones and each one of the entry's.  The fields without a language are the
# English ones, as the formats want them.  (The release notes stay in
# English.)
description=$(sed -n '/<description>/,/<\/description>/{p;/<\/description>/q}' "$metainfo")
paragraphs=$(grep -c '^ *<p>$' <<<"$description")
english_keywords=$(grep -c '<keyword>' "$metainfo")
for lang in $languages; do
  # The manual page lists the language by its code.
  grep -qx "\.RB ( $lang )[.,]\?" "$manual" || fail "the manual page does not list the language $lang"
  # The metainfo names a language as msgfmt writes it: zh_TW, or as newer
  # gettext writes a tag, zh-TW or with its script, zh-Hant-TW.
  if [ "$lang" = en ]; then
    suffix="" attr=""
  else
    suffix="[$lang]"
    case $lang in
      *_*) attr=" xml:lang=\"${lang%%_*}([-_][A-Z][a-z]{3})?[-_]${lang#*_}\"" ;;
      *) attr=" xml:lang=\"$lang\"" ;;
    esac
  fi
  # Its translation has every text of the templates, finished (lconvert
  # makes an unfinished one fuzzy, which msgfmt leaves out).
  if [ "$lang" != en ]; then
    done_texts=$(LC_ALL=C.UTF-8 msggrep --invert-match --msgctxt --regexp=. "$build/desktop/po/$lang.po" \
                   | LC_ALL=C.UTF-8 msgattrib --translated --no-fuzzy --no-wrap | grep -c '^msgid "[^"]' || true)
    [ "$done_texts" = "$texts" ] \
      || fail "translations/verdolin_$lang.ts has $done_texts of the desktop files' $texts texts finished"
  fi
  for field in Name GenericName Comment Keywords; do
    value=$(grep -F "$field$suffix=" "$entry" | grep "^$field" | cut -d= -f2-)
    [ -n "$value" ] || fail "the desktop entry has no $field$suffix"
  done
  grep -qE "<summary$attr>" "$metainfo" || fail "the metainfo has no summary in $lang"
  [ "$(grep -cE "<p$attr>" <<<"$description")" = "$paragraphs" ] \
    || fail "the metainfo's description has not its $paragraphs paragraphs in $lang"
  from_entry=$(grep -F "Keywords$suffix=" "$entry" | grep '^Keywords' | cut -d= -f2- | tr ';' '\n' | sed '/^$/d' | LC_ALL=C sort)
  from_metainfo=$(grep -E "<keyword$attr>" "$metainfo" | sed 's|.*>\(.*\)</keyword>.*|\1|' | LC_ALL=C sort)
  [ "$(grep -c . <<<"$from_metainfo")" = "$english_keywords" ] \
    || fail "the metainfo has not its $english_keywords keywords in $lang: [$(echo $from_metainfo)]"
  [ -z "$(LC_ALL=C comm -13 <(echo "$from_entry") <(echo "$from_metainfo"))" ] \
    || fail "keywords $lang differ: entry [$(echo $from_entry)] metainfo [$(echo $from_metainfo)]"
done
# No field of a language that is not built in: the game would not speak it.
# A metainfo's tag (zh-Hans-CN) is taken back to the code (zh_CN).
for lang in $(grep -oE '^[A-Za-z]+\[[^]]+\]' "$entry" | sed 's/.*\[\(.*\)\]/\1/' | sort -u) \
            $(grep -oE 'xml:lang="[^"]+"' "$metainfo" | cut -d'"' -f2 | sed -E 's/-[A-Z][a-z]{3}-/-/; s/-/_/' \
              | sort -u); do
  grep -qxF "$lang" <<<"$(tr ' ' '\n' <<<"$languages")" || fail "a field in $lang, which is not built in"
done

# The metainfo names the built-in languages.
built=$(tr ' ' '\n' <<<"$languages" | sed '/^$/d' | LC_ALL=C sort)
listed=$(grep -o '<lang[^>]*>[^<]*</lang>' "$metainfo" | sed 's|.*>\(.*\)</lang>|\1|' | LC_ALL=C sort)
[ "$built" = "$listed" ] \
  || fail "the metainfo lists the languages [$(echo $listed)], the game has [$(echo $built)]"
# Each with the share of its translation's texts that are finished, as
# msgfmt counts them in the translation the build made of its source.
for lang in $languages; do
  counts=$(LC_ALL=C.UTF-8 msgfmt --statistics -o /dev/null "$build/desktop/po/$lang.po" 2>&1)
  finished=$(grep -oE '[0-9]+ translated' <<<"$counts" | grep -oE '[0-9]+' || echo 0)
  total=$(( $(grep -oE '[0-9]+ (translated|fuzzy|untranslated)' <<<"$counts" | grep -oE '^[0-9]+' | paste -sd+) ))
  percentage=$(grep -o "<lang percentage=\"[0-9]*\">$lang</lang>" "$metainfo" | grep -oE '[0-9]+')
  [ "$percentage" = $((finished * 100 / total)) ] \
    || fail "the metainfo gives $lang ${percentage}%; its translation has $finished of $total texts finished"
done

# --- Version, date, changelog, licence ---
release=$(grep -o '<release version="[^"]*" date="[^"]*"' "$metainfo" | head -n1)
newest=$(cut -d'"' -f2 <<<"$release") released=$(cut -d'"' -f4 <<<"$release")
[ "$newest" = "$version" ] || fail "newest release in the metainfo is $newest, the project is $version"
[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$version" ] \
  || fail "the changelog's newest entry is not $version"
[ "$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)" = "$released" ] \
  || fail "the changelog and the metainfo date release $version differently"
# The copyright file carries the licence text of LICENSE word for word, in
# its last paragraph, the stand-alone licence.
diff <(sed -n '/^Permission is hereby granted/,$p' "$src/LICENSE") \
     <(tac "$copyright" | sed '/^License: MIT$/q' | tac | sed '1d;s/^ //;s/^\.$//') \
  || fail "the MIT text in desktop/copyright differs from LICENSE"

# --- The manual page ---
notes=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null) \
  || fail "man: $notes"
[ -z "$notes" ] || fail "the manual page has errors: $notes"
grep -q "^\.TH VERDOLIN 6 .*\"Verdolin $version\"" "$manual" || fail "the manual page is not of version $version"
# Every option that --help lists is in the manual page.
help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help) || fail "verdolin --help failed"
options=$(grep -oE '^  (-[a-z], )?--[a-z-]+' <<<"$help" | grep -oE -- '--?[a-z-]+')
[ -n "$options" ] || fail "verdolin --help lists no options"
for option in $options; do
  grep -qF -- "$(sed 's/-/\\-/g' <<<"$option")" "$manual" || fail "the manual page lacks $option"
done

# --- Install and package ---
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cmake --install "$build" --prefix "$tmp/root/usr" >/dev/null
installed=$(cd "$tmp/root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
diff <(echo "$installed_list") <(echo "$installed") || fail "installed files differ from the expected list"
# Each icon is the picture of the size its folder names.
for size in $sizes; do
  icon=$tmp/root/usr/share/icons/hicolor/${size}x${size}/apps/verdolin.png
  file -b "$icon" | grep -q "^PNG image data, $size x $size," \
    || fail "the ${size}x${size} icon is $(file -b "$icon")"
done

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1 \
  || { cat "$tmp/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$tmp"/pkg/verdolin_"$version"_*.deb) || fail "no package verdolin_${version}_*.deb"
packaged=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort)
diff <(echo "$packaged_list") <(echo "$packaged") || fail "packaged files differ from the expected list"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libqt6widgets6 fonts-liberation2; do
  grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
# Only Qt's public interface: no dependency on one exact Qt release.
! grep -q '\bqt6-base-abi\b' <<<"$depends" || fail "Depends ties the package to one Qt release: $depends"
# Each package named once.
[ -z "$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | sort | uniq -d)" ] \
  || fail "Depends names a package twice: $depends"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"

# lintian: no error or warning; an info tag only where the build's flags
# decide it and the build is not a strict one.
if command -v lintian >/dev/null; then
  tags=$(lintian --pedantic --display-info --tag-display-limit 0 "$deb" 2>&1) || true
  allowed='^$'
  [ "$strict" = ON ] || allowed='^I: verdolin: hardening-no-(bindnow|fortify-functions)( |$)'
  unexpected=$(grep -E '^[EWIPX]: ' <<<"$tags" | grep -Ev "$allowed" || true)
  [ -z "$unexpected" ] || fail "lintian --pedantic: $unexpected"
elif [ "$strict" = ON ]; then
  fail "lintian is not installed"
fi

if [ "$strict" = ON ]; then
  command -v hardening-check >/dev/null || fail "hardening-check is not installed"
  dpkg-deb -x "$deb" "$tmp/unpacked"
  # Debian 12's build flags do not ask for control-flow protection; branch
  # protection is AArch64's, which Debian 13's hardening-check asks of every
  # architecture.
  unasked=(--nocfprotection)
  if grep -q -- --nobranchprotection <<<"$(hardening-check --help 2>&1)"; then unasked+=(--nobranchprotection); fi
  report=$(hardening-check "${unasked[@]}" "$tmp/unpacked/usr/games/verdolin") || fail "hardening-check: $report"
  for feature in 'Position Independent Executable' 'Stack protected' 'Fortify Source functions' \
                 'Read-only relocations' 'Immediate binding'; do
    grep -q "^ $feature: yes" <<<"$report" || fail "hardening-check: $report"
  done
fi

echo "desktop files, install and package: OK"
