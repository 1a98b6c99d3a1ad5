#!/usr/bin/env bash
# Runs a command on an X display of its own: a virtual X server (Xvfb) without a window manager,
# reached only through its socket with a cookie of this run's. The server picks a free display
# number itself, so that any number of these runs can go side by side (ctest -j).
set -euo pipefail

work="$(mktemp -d "${TMPDIR:-/tmp}/corva-x.XXXXXX")"
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cookie="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
export XAUTHORITY="$work/Xauthority"
xauth -q -f "$work/server" add ":0" MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null
# The display number, written by the server to descriptor 3 once it accepts connections.
Xvfb -displayfd 3 -auth "$work/server" -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" </dev/null \
  >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 1 200); do
  [ -s "$work/display" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$work/server.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb gave no display number" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null
export QT_QPA_PLATFORM=xcb
"$@" </dev/null
