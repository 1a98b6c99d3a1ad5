#!/usr/bin/env bash
# Runs a command against a print system of its own: a CUPS scheduler whose configuration, spool
# and logs are in a folder of this run's, listening only on a socket there, with queues that write
# each job to a file of that folder instead of a printer:
#   corva-plain       without double-sided printing or colour options (the default queue)
#   corva-duplex      with both
#   corva-margins     A4 paper with 4.2 mm margins all round, as an office laser printer keeps
#   corva-borderless  A4 paper printed to its edges
#   corva-refusing    a queue that refuses jobs
#   corva-stopped     a stopped queue: it takes jobs and holds them
# The command sees CUPS_SERVER (also as CORVA_TEST_CUPS_SERVER, which the test programs take in
# place of a CUPS_SERVER of their caller's), HOME, LPDEST and PRINTER of this run, CORVA_PRINT_LOG,
# the scheduler's log of requests, and CORVA_PRINT_OUTPUT, the folder where the queue named NAME
# writes its last job to NAME.pdf. The machine's own print
# system, if it has one, is never asked. The scheduler ends with the command, and also when this
# script is killed (a watchdog outside its process tree looks after it). Where the scheduler does
# not start, the run fails with the scheduler's log.
set -euo pipefail

# The scheduler is a system program, outside an ordinary user's search path.
export PATH="$PATH:/usr/sbin:/sbin"
command -v cupsd >/dev/null || { echo "the print system's scheduler (cupsd) is missing: install cups-daemon" >&2; exit 1; }

