// What the approval tests do to the sheet and the offer: a person's click on a rule's check box,
// and a site given an activity with the hazard classes the site sheet takes from it.
#pragma once

#include <gtest/gtest.h>

#include "app/dialogs/CDlgAdmin.h"
#include "document/ActivityTable.h"
#include "document/CTavrin.h"
#include "platform/gui/testing/UserInput.h"

namespace approval_test {

inline void ClickRule(CDialog& d, int rule) {
    auto& sheet = static_cast<CDlgAdmin&>(d);
    const int list = sheet.ListOf(CEngedelyezes::GetRuleAuthority(rule)).GetDlgCtrlID();
    ui::ClickRowCheckBox(d, list, sheet.FindApprovalRow(rule));
}

inline int ActivityRowOf(const char* code) {
    for (int row = 0; row < ActivityTableRowCount(0); ++row)
        if (GetActivityCode(row) == code) return row;
    ADD_FAILURE() << "no activity " << code;
    return -1;
}

inline void SetActivity(CTelephely& site, const char* code) {
    site.ActivityIndex = ActivityRowOf(code);
    for (int kind = 0; kind < 3; ++kind) {
        site.HazardClass[kind] = GetActivityHazardClass(kind, site.ActivityIndex, 1);
        site.ClassRate[kind] = CTavrin::GetClassRate(kind, site.HazardClass[kind]);
    }
}

}  // namespace approval_test
