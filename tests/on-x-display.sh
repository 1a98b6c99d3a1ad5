#!/usr/bin/env bash
# Runs a command on an X display of its own: a virtual X server (Xvfb), reached only through its
# socket with a cookie of this run's, without a window manager or, with --window-manager, under a
# stacking one (openbox) as on most desktops. The server picks a free display number itself, so
# that any number of these runs can go side by side (ctest -j).
#
#   on-x-display.sh [--window-manager] command [arguments...]
#
# The server, the window manager and the command end with this script, also when it is killed
# without a chance to clean up (ctest's SIGKILL on a timeout): a watchdog in a session of its own
# waits for this script's process and ends them.
set -euo pipefail

window_manager=false
if [ "${1:-}" = "--window-manager" ]; then
  window_manager=true
  shift
fi
[ $# -gt 0 ] || { echo "usage: $0 [--window-manager] command [arguments...]" >&2; exit 2; }

work="$(mktemp -d "${TMPDIR:-/tmp}/corva-x.XXXXXX")"
# The processes to end, last started first: one per line, read by the watchdog too.
pids="$work/pids"
: >"$pids"

# Ends the processes listed in the file $1, last started first. On a busy machine the server may
# take a while to close its socket: only what still stands after that is killed outright.
end_all() {
  [ -s "$1" ] && tac "$1" | while read -r pid; do kill "$pid" 2>/dev/null || true; done
  for _ in $(seq 1 100); do
    alive=false
    while read -r pid; do kill -0 "$pid" 2>/dev/null && alive=true; done <"$1"
    $alive || break
    sleep 0.1
  done
  while read -r pid; do kill -9 "$pid" 2>/dev/null || true; done <"$1"
}

cleanup() {
  end_all "$pids"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# The watchdog: once this script is gone, however it went, it ends what the script started.
setsid bash -c "$(declare -f end_all)"'
  script=$1 work=$2
  while kill -0 "$script" 2>/dev/null; do sleep 0.5; done
  [ -d "$work" ] || exit 0
  end_all "$work/pids"
  rm -rf "$work"
' watchdog "$$" "$work" </dev/null >/dev/null 2>&1 &

cookie="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
export XAUTHORITY="$work/Xauthority"
xauth -q -f "$work/server" add ":0" MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null

# On a busy machine a server or a window manager may fail to come up, or a server may go before
# the window manager reaches it: each is tried a few times, with a pause, before the run fails with
# every log of its tries.
tries=3
server=""
wm=""

# Takes a process that did not come up off the list of those to end, and ends it.
drop() {
  kill "$1" 2>/dev/null || true
  for _ in $(seq 1 50); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$1" 2>/dev/null || true
  grep -vx "$1" "$pids" >"$pids.new" || true
  mv "$pids.new" "$pids"
}

# The logs of every try so far, for a run that fails.
show_logs() {
  for log in "$work"/server.*.log "$work"/openbox.*.log; do
    [ -e "$log" ] || continue
    echo "--- $(basename "$log")" >&2
    cat "$log" >&2
  done
}

fail() {
  show_logs
  echo "$1" >&2
  exit 1
}

# Whether the server lives and takes a connection with this run's cookie.
server_answers() {
  [ -n "$server" ] && kill -0 "$server" 2>/dev/null && xdpyinfo >/dev/null 2>&1
}

# Starts the server; the display number is written by the server to descriptor 3 once it accepts
# connections. Returns non-zero when it did not come up within its time.
start_server() {
  local try=$1
  rm -f "$work/display"
  Xvfb -displayfd 3 -auth "$work/server" -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" </dev/null \
    >"$work/server.$try.log" 2>&1 &
  server=$!
  echo "$server" >>"$pids"
  for _ in $(seq 1 400); do
    [ -s "$work/display" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
  done
  if [ -s "$work/display" ]; then
    export DISPLAY=":$(head -n1 "$work/display")"
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null
    for _ in $(seq 1 100); do
      server_answers && return 0
      kill -0 "$server" 2>/dev/null || break
      sleep 0.1
    done
  fi
  echo "try $try: the server did not take a connection" >>"$work/server.$try.log"
  drop "$server"
  server=""
  return 1
}

# Starts the window manager on the running server; it is ready once it names its check window on
# the root window. Returns non-zero when it did not come up within its time.
start_window_manager() {
  local try=$1
  # The system's configuration alone: nothing of the user's openbox settings applies.
  mkdir -p "$work/config"
  XDG_CONFIG_HOME="$work/config" openbox --sm-disable </dev/null >"$work/openbox.$try.log" 2>&1 &
  wm=$!
  echo "$wm" >>"$pids"
  for _ in $(seq 1 400); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.05
  done
  echo "try $try: openbox did not start" >>"$work/openbox.$try.log"
  drop "$wm"
  wm=""
  return 1
}

ready=false
for try in $(seq 1 "$tries"); do
  [ "$try" -eq 1 ] || sleep 1
  if ! server_answers; then
    [ -z "$server" ] || drop "$server"
    server=""
    start_server "$try" || continue
  fi
  if $window_manager && ! start_window_manager "$try"; then continue; fi
  ready=true
  break
done
if ! $ready; then
  if [ -z "$server" ]; then fail "Xvfb did not start"; fi
  fail "openbox did not start"
fi

export QT_QPA_PLATFORM=xcb
# No print system but the test's own (tests/with-cups.sh names its scheduler's socket in
# CORVA_TEST_CUPS_SERVER): the print dialogs shown here never reach the machine's printers, nor a
# print server the caller's environment names.
export CUPS_SERVER="${CORVA_TEST_CUPS_SERVER:-$work/no-print-system.sock}"
# A home and settings folders of this run's: the toolkit's dialogs neither read nor write the
# user's own settings, recent folders or caches.
mkdir -p "$work/home" "$work/config" "$work/cache" "$work/data" "$work/runtime"
chmod 0700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data" \
  XDG_RUNTIME_DIR="$work/runtime"
"$@" </dev/null &
command=$!
echo "$command" >>"$pids"
status=0
wait "$command" || status=$?
exit "$status"
