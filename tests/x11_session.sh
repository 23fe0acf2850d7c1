#!/usr/bin/env bash
# Runs a test program on a private X server with a window manager: Xvfb on
# a free display number, openbox on it.  Exits 77, which CTest counts as
# skipped, when either is not installed.
# Usage: x11_session.sh PROGRAM [ARGUMENTS...]
set -euo pipefail

for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

tmp=$(mktemp -d)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap finish EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
pids+=($!)
for _ in $(seq 600); do
  [ -s "$tmp/display" ] && break
  kill -0 "${pids[0]}" 2>/dev/null || { cat "$tmp/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$tmp/display" ] || { echo "FAIL: Xvfb gave no display" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$tmp/display")

# The window manager is ready once it has announced itself on the root window.
HOME=$tmp XDG_CONFIG_HOME=$tmp openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 600); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "${pids[1]}" 2>/dev/null || { cat "$tmp/openbox.log" >&2; echo "FAIL: openbox did not start" >&2; exit 1; }
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "FAIL: openbox is not ready" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$@"