base="${TMPDIR:-/tmp}"
# A socket's path holds at most 107 bytes; run as root, the scheduler's filters (as lp) must reach
# the folder.
[ "${#base}" -lt 60 ] || base=/tmp
if [ "$(id -u)" -eq 0 ] && ! runuser -u lp -- test -x "$base" 2>/dev/null; then base=/tmp; fi
work="$(mktemp -d "$base/corva-cups.XXXXXX")"
scheduler=""
command_pid=""
cleanup() {
  [ -n "$command_pid" ] && kill "$command_pid" 2>/dev/null || true
  [ -n "$scheduler" ] && kill "$scheduler" 2>/dev/null && wait "$scheduler" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

mkdir -p "$work"/{ppd,spool/temp,cache,log,state,home,out}
if [ "$(id -u)" -eq 0 ]; then
  # The scheduler runs its filters as lp: they read the spool and write the queues' files.
  user=lp
  group=lp
  chmod 0711 "$work"
  chown lp:lp "$work/out"
else
  user="$(id -un)"
  group="$(id -gn)"
fi

cat >"$work/cups-files.conf" <<EOF
FileDevice Yes
User $user
Group $group
ServerRoot $work
StateDir $work/state
CacheDir $work/cache
RequestRoot $work/spool
TempDir $work/spool/temp
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
Printcap $work/printcap
Sandboxing Relaxed
EOF
cat >"$work/cupsd.conf" <<EOF
Listen $work/cups.sock
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
LogLevel info
AccessLogLevel all
MaxLogSize 0
PreserveJobHistory Yes
PreserveJobFiles No
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF

# The generic PDF printer of cups-filters; the plain queue's driver lacks double-sided printing
# and colour.
driver=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
[ -r "$driver" ] || { echo "the print system's generic PDF driver ($driver) is missing: install cups-filters" >&2; exit 1; }
cp "$driver" "$work/ppd/corva-duplex.ppd"
sed -e '/^\*JCLOpenUI \*Duplex\//,/^\*JCLCloseUI: \*Duplex/d' \
    -e '/^\*JCLOpenUI \*ColorModel\//,/^\*JCLCloseUI: \*ColorModel/d' \
    -e 's/^\*ColorDevice:.*/*ColorDevice: False/' "$driver" >"$work/ppd/corva-plain.ppd"
# The plain queue's driver on A4 paper, with the printable area given in points (left, bottom,
# right, top).
a4_driver() {
  sed -e 's/^\*Default\(PageSize\|PageRegion\|ImageableArea\|PaperDimension\): .*/*Default\1: A4/' \
      -e "s|^\\*ImageableArea A4/A4: .*|*ImageableArea A4/A4: \"$1\"|" "$work/ppd/corva-plain.ppd"
}
a4_driver "12 12 583 830" >"$work/ppd/corva-margins.ppd"
a4_driver "0 0 595 842" >"$work/ppd/corva-borderless.ppd"
cp "$work/ppd/corva-plain.ppd" "$work/ppd/corva-refusing.ppd"
cp "$work/ppd/corva-plain.ppd" "$work/ppd/corva-stopped.ppd"
queue() {
  local tag="$1" name="$2" info="$3" state="${4:-Idle}" accepting="${5:-Yes}"
  cat <<EOF
<$tag $name>
UUID urn:uuid:$(cat /proc/sys/kernel/random/uuid)
Info $info
MakeModel Generic PDF Printer
DeviceURI file://$work/out/$name.pdf
State $state
StateTime 0
Type 8401100
Accepting $accepting
Shared No
JobSheets none none
QuotaPeriod 0
PageLimit 0
KLimit 0
OpPolicy default
ErrorPolicy abort-job
</$tag>
EOF
}
{ queue DefaultPrinter corva-plain "Corvalinde teszt (egyoldalas, fekete)"
  queue Printer corva-duplex "Corvalinde teszt (kétoldalas, színes)"
  queue Printer corva-margins "Corvalinde teszt (A4, 4,2 mm margó)"
  queue Printer corva-borderless "Corvalinde teszt (A4, margó nélkül)"
  queue Printer corva-refusing "Corvalinde teszt (nem fogad el munkát)" Idle No
  queue Printer corva-stopped "Corvalinde teszt (leállítva)" Stopped; } >"$work/printers.conf"
chmod 0644 "$work"/*.conf "$work"/ppd/*.ppd

cupsd -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" </dev/null >"$work/log/cupsd.out" 2>&1 &
scheduler=$!
# The watchdog: when this script is gone without cleaning up (killed), the scheduler and the
# command go too and the folder is removed. It runs in a session of its own, outside the tree that
# is killed. A script that ended on its own has removed the folder already.
setsid -f bash -c '
  while kill -0 "$1" 2>/dev/null; do sleep 0.5; done
  [ -d "$3" ] || exit 0
  [ -s "$3/command.pid" ] && kill -9 "$(cat "$3/command.pid")" 2>/dev/null
  kill "$2" 2>/dev/null; sleep 1; rm -rf "$3"' watchdog "$$" "$scheduler" "$work" </dev/null >/dev/null 2>&1

fail() {
  echo "the print system of the test did not start: $1" >&2
  cat "$work/log/cupsd.out" "$work/log/error_log" >&2 2>/dev/null || true
  exit 1
}
export CUPS_SERVER="$work/cups.sock" CORVA_TEST_CUPS_SERVER="$work/cups.sock"
running() { [ -S "$CUPS_SERVER" ] && LC_ALL=C lpstat -r 2>/dev/null | grep -q "scheduler is running"; }
started=$SECONDS
while [ $((SECONDS - started)) -lt 20 ]; do
  kill -0 "$scheduler" 2>/dev/null || fail "the scheduler ended"
  running && break
  sleep 0.05
done
running || fail "the scheduler does not answer on $CUPS_SERVER"
for name in corva-plain corva-duplex corva-margins corva-borderless corva-refusing corva-stopped; do
  lpstat -p "$name" >/dev/null 2>&1 || fail "its queue $name is missing"
done

export HOME="$work/home" LPDEST=corva-plain PRINTER=corva-plain CORVA_PRINT_OUTPUT="$work/out" \
  CORVA_PRINT_LOG="$work/log/access_log"
"$@" </dev/null &
command_pid=$!
echo "$command_pid" >"$work/command.pid"
wait "$command_pid"
