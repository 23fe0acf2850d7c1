#!/usr/bin/env bash
# Checks what the game puts on a system: the desktop entry and the metainfo
# validate, an install holds exactly the expected files, and the Debian
# package holds the same files under /usr with dependencies worked out.
# Usage: desktop_files.sh SOURCE_DIR BUILD_DIR VERSION "ICON_SIZES"
# (the icon sizes as the build lists them, separated by spaces).
set -euo pipefail
src=$1 build=$2 version=$3 sizes=$4

fail() { echo "FAIL: $*" >&2; exit 1; }

# The 32 x 32 picture is the program's icon as designed; the others are
# drawn for the desktop's other sizes.
grep -qw 32 <<<"$sizes" || fail "the icon sizes ($sizes) lack 32"
expected="usr/bin/verdolin
usr/share/applications/verdolin.desktop
usr/share/metainfo/org.example.verdolin.metainfo.xml"
for size in $sizes; do
  expected+=$'\n'"usr/share/icons/hicolor/${size}x${size}/apps/verdolin.png"
done

entry=$src/desktop/verdolin.desktop
metainfo=$src/desktop/org.example.verdolin.metainfo.xml

# Hints count as failures too: a clean entry makes the validator print nothing.
notes=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $notes"
[ -z "$notes" ] || fail "desktop-file-validate: $notes"
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli validate $metainfo"

# The desktop matches running windows to the entry by the desktop file name
# the program hands to Qt; the entry starts the installed binary by name.
grep -Eq 'setDesktopFileName\(.*"verdolin"' "$src/forms/startup.cpp" \
  || fail "the program no longer names its desktop file verdolin"
grep -qx 'Exec=verdolin' "$entry" || fail "Exec is not the installed binary"
grep -qx 'Icon=verdolin' "$entry" || fail "Icon is not the installed icon name"
grep -q '<launchable type="desktop-id">verdolin.desktop</launchable>' "$metainfo" \
  || fail "the metainfo does not launch verdolin.desktop"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "newest release in the metainfo is $newest, the project is $version"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cmake --install "$build" --prefix "$tmp/root/usr" >/dev/null
installed=$(cd "$tmp/root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
want=$(LC_ALL=C sort <<<"$expected")
diff <(echo "$want") <(echo "$installed") || fail "installed files differ from the expected list"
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
diff <(echo "$want") <(echo "$packaged") || fail "packaged files differ from the expected list"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libqt6widgets6 fonts-liberation2; do
  grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"

echo "desktop files, install and package: OK"
