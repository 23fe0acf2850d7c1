#!/usr/bin/env bash
# Runs a test program on a private X server with a window manager: Xvfb on
# a display number of its own, openbox on it.  Exits 77, which CTest counts
# as skipped, when either is not installed.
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

# A display number taken at random from a range that desktops and other
# test runs leave alone; the server refuses a number whose lock another
# server holds, and then the next try takes another.  -noreset: the server
# would otherwise reset when the probe below disconnects, and refuse the
# window manager while it does.
server=
for _ in $(seq 20); do
  number=$((200 + RANDOM % 600))
  [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] && continue
  Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
  pid=$!
  if await "$pid" xprop -display ":$number" -root; then
    server=$pid
    break
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done
[ -n "$server" ] || { cat "$tmp/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
pids+=("$server")
export DISPLAY=:$number

# The window manager is ready once it has announced itself on the root window.
HOME=$tmp XDG_CONFIG_HOME=$tmp openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
pids+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
await "${pids[1]}" wm_ready || {
  cat "$tmp/openbox.log" >&2; echo "FAIL: openbox did not start on $DISPLAY" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$@"
