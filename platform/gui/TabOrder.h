// Where Tab goes in a dialog.
#pragma once

class CWnd;

// The first control of the dialog (or page) that Tab reaches: shown, enabled and a tab stop; null
// when it has none.
CWnd* FirstTabStopOf(const CWnd& dialog);
