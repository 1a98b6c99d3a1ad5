/*
 * Shows the data-recovery rows. OnInitDialog fills each row's cover and piece lists with the
 * CAdatmentes choices for that row's type. DoDataExchange ties the lists to the indexes in
 * m_Pieces and m_Cover and shows the limit, rate and premium derived from them. Any list change
 * runs one UpdateData(TRUE), which reads every choice and refreshes every row's values in the same
 * pass. The dialog only reads from CAdatmentes; the caller moves the two arrays in and out.
 */
#include "site/dialogs/CDlgAdatmentes.h"

#include "app/controls/DialogDisplay.h"
#include "document/CAdatmentes.h"
#include "platform/gui/DataExchange.h"
#include "site/dialogs/DataRecoveryIds.h"

using namespace data_recovery;

namespace {

constexpr UINT kTemplate = 153;
constexpr const char* kDropDataRecoveryQuestion = "Az adatmentés adatai elvesznek. Kilép a módosítások mentése nélkül?";

// The row index is offset from the first row type, so row 0 is kFirstRowType and row 3 is
// kFirstRowType + 3.
int RowType(size_t row) { return CAdatmentes::kFirstRowType + static_cast<int>(row); }

}  // namespace

CDlgAdatmentes::CDlgAdatmentes(CWnd* parent) : CDialog(kTemplate, parent) {
    // Cancel shows this question before it drops the edits.
    AskBeforeCancelDropsWork(kDropDataRecoveryQuestion);
}

const MessageMap* CDlgAdatmentes::GetMessageMap() const {
    using T = CDlgAdatmentes;
    // All eight lists, the piece and cover list of each of the four rows, go to one handler.
    static const MessageMap map(CDialog::GetMessageMap(), {
        ON_CBN_SELCHANGE(kRowIds[0].pieces, &T::OnCbnSelchangeRowChoice),
        ON_CBN_SELCHANGE(kRowIds[1].pieces, &T::OnCbnSelchangeRowChoice),
        ON_CBN_SELCHANGE(kRowIds[2].pieces, &T::OnCbnSelchangeRowChoice),
        ON_CBN_SELCHANGE(kRowIds[3].pieces, &T::OnCbnSelchangeRowChoice),
        ON_CBN_SELCHANGE(kRowIds[0].cover, &T::OnCbnSelchangeRowChoice),
        ON_CBN_SELCHANGE(kRowIds[1].cover, &T::OnCbnSelchangeRowChoice),
        ON_CBN_SELCHANGE(kRowIds[2].cover, &T::OnCbnSelchangeRowChoice),
        ON_CBN_SELCHANGE(kRowIds[3].cover, &T::OnCbnSelchangeRowChoice),
    });
    return &map;
}

BOOL CDlgAdatmentes::OnInitDialog() {
    // Binds the controls; the lists are still empty, so no values are shown yet.
    CDialog::OnInitDialog();
    for (size_t row = 0; row < kRowIds.size(); ++row) {
        const int type = RowType(row);
        // The choices are added in CAdatmentes order, so a list index is the choice number that
        // the stored indexes and the package lookups use.
        for (int n = 0; n < CAdatmentes::GetCoverChoiceCount(type); ++n)
            m_CoverLists[row].AddString(CAdatmentes::GetCoverChoiceText(type, n));
        for (int n = 0; n < CAdatmentes::GetPieceChoiceCount(type); ++n)
            m_PieceLists[row].AddString(CAdatmentes::GetPieceChoiceText(type, n));
    }
    for (CLabel& heading : m_Headings) heading.SetFontBold(TRUE);
    // This second exchange runs with the lists filled, so it selects the stored indexes and shows
    // each row's values.
    UpdateData(FALSE);
    return TRUE;
}

void CDlgAdatmentes::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    for (size_t i = 0; i < kHeadingIds.size(); ++i) DDX_Control(dx, kHeadingIds[i], m_Headings[i]);
    for (size_t row = 0; row < kRowIds.size(); ++row) {
        DDX_Control(dx, kRowIds[row].pieces, m_PieceLists[row]);
        DDX_Control(dx, kRowIds[row].cover, m_CoverLists[row]);
        DDX_CBIndex(dx, kRowIds[row].pieces, m_Pieces[row]);
        DDX_CBIndex(dx, kRowIds[row].cover, m_Cover[row]);
    }
    // The values of a row follow its lists in both directions.
    for (size_t row = 0; row < kRowIds.size(); ++row) {
        // A row is skipped when its cover list is empty or has no selection, because m_Cover would
        // then not name a valid package; this is why the first exchange showed nothing.
        if (m_CoverLists[row].GetCount() == 0 || m_CoverLists[row].GetCurSel() < 0) continue;
        const int type = RowType(row);
        const int cover = m_Cover[row];
        DDX_ShowAmount(dx, kRowIds[row].limit, static_cast<unsigned>(CAdatmentes::GetPackageSumInsured(type, cover)));
        // The rate is scaled by 1000 before it is shown with two decimals; for example a rate of
        // 0.0025 shows as 2.50.
        DDX_ShowDouble2(dx, kRowIds[row].rate, CAdatmentes::GetPackageRate(type, cover) * 1000);
        // The premium depends on the number of pieces as well as the cover, so changing either
        // list changes it.
        const int premium = CAdatmentes::CalcRoundedRowPremium(type, cover, m_Pieces[row]);
        DDX_ShowAmount(dx, kRowIds[row].premium, static_cast<unsigned>(premium));
    }
}

// Reading the lists also runs the display exchanges, so this one call stores the new choice and
// refreshes the row's shown values.
void CDlgAdatmentes::OnCbnSelchangeRowChoice() { UpdateData(TRUE); }
