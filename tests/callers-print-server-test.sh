#!/usr/bin/env bash
# The tests never ask a print system but their own, whatever print server the caller's environment
# names. With CUPS_SERVER naming a scheduler whose default queue is a PDF printer (one that
# with-cups.sh starts), the print-related tests of the GUI programs pass, offscreen and on an X
# display, and that scheduler logs no request of theirs. A run that executes no test (a filter that
# selects none, or every test skipped) fails the check: it would pass while asking nothing.
#
#   callers-print-server-test.sh <source folder> <test_gui> <test_app>
#                                [<gui filter> <app filter> <X-display filter>]
set -euo pipefail
[ $# -eq 3 ] || [ $# -eq 6 ] || {
  echo "usage: $0 <source folder> <test_gui> <test_app> [<gui filter> <app filter> <X-display filter>]" >&2
  exit 2
}

bash "$1/tests/with-cups.sh" bash -c '
  set -euo pipefail
  source=$1 gui=$2 app=$3
  log="$CORVA_PRINT_LOG"
  requests() { if [ -f "$log" ]; then wc -l <"$log"; else echo 0; fi; }
  # Runs a test program, showing what it writes; fails as it fails, and when it passed no test.
  run_tests() {
    local output status=0
    output="$(mktemp "${TMPDIR:-/tmp}/corva-callers.XXXXXX")"
    "$@" 2>&1 | tee "$output" || status=$?
    if [ "$status" -eq 0 ] && ! grep -Eq "^\[  PASSED  \] [1-9][0-9]* tests?\." "$output"; then
      echo "the run ran no test: $*" >&2
      status=1
    fi
    rm -f "$output"
    return "$status"
  }
  before="$(requests)"
  # What a caller has: CUPS_SERVER naming a print server, nothing of the test runner'"'"'s own.
  unset CORVA_TEST_CUPS_SERVER CORVA_PRINT_OUTPUT
  QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$source/tests/gui/lsan.supp" \
    run_tests "$gui" --gtest_filter="$4"
  QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$source/tests/gui/lsan.supp" \
    run_tests "$app" --gtest_filter="$5"
  LSAN_OPTIONS="suppressions=$source/tests/app/x-display-lsan.supp" \
    run_tests bash "$source/tests/on-x-display.sh" "$app" --gtest_filter="$6"
  sleep 1  # the scheduler writes its log as it answers
  after="$(requests)"
  if [ "$after" -ne "$before" ]; then
    echo "the tests asked the print server their caller named:" >&2
    tail -n +"$((before + 1))" "$log" | head -n 20 >&2
    exit 1
  fi
  echo "the print server the caller named got no request"
' check "$1" "$2" "$3" "${4:-Printing.*:PrintPreview*}" "${5:-PrintHost*:PaperCoverLetter*}" "${6:-ModalWindows*}"
