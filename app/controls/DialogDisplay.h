// Labels that a dialog's data exchange only writes: the value is shown in both directions of the
// exchange and never read back (premiums, rates and totals that the page computes).
#pragma once

#include "platform/gui/DataExchange.h"

// "%.2f"; nothing when the dialog has no such control.
void DDX_ShowDouble2(CDataExchange* dx, int id, double value);
// "%.*f" with the precision.
void DDX_ShowDouble(CDataExchange* dx, int id, double value, int precision);
// A whole amount with "." between groups of three digits, no unit; nothing when the dialog has no
// such control.
void DDX_ShowAmount(CDataExchange* dx, int id, ULONGLONG value);
// "%d".
void DDX_ShowInt(CDataExchange* dx, int id, int value);
