// The approval sheet ("ZIZ-engedély adatlap"): every active approval rule in one of three check-box
// lists, by who grants it (specialist, senior specialist, head office); a ticked row is a granted
// approval. Every change of a tick goes into the offer's approvals and its older approval bit sets
// at once. From here the user writes the approval request, prints or previews the approval form,
// and closes, which is refused while two approvals that exclude each other are granted or a
// vandalism approval lacks the premium it needs.
#pragma once

#include <vector>

#include "app/controls/CCheckListCtrl.h"
#include "app/dialogs/CDlgAdminRules.h"
#include "app/shell/CPrintLabel.h"
#include "engine/CEngedelyezes.h"
#include "platform/gui/CDialog.h"

class CDlgAdmin : public CDialog {
public:
    static constexpr UINT IDD = 527;

    explicit CDlgAdmin(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    // Fills the three lists from the rule table and ticks the rows the offer's entries grant.
    void FillApprovalLists();
    // Sets the row's item data (id, warning mark, row). Authority -1: the rule's own list; row -1:
    // the first row of the id.
    void UpdateApprovalRowColour(int id, int authority, int row);
    // The tick of the rule that the bit of set 1 (A) or 2 (B) stands for; 0 for a bit of no rule.
    int GetApprovalCheck(int set, int bit);
    // The ticks into the offer's bit sets and entries.
    void StoreApprovalFlags();
    // The entries become the ticked rows, granted: the specialist list first, then the senior
    // specialist's, then the head office's, each from the top. A row ticked as the sheet opened
    // keeps the offer's entry, and the granted entries of rules without a row stay.
    void CollectCheckedApprovals();
    // The ticked rows' rules, in that order.
    std::vector<int> TickedRules();

    // The list of an authority (1 specialist, 2 senior specialist, 3 head office).
    CCheckListCtrl& ListOf(ApprovalAuthority authority);
    // The row of a rule in its list, -1 when it has none.
    int FindApprovalRow(int id);
    // The tick of a rule's row; 0 for a rule without a row.
    int TickOf(int id);

    // The "Nyomtatható" tick: bit 0 of the offer's ApprovalFlagsB while the sheet runs.
    int m_Printable = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Esc and the close box close as "Bezár" does.
    void OnCancel() override;
    const MessageMap* GetMessageMap() const override;

private:
    void FitToScreen();
    void FillList(ApprovalAuthority authority, const char* heading, int columnWidth);
    void OnLvnItemchanging(NMHDR* header, LRESULT* result);
    void OnNMClickHeadOfficeList(NMHDR* header, LRESULT* result);
    void OnNMDblclkSpecialistList(NMHDR* header, LRESULT* result);
    void OnNMDblclkSeniorList(NMHDR* header, LRESULT* result);
    void OnNMDblclkHeadOfficeList(NMHDR* header, LRESULT* result);
    void ShowRowDiagnostics(ApprovalAuthority authority, NMHDR* header);
    void OnBnClickedJustification();
    void OnBnClickedZizPrint();
    void OnBnClickedZizPreview();
    void PrintApprovalForm(bool preview);
    void OnBnClickedClose();
    // The closing checks; closes with the result when they pass.
    void CloseChecked(int result);

    CCheckListCtrl m_specialistList, m_seniorList, m_headOfficeList;
    CPrintLabel m_printHost;
    bool m_filled = false;
    ApprovalsOnOpening m_opened;
};
