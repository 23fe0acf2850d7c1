#!/usr/bin/env bash
# Runs a test program on a private X server with a window manager: Xvfb on
# a display number of its own, openbox on it, or the window manager that
# VERDOLIN_WM names (a program of the tests).  Exits 77, which CTest counts
# as skipped, when either is not installed (outside CI).
# Usage: [VERDOLIN_WM=PROGRAM] x11_session.sh PROGRAM [ARGUMENTS...]
set -euo pipefail

# In CI (CI set) a missing tool fails the test: there it must not pass unseen.
for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null && continue
  [ -z "${CI:-}" ] || { echo "FAIL: $tool is not installed (make test installs it)" >&2; exit 1; }
  echo "SKIP: $tool is not installed"; exit 77
done

source "$(dirname "$0")/private_x_server.sh"
export DISPLAY=:$number

# The window manager is ready once it has announced itself on the root window.
if [ -n "${VERDOLIN_WM:-}" ]; then
  "$VERDOLIN_WM" >"$tmp/wm.log" 2>&1 &
else
  HOME=$tmp XDG_CONFIG_HOME=$tmp openbox --sm-disable >"$tmp/wm.log" 2>&1 &
fi
pids+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
await "${pids[1]}" wm_ready || {
  cat "$tmp/wm.log" >&2; echo "FAIL: ${VERDOLIN_WM:-openbox} did not start on $DISPLAY" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$@"
