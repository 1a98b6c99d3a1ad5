/*
 * Edits the head office's remarks on an offer. The form has seven tick boxes, each tied to one bit
 * of the offer's remark flags, and three of them open a field: a free text, a discount percentage
 * choice or the site numbers to inspect. LoadFrom fills the members from the offer before the
 * dialog runs, and StoreInto writes them back afterwards. DoDataExchange moves the members to and
 * from the controls. A box's fields are enabled only while the box is ticked; this is set once at
 * start and again on every click.
 */
#include "app/dialogs/CDlgFeljegyzes.h"

#include "app/dialogs/RemarksDialogIds.h"
#include "document/CTavrin.h"
#include "document/FlagSet.h"
#include "platform/gui/CButton.h"
#include "platform/gui/MessageMap.h"

using namespace remarks_dialog;

namespace {

// Each box, its remark bit and the fields it opens. The sentences beside the boxes are their
// captions: they stay readable whether a box is ticked or not, so that no box looks out of use.
struct RemarkBox {
    int box;
    int bit;
    std::initializer_list<int> fields;
};
// The bit numbers run 0 to 6 in the same order as the tick members that LoadFrom and StoreInto
// index by bit. A box with an empty field list changes nothing when it is followed.
const RemarkBox kBoxes[] = {
    {kFreeTextBox, 0, {kFreeText}},
    {kFirstRemarkBox, 1, {}},
    {kSecondRemarkBox, 2, {}},
    {kThirdRemarkBox, 3, {}},
    {kDiscountBox, 4, {kDiscountPercent}},
    {kComputerListBox, 5, {}},
    {kInspectionBox, 6, {kInspectionSiteNumbers}},
};

}  // namespace

CDlgFeljegyzes::CDlgFeljegyzes(CWnd* parent) : CDialog(528, parent) {
    AskBeforeCancelDropsWork("A feljegyzés adatai elvesznek. Kilép a módosítások mentése nélkül?");
}

void CDlgFeljegyzes::LoadFrom(const CTavrin& offer) {
    int* ticks[] = {&m_FreeText, &m_Remark1, &m_Remark2, &m_Remark3, &m_DiscountRemark, &m_ComputerListRemark, &m_InspectionRemark};
    // Any set bit becomes 1 and any clear bit 0, so the tick members hold plain check values for
    // DDX_Check.
    for (int bit = 0; bit < 7; ++bit) *ticks[bit] = IsBitSet(offer.RemarkFlags, bit) ? 1 : 0;
    m_Text = offer.RemarkText;
    m_PercentChoice = offer.RemarkDiscountChoice;
    m_SiteNumbers = offer.InspectionSiteNumbers;
}

void CDlgFeljegyzes::StoreInto(CTavrin& offer) const {
    const int ticks[] = {m_FreeText, m_Remark1, m_Remark2, m_Remark3, m_DiscountRemark, m_ComputerListRemark, m_InspectionRemark};
    // A non-zero tick sets its bit and 0 clears it, in the same bit order as LoadFrom.
    for (int bit = 0; bit < 7; ++bit) SetBit(&offer.RemarkFlags, bit, ticks[bit] != 0);
    offer.RemarkText = m_Text;
    offer.RemarkDiscountChoice = m_PercentChoice;
    offer.InspectionSiteNumbers = m_SiteNumbers;
}

void CDlgFeljegyzes::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kDiscountPercent, m_percentList);
    DDX_Check(dx, kFreeTextBox, m_FreeText);
    DDX_Check(dx, kFirstRemarkBox, m_Remark1);
    DDX_Check(dx, kSecondRemarkBox, m_Remark2);
    DDX_Check(dx, kThirdRemarkBox, m_Remark3);
    DDX_Check(dx, kDiscountBox, m_DiscountRemark);
    DDX_Text(dx, kFreeText, m_Text);
    // Text longer than 700 characters fails validation, so OK cannot close the dialog with it. The
    // site numbers are held to 60 characters in the same way.
    DDV_MaxChars(dx, m_Text, 700);
    DDX_CBIndex(dx, kDiscountPercent, m_PercentChoice);
    DDX_Check(dx, kComputerListBox, m_ComputerListRemark);
    DDX_Check(dx, kInspectionBox, m_InspectionRemark);
    DDX_Text(dx, kInspectionSiteNumbers, m_SiteNumbers);
    DDV_MaxChars(dx, m_SiteNumbers, 60);
    g_Offer.IsPrintApproved(this);
}

BOOL CDlgFeljegyzes::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int choice = 0; choice < 3; ++choice) {
        CString percent;
        // Each entry shows the discount for that choice as a whole number, so list index 0 to 2 is
        // the same index the offer keeps in RemarkDiscountChoice.
        percent.Format("%d", static_cast<int>(CTavrin::GetProfessionalDiscountChoice(choice)));
        m_percentList.AddString(percent);
    }
    // The exchange run by CDialog::OnInitDialog came before the list had entries, so the stored
    // choice is selected again now that the three percentages are in it.
    m_percentList.SetCurSel(m_PercentChoice);
    // Enables or disables every box's fields once, from the ticks the exchange has just put on the
    // boxes.
    for (const RemarkBox& box : kBoxes) FollowBox(box.box);
    return TRUE;
}

void CDlgFeljegyzes::FollowBox(int id) {
    for (const RemarkBox& box : kBoxes) {
        if (box.box != id) continue;
        // The state is read from the control rather than the tick member, because a click changes
        // the box before any exchange updates the member.
        const BOOL ticked = static_cast<CButton*>(GetDlgItem(id))->GetCheck() == BST_CHECKED;
        for (int field : box.fields)
            if (CWnd* control = GetDlgItem(field)) control->EnableWindow(ticked);
    }
}

// Each click handler only re-follows its own box; the tick members themselves change at the next
// exchange, such as the one on OK.
void CDlgFeljegyzes::OnBnClickedFreeText() { FollowBox(kFreeTextBox); }
void CDlgFeljegyzes::OnBnClickedRemark1() { FollowBox(kFirstRemarkBox); }
void CDlgFeljegyzes::OnBnClickedRemark2() { FollowBox(kSecondRemarkBox); }
void CDlgFeljegyzes::OnBnClickedRemark3() { FollowBox(kThirdRemarkBox); }
void CDlgFeljegyzes::OnBnClickedDiscountRemark() { FollowBox(kDiscountBox); }
void CDlgFeljegyzes::OnBnClickedComputerListRemark() { FollowBox(kComputerListBox); }
void CDlgFeljegyzes::OnBnClickedInspectionRemark() { FollowBox(kInspectionBox); }

const MessageMap* CDlgFeljegyzes::GetMessageMap() const {
    static const MessageMap map(CDialog::GetMessageMap(), {
        ON_BN_CLICKED(kFreeTextBox, &CDlgFeljegyzes::OnBnClickedFreeText),
        ON_BN_CLICKED(kFirstRemarkBox, &CDlgFeljegyzes::OnBnClickedRemark1),
        ON_BN_CLICKED(kSecondRemarkBox, &CDlgFeljegyzes::OnBnClickedRemark2),
        ON_BN_CLICKED(kThirdRemarkBox, &CDlgFeljegyzes::OnBnClickedRemark3),
        ON_BN_CLICKED(kDiscountBox, &CDlgFeljegyzes::OnBnClickedDiscountRemark),
        ON_BN_CLICKED(kComputerListBox, &CDlgFeljegyzes::OnBnClickedComputerListRemark),
        ON_BN_CLICKED(kInspectionBox, &CDlgFeljegyzes::OnBnClickedInspectionRemark),
    });
    return &map;
}
