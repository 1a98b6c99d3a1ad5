// The first site's page in the KVX mode: the shopping-centre activity that the mode gives the site
// cannot be changed while the mode is on, and the two deductible lists offer "0" as the mode's
// approval bits allow.
#include "app/pages/KvxChoiceList.h"
#include "document/CTelephely.h"
#include "site/CDlgTelephely.h"
#include "site/SiteSheetIds.h"

using namespace site_sheet;

void CDlgTelephely::ApplyKvxMode(bool on) {
    if (!IsSiteInUse()) return;
    if (CComboBox* list = List(kPropertyDeductibleListId))
        FitKvxChoiceList(*list, CTelephely::GetPropertyDeductibleCount(), kOrdinaryDeductibles,
                         &CTelephely::GetPropertyDeductibleText, m_Fields.PropertyDeductible);
    if (CComboBox* list = List(kBurglaryDeductibleListId))
        FitKvxChoiceList(*list, CTelephely::GetBurglaryDeductibleCount(), kOrdinaryDeductibles,
                         &CTelephely::GetBurglaryDeductibleText, m_Fields.BurglaryDeductible);
    // Switched on, the site has just become a shopping centre; switched off, it stays one.
    if (on) ShowActivityClasses();
    LockActivityForKvx(on);
}

void CDlgTelephely::LockActivityForKvx(bool locked) {
    if (CWnd* button = GetDlgItem(kActivityButtonId)) button->EnableWindow(locked ? FALSE : TRUE);
}
