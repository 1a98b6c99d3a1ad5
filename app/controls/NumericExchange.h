// Data-exchange steps for numbers shown in edits, shared by the offer page, the site sheet and the
// general-data page.
#pragma once

#include "platform/gui/DataExchange.h"

// A whole number in a plain edit: reading takes the text's leading number (0 when it starts with
// none, saturating at the 32-bit range); showing writes the number with "%d".
void ExchangeIntEditText(CDataExchange* dx, int id, int& value);

// An amount edit, showing only: the edit is set to the value (0 shows as an empty field) unless
// its whole-number value already equals it, so an exchange on every keystroke leaves the caret
// alone. Reading does nothing: the owner keeps its field current from the edit's change
// notification.
void ExchangeNumericEditValue(CDataExchange* dx, int id, unsigned int value);
