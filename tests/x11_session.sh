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

tmp=$(mktemp -d)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap finish EXIT

# Waits until the command succeeds, for at most a minute, while the process
# `pid` lives.  Fails otherwise.
await() {
  local pid=$1; shift
  for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || return 1
    "$@" >/dev/null 2>&1 && kill -0 "$pid" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# The server picks a free display number itself and writes it to fd 3.
# -noreset: the server would otherwise reset when the probe below
# disconnects, and refuse the window manager while it does.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
server=$!
pids+=("$server")
await "$server" grep -q . "$tmp/display" \
  || { cat "$tmp/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
number=$(head -n1 "$tmp/display")
await "$server" xprop -display ":$number" -root \
  || { cat "$tmp/xvfb.log" >&2; echo "FAIL: Xvfb takes no clients on :$number" >&2; exit 1; }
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
