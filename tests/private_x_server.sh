# Sourced by the session scripts beside it (x11_session.sh,
# wayland_session.sh): starts a private Xvfb on a display number of its own
# and sets `number` to it, `tmp` to a scratch folder, and `pids` to the
# processes started, which end (and the folder goes) when the script exits.
# `await PID COMMAND...` waits for at most a minute until the command
# succeeds while the process PID lives, and fails otherwise.

tmp=$(mktemp -d)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap finish EXIT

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
# disconnects, and refuse the next client (a window manager, a compositor)
# while it does.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
server=$!
pids+=("$server")
await "$server" grep -q . "$tmp/display" \
  || { cat "$tmp/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
number=$(head -n1 "$tmp/display")
await "$server" xprop -display ":$number" -root \
  || { cat "$tmp/xvfb.log" >&2; echo "FAIL: Xvfb takes no clients on :$number" >&2; exit 1; }
