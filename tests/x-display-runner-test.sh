#!/usr/bin/env bash
# The X-display runner killed outright (as ctest kills a test on its timeout) leaves nothing
# behind: its X server, its window manager and the command it ran are gone, and so is its folder.
set -euo pipefail

runner="$(dirname "$0")/on-x-display.sh"
here="$(mktemp -d "${TMPDIR:-/tmp}/corva-x-runner.XXXXXX")"
trap 'rm -rf "$here"' EXIT

# The command notes the runner's folder and processes, then waits to be ended.
bash "$runner" --window-manager bash -c '
  work="$(dirname "$XAUTHORITY")"
  echo "$work" >"$1/work"
  echo "$DISPLAY" >"$1/display"
  # The runner notes the command last, once it has started it.
  for _ in $(seq 1 300); do [ "$(wc -l <"$work/pids")" -ge 3 ] && break; sleep 0.1; done
  cp "$work/pids" "$1/pids"
  touch "$1/ready"
  exec sleep 120
' command "$here" &
script=$!
for _ in $(seq 1 600); do [ -e "$here/ready" ] && break; sleep 0.05; done
[ -e "$here/ready" ] || { echo "the command did not start on the display"; exit 1; }
[ "$(wc -l <"$here/pids")" -eq 3 ] || { echo "expected the server, the window manager and the command:"; cat "$here/pids"; exit 1; }

# Another run beside this one (ctest -j) may take the display number once it is free, and the file
# system may give its socket the freed inode: a socket file still there is this server's leftover
# only while no socket of the system is bound to its path.
number="$(cat "$here/display")"
socket="/tmp/.X11-unix/X${number#:}"
inode="$(stat -c %i "$socket")"
left_behind() {
  [ "$(stat -c %i "$socket" 2>/dev/null)" = "$inode" ] || return 1
  ! awk -v path="$socket" '$8 == path { found = 1 } END { exit !found }' /proc/net/unix
}

kill -9 "$script"
wait "$script" 2>/dev/null || true

gone=false
for _ in $(seq 1 300); do
  alive=""
  while read -r pid; do kill -0 "$pid" 2>/dev/null && alive="$alive $pid"; done <"$here/pids"
  if [ -z "$alive" ] && [ ! -e "$(cat "$here/work")" ]; then gone=true; break; fi
  sleep 0.1
done
$gone || { echo "still running after the runner was killed:$alive; folder: $(ls -d "$(cat "$here/work")" 2>/dev/null)"; exit 1; }
! left_behind || { echo "the display's socket is left behind: $(ls -l "$socket")"; exit 1; }
echo "the runner's server, window manager, command and folder are gone"
