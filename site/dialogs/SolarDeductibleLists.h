// The two deductible lists of the solar plant dialog by authority. Head office chooses from every
// row; everyone else gets lists without the smallest deductibles (the percentage list without its
// row 1, the fixed list without rows 1 and 2), so a list selection and the stored index differ by
// the rows left out. A stored index that falls on a left-out row is shown on the row below the
// cut, as the program always did (the site sheet never stores one for those users).
#pragma once

enum class SolarDeductibleList { Percentage, Fixed };

// The number of rows after "-" left out of the list for this user: 0 for head office.
int HiddenSolarDeductibleRows(SolarDeductibleList list, bool headOffice);
// The number of rows the list shows; item n shows the table row StoredSolarDeductible(n).
int SolarDeductibleListRowCount(SolarDeductibleList list, bool headOffice);
// The stored index of a selection (0 stays 0) and the selection a stored index starts on.
int StoredSolarDeductible(SolarDeductibleList list, bool headOffice, int selection);
int SolarDeductibleSelection(SolarDeductibleList list, bool headOffice, int stored);
