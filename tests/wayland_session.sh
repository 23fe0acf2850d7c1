#!/usr/bin/env bash
# Runs a test program on a private Wayland desktop: weston with its X11 back
# end (drawing in software) in a window of a private Xvfb, and the program
# on Qt's Wayland platform alone, with no X display of its own.  Exits 77,
# which CTest counts as skipped, when Xvfb, weston or Qt's Wayland platform
# is not installed (outside CI; in CI, with CI set, that fails the test).
# Usage: wayland_session.sh PROGRAM [ARGUMENTS...]
set -euo pipefail

missing() {
  [ -z "${CI:-}" ] || { echo "FAIL: $1 is not installed (make test installs it)" >&2; exit 1; }
  echo "SKIP: $1 is not installed"; exit 77
}
for tool in Xvfb weston xprop; do
  command -v "$tool" >/dev/null || missing "$tool"
done
# The platform's plugin is libqwayland-generic.so up to Qt 6.9 and
# libqwayland.so from Qt 6.10 on.
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || true)
if [ -n "$plugins" ] && [ ! -e "$plugins/platforms/libqwayland-generic.so" ] \
   && [ ! -e "$plugins/platforms/libqwayland.so" ]; then
  missing "Qt's Wayland platform (qt6-wayland)"
fi

source "$(dirname "$0")/private_x_server.sh"

# The compositor, with a runtime folder and a socket of its own.
runtime=$tmp/runtime
mkdir -m 700 "$runtime"
socket=verdolin-test
DISPLAY=:$number XDG_RUNTIME_DIR=$runtime HOME=$tmp XDG_CONFIG_HOME=$tmp/config \
  weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 \
         --socket=$socket --idle-time=0 >"$tmp/weston.log" 2>&1 &
pids+=($!)
await "${pids[1]}" test -S "$runtime/$socket" || {
  tail -c 3000 "$tmp/weston.log" >&2; echo "FAIL: weston did not start on :$number" >&2; exit 1; }

unset DISPLAY
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
"$@"
