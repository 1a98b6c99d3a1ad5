/*
 * Shows the product-information dialog: five labels restyled in a large coloured font on a fixed
 * background, rows stretched to hold their text, every key press swallowed, and a button that
 * saves the product PDF resource to a chosen file. OnInitDialog styles the labels before
 * FitRowsToText measures them, because the measured text height depends on the new font.
 */
#include "app/shell/CDlgIPID.h"

#include <algorithm>

#include "app/shell/ProductInfoDialogIds.h"
#include "document/CAppData.h"
#include "document/FileHelpers.h"
#include "platform/core/FileDialog.h"
#include "platform/core/ModulePath.h"

using namespace product_info_dialog;

namespace {

constexpr UINT kTemplate = 236;
// The order matches m_Labels by index: label i subclasses the control kLabelIds[i].
constexpr int kLabelIds[] = {kFirstDash, kNeedsAssessedDeclaration, kSecondDash, kDocumentHandedOverDeclaration,
                             kLinkLabel};
// Every control that may have to move or stretch when a row grows, including the buttons below the
// rows.
constexpr int kControlIds[] = {kFirstDash, kNeedsAssessedDeclaration, kSecondDash, kDocumentHandedOverDeclaration,
                               kLinkLabel, IDOK, kDownloadButton};
constexpr UINT kProductInfoPdf = 156;
constexpr COLORREF kBackground = RGB(230, 230, 204);
constexpr COLORREF kText = RGB(60, 15, 150);
constexpr int kLabelPoints = 16;
// The two declarations, each with its dash, from the top down.
constexpr int kRows[][2] = {{kFirstDash, kNeedsAssessedDeclaration}, {kSecondDash, kDocumentHandedOverDeclaration}};

CRect PlacedRect(const CWnd& dialog, const CWnd& control) {
    CRect rect;
    control.GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect;
}

// The template's rows were drawn for the dialog font: in the large font a declaration takes more
// lines. Each row grows to hold its text whole, and what lies below it moves down with the
// dialog's lower edge.
void FitRowsToText(CWnd& dialog, std::array<CLabel, 5>& labels) {
    for (const auto& row : kRows) {
        int rowBottom = 0, neededBottom = 0;
        for (CLabel& label : labels) {
            if (label.GetDlgCtrlID() != row[0] && label.GetDlgCtrlID() != row[1]) continue;
            const CRect rect = PlacedRect(dialog, label);
            rowBottom = std::max(rowBottom, int(rect.bottom));
            neededBottom = std::max(neededBottom, int(rect.top) + label.GetTextHeight());
        }
        // E.g. a row ending at 80 whose text starts at 50 and needs 48 gives neededBottom 98 and a
        // growth of 18: the row's controls stretch to 98, those starting at or below 80 move down
        // 18, and the dialog grows 18.
        const int growth = neededBottom - rowBottom;
        if (growth <= 0) continue;
        for (int id : kControlIds) {
            CWnd& control = *dialog.GetDlgItem(id);
            CRect rect = PlacedRect(dialog, control);
            if (id == row[0] || id == row[1]) rect.bottom = neededBottom;
            else if (rect.top >= rowBottom) rect.OffsetRect(0, growth);
            control.MoveWindow(&rect);
        }
        CRect frame;
        dialog.GetWindowRect(&frame);
        frame.bottom += growth;
        dialog.MoveWindow(&frame);
    }
}

}  // namespace

CDlgIPID::CDlgIPID(CWnd* parent) : CDialogEx(kTemplate, parent), m_Background(kBackground) {}

BOOL CDlgIPID::OnInitDialog() {
    CDialogEx::OnInitDialog();
    SetBackgroundColor(kBackground);
    for (size_t i = 0; i < m_Labels.size(); ++i) {
        m_Labels[i].SubclassDlgItem(kLabelIds[i], this);
        m_Labels[i].SetFontSize(kLabelPoints).SetFontBold(FALSE).SetBkColor(kBackground).SetTextColor(kText);
    }
    // The link label is subclassed and styled but never shown.
    GetDlgItem(kLinkLabel)->ShowWindow(SW_HIDE);
    FitRowsToText(*this, m_Labels);
    return TRUE;
}

BOOL CDlgIPID::PreTranslateMessage(MSG* msg) {
    // Every key press is dropped before dispatch, so Enter and Escape cannot close the dialog and
    // the keyboard reaches no control.
    if (msg && msg->message == WM_KEYDOWN) return TRUE;
    return CDialogEx::PreTranslateMessage(msg);
}

// The same background brush serves every control that asks, so the labels sit on the dialog's
// colour.
HBRUSH CDlgIPID::OnCtlColor(CDC*, CWnd*, UINT) { return &m_Background; }

void CDlgIPID::OnBnClickedDownload() {
    // The proposed file lies in the program folder; the dialog prompts before overwriting an
    // existing file.
    const CString proposed = g_AppData.GetProgramFolder() + kPathSeparators[0] + "Corvalinde_biztositasi_termekismerteto.PDF";
    CFileDialog dialog(FALSE, "pdf", proposed, OFN_OVERWRITEPROMPT, "Termékismertető (*.pdf)|*.pdf|", this);
    if (dialog.DoModal() != IDOK) return;
    WriteResourceFile(dialog.GetPathName(), kProductInfoPdf, true, true);
}

const MessageMap* CDlgIPID::GetMessageMap() const {
    // Built once and chained to the base map, so unhandled messages fall through to CDialogEx.
    static const MessageMap map(CDialogEx::GetMessageMap(), {
        ON_WM_CTLCOLOR(&CDlgIPID::OnCtlColor),
        ON_BN_CLICKED(kDownloadButton, &CDlgIPID::OnBnClickedDownload),
    });
    return &map;
}
