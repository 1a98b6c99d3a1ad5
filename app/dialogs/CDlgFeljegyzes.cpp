#include "app/dialogs/CDlgFeljegyzes.h"

#include "document/CTavrin.h"
#include "document/FlagSet.h"
#include "platform/gui/CButton.h"
#include "platform/gui/MessageMap.h"

namespace {

// Each box, its remark bit and the fields it opens. The sentences beside the boxes are their
// captions: they stay readable whether a box is ticked or not, so that no box looks out of use.
struct RemarkBox {
    int box;
    int bit;
    std::initializer_list<int> fields;
};
const RemarkBox kBoxes[] = {
    {1163, 0, {1101}},
    {1164, 1, {}},
    {1165, 2, {}},
    {1166, 3, {}},
    {1167, 4, {1129}},
    {1169, 5, {}},
    {1170, 6, {1218}},
};

}  // namespace

void CDlgFeljegyzes::LoadFrom(const CTavrin& offer) {
    int* ticks[] = {&m_FreeText, &m_Remark1, &m_Remark2, &m_Remark3, &m_DiscountRemark, &m_ComputerListRemark, &m_InspectionRemark};
    for (int bit = 0; bit < 7; ++bit) *ticks[bit] = IsBitSet(offer.RemarkFlags, bit) ? 1 : 0;
    m_Text = offer.RemarkText;
    m_PercentChoice = offer.RemarkDiscountChoice;
    m_SiteNumbers = offer.InspectionSiteNumbers;
}

void CDlgFeljegyzes::StoreInto(CTavrin& offer) const {
    const int ticks[] = {m_FreeText, m_Remark1, m_Remark2, m_Remark3, m_DiscountRemark, m_ComputerListRemark, m_InspectionRemark};
    for (int bit = 0; bit < 7; ++bit) SetBit(&offer.RemarkFlags, bit, ticks[bit] != 0);
    offer.RemarkText = m_Text;
    offer.RemarkDiscountChoice = m_PercentChoice;
    offer.InspectionSiteNumbers = m_SiteNumbers;
}

void CDlgFeljegyzes::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, 1129, m_percentList);
    DDX_Check(dx, 1163, m_FreeText);
    DDX_Check(dx, 1164, m_Remark1);
    DDX_Check(dx, 1165, m_Remark2);
    DDX_Check(dx, 1166, m_Remark3);
    DDX_Check(dx, 1167, m_DiscountRemark);
    DDX_Text(dx, 1101, m_Text);
    DDV_MaxChars(dx, m_Text, 700);
    DDX_CBIndex(dx, 1129, m_PercentChoice);
    DDX_Check(dx, 1169, m_ComputerListRemark);
    DDX_Check(dx, 1170, m_InspectionRemark);
    DDX_Text(dx, 1218, m_SiteNumbers);
    DDV_MaxChars(dx, m_SiteNumbers, 60);
    g_Offer.IsPrintApproved(this);
}

BOOL CDlgFeljegyzes::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int choice = 0; choice < 3; ++choice) {
        CString percent;
        percent.Format("%d", static_cast<int>(CTavrin::GetProfessionalDiscountChoice(choice)));
        m_percentList.AddString(percent);
    }
    m_percentList.SetCurSel(m_PercentChoice);
    for (const RemarkBox& box : kBoxes) FollowBox(box.box);
    return TRUE;
}

void CDlgFeljegyzes::FollowBox(int id) {
    for (const RemarkBox& box : kBoxes) {
        if (box.box != id) continue;
        const BOOL ticked = static_cast<CButton*>(GetDlgItem(id))->GetCheck() == BST_CHECKED;
        for (int field : box.fields)
            if (CWnd* control = GetDlgItem(field)) control->EnableWindow(ticked);
    }
}

void CDlgFeljegyzes::OnBnClickedFreeText() { FollowBox(1163); }
void CDlgFeljegyzes::OnBnClickedRemark1() { FollowBox(1164); }
void CDlgFeljegyzes::OnBnClickedRemark2() { FollowBox(1165); }
void CDlgFeljegyzes::OnBnClickedRemark3() { FollowBox(1166); }
void CDlgFeljegyzes::OnBnClickedDiscountRemark() { FollowBox(1167); }
void CDlgFeljegyzes::OnBnClickedComputerListRemark() { FollowBox(1169); }
void CDlgFeljegyzes::OnBnClickedInspectionRemark() { FollowBox(1170); }

const MessageMap* CDlgFeljegyzes::GetMessageMap() const {
    static const MessageMap map(CDialog::GetMessageMap(), {
        ON_BN_CLICKED(1163, &CDlgFeljegyzes::OnBnClickedFreeText),
        ON_BN_CLICKED(1164, &CDlgFeljegyzes::OnBnClickedRemark1),
        ON_BN_CLICKED(1165, &CDlgFeljegyzes::OnBnClickedRemark2),
        ON_BN_CLICKED(1166, &CDlgFeljegyzes::OnBnClickedRemark3),
        ON_BN_CLICKED(1167, &CDlgFeljegyzes::OnBnClickedDiscountRemark),
        ON_BN_CLICKED(1169, &CDlgFeljegyzes::OnBnClickedComputerListRemark),
        ON_BN_CLICKED(1170, &CDlgFeljegyzes::OnBnClickedInspectionRemark),
    });
    return &map;
}
