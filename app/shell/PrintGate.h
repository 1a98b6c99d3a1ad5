// The print gate: whether the current offer may be printed. The checks run in a fixed order over
// the offer, its approvals, the snapshot taken at the last load or save, the user's level and the
// command line; the first that fails names its row and its message, and nothing after it runs.
// Two warnings follow the checks and only inform. Everything here is free of windows, so the
// main window's print button, the tests and the benchmark run the same code.
#pragma once

#include <optional>
#include <vector>

#include "document/CTavrin.h"
#include "document/ShellGlobals.h"

struct PrintStop {
    int row;          // 1 to 88, in the order the checks run
    CString message;
};

struct PrintGateInput {
    CTavrin& offer;                // its approvals, flag sets and offer-number reference included
    const CTavrin& savedOffer;     // the offer as it was loaded or saved last
    UserMode level;
    COleDateTime today;            // the local date, time of day zero
};

// The first check the offer fails; nothing when it may be printed. A passing offer-number check
// writes the offer's reference text (the number and its Luhn digit).
std::optional<PrintStop> FindPrintStop(const PrintGateInput& input);
// The row numbers of the checks, in the order they run.
std::vector<int> ListPrintGateRows();

// The two reminders shown before the print dialog; empty when they do not apply.
CString BuildUnderinsuranceWarning(const CTavrin& offer);
CString BuildAssetsWithoutSumWarning(const CTavrin& offer);

// The missing-data list as the gate shows it: the party's name and the offer number above the
// list, then every line break between two plain (ASCII) characters folded into a blank so that
// the dialog can wrap the text. The positions of the folded breaks are kept, so the list can be
// given back as it was.
struct FoldedText {
    CString text;
    int headerLength = 0;
    std::vector<int> foldedBreaks;
};
FoldedText FoldMissingDataText(const CString& partyName, const CString& offerNumber, const CString& list);
// The text with every folded break restored.
CString RestoreLineBreaks(const FoldedText& folded, const CString& text);

class CPrintLabel;
// The print button once the pages are in the document: the missing-data list (the user may stop
// there), the checks (the first that fails shows its message and ends it), the two reminders,
// then the print dialog with the main window's print host.
void RunPrintGate(CPrintLabel& host);
