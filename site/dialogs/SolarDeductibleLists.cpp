/*
 * Maps between positions in the shortened deductible lists and stored table indexes. The number of
 * hidden rows depends only on the list and the user's authority, and "-" (0) maps to 0 in both
 * directions.
 */
#include "site/dialogs/SolarDeductibleLists.h"

#include "document/CNaperomu.h"

int HiddenSolarDeductibleRows(SolarDeductibleList list, bool headOffice) {
    if (headOffice) return 0;
    return list == SolarDeductibleList::Percentage ? 1 : 2;
}

int SolarDeductibleListRowCount(SolarDeductibleList list, bool headOffice) {
    const int rows = list == SolarDeductibleList::Percentage ? CNaperomu::GetPctDeductibleCount()
                                                             : CNaperomu::GetFixedDeductibleCount();
    return rows - HiddenSolarDeductibleRows(list, headOffice);
}

int StoredSolarDeductible(SolarDeductibleList list, bool headOffice, int selection) {
    // Example: outside head office on the fixed list, selection 1 stores 3.
    return selection == 0 ? 0 : selection + HiddenSolarDeductibleRows(list, headOffice);
}

int SolarDeductibleSelection(SolarDeductibleList list, bool headOffice, int stored) {
    const int hidden = HiddenSolarDeductibleRows(list, headOffice);
    // Example: percentage list, stored 3 gives selection 2, while stored 1 is not past the cut and
    // stays 1.
    return stored > hidden ? stored - hidden : stored;
}
