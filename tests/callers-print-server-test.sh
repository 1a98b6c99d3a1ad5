#!/usr/bin/env bash
# The tests never ask a print system but their own, whatever print server the caller's environment
# names. With CUPS_SERVER naming a scheduler whose default queue is a PDF printer (one that
# with-cups.sh starts), the print-related tests of the GUI programs pass, offscreen and on an X
# display, and that scheduler logs no request of theirs.
#
#   callers-print-server-test.sh <source folder> <test_gui> <test_app>
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 <source folder> <test_gui> <test_app>" >&2; exit 2; }

bash "$1/tests/with-cups.sh" bash -c '
  set -euo pipefail
  source=$1 gui=$2 app=$3
  log="$CORVA_PRINT_LOG"
  requests() { if [ -f "$log" ]; then wc -l <"$log"; else echo 0; fi; }
  before="$(requests)"
  # What a caller has: CUPS_SERVER naming a print server, nothing of the test runner'"'"'s own.
  unset CORVA_TEST_CUPS_SERVER CORVA_PRINT_OUTPUT
  QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$source/tests/gui/lsan.supp" \
    "$gui" --gtest_filter="Printing.*:PrintPreview*"
  QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$source/tests/gui/lsan.supp" \
    "$app" --gtest_filter="PrintHost*:PaperCoverLetter*"
  LSAN_OPTIONS="suppressions=$source/tests/app/x-display-lsan.supp" \
    bash "$source/tests/on-x-display.sh" "$app" --gtest_filter="ModalWindows*"
  sleep 1  # the scheduler writes its log as it answers
  after="$(requests)"
  if [ "$after" -ne "$before" ]; then
    echo "the tests asked the print server their caller named:" >&2
    tail -n +"$((before + 1))" "$log" | head -n 20 >&2
    exit 1
  fi
  echo "the print server the caller named got no request"
' check "$1" "$2" "$3"
