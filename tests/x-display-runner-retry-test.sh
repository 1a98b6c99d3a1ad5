#!/usr/bin/env bash
# The X-display runner on a busy machine: a server or a window manager that does not come up the
# first time is started again, and the command runs; one that never comes up fails the run with the
# logs of the server and of the window manager.
set -euo pipefail

runner="$(dirname "$0")/on-x-display.sh"
here="$(mktemp -d "${TMPDIR:-/tmp}/corva-x-retry.XXXXXX")"
trap 'rm -rf "$here"' EXIT

# A program that fails as a busy machine made it fail, the first $2 times it is started, and then
# is the real one.
stand_in() {
  local name=$1 failures=$2 real
  real="$(command -v "$name")"
  mkdir -p "$here/bin"
  cat >"$here/bin/$name" <<SCRIPT
#!/usr/bin/env bash
count=\$(cat "$here/$name.count" 2>/dev/null || echo 0)
echo \$((count + 1)) >"$here/$name.count"
if [ "\$count" -lt $failures ]; then
  echo "$name: stand-in failure \$((count + 1))" >&2
  exit 1
fi
exec "$real" "\$@"
SCRIPT
  chmod +x "$here/bin/$name"
}

check() {
  local what=$1 expected=$2 output=$3
  grep -qF -- "$expected" "$output" || { echo "$what: expected \"$expected\" in:"; cat "$output"; exit 1; }
}

# Each fails once: the command runs on a display that answers, under the window manager.
stand_in Xvfb 1
stand_in openbox 1
PATH="$here/bin:$PATH" bash "$runner" --window-manager bash -c \
  'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" && echo "the command ran under the window manager"' \
  >"$here/out" 2>&1 || { echo "the runner failed where a second try succeeds:"; cat "$here/out"; exit 1; }
check "a second try" "the command ran under the window manager" "$here/out"
[ "$(cat "$here/Xvfb.count")" -eq 2 ] || { echo "the server was started $(cat "$here/Xvfb.count") times, expected 2"; exit 1; }
[ "$(cat "$here/openbox.count")" -eq 2 ] || { echo "openbox was started $(cat "$here/openbox.count") times, expected 2"; exit 1; }

# The window manager never comes up: the run fails without running the command, and names both logs.
rm -f "$here"/*.count "$here/bin/Xvfb"
stand_in openbox 100
status=0
PATH="$here/bin:$PATH" bash "$runner" --window-manager bash -c 'echo "the command ran"' >"$here/out" 2>&1 || status=$?
[ "$status" -ne 0 ] || { echo "the runner passed without a window manager:"; cat "$here/out"; exit 1; }
! grep -q "the command ran" "$here/out" || { echo "the command ran without a window manager"; exit 1; }
check "no window manager" "--- server.1.log" "$here/out"
check "no window manager" "openbox: stand-in failure 3" "$here/out"
check "no window manager" "openbox did not start" "$here/out"

# The server never comes up: the run fails with the server's log.
rm -f "$here"/*.count "$here/bin/openbox"
stand_in Xvfb 100
status=0
PATH="$here/bin:$PATH" bash "$runner" bash -c 'echo "the command ran"' >"$here/out" 2>&1 || status=$?
[ "$status" -ne 0 ] || { echo "the runner passed without a server:"; cat "$here/out"; exit 1; }
check "no server" "Xvfb: stand-in failure 3" "$here/out"
check "no server" "Xvfb did not start" "$here/out"
echo "a server or window manager that fails once is started again; one that never starts fails the run with its logs"
