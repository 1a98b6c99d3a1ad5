// The site sheet's look: a button's text, the information button, and the page's check boxes on
// the page colour.
#include "site/CDlgTelephely.h"

#include <algorithm>

#include "platform/canvas/CDC.h"
#include "platform/canvas/GdiObjects.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace site_sheet;

// The information button takes this colour for its background and foreground in both the hover and
// the normal state, and for its foreground when it has the focus, so its colours stay the same
// whatever the mouse does.
constexpr COLORREF kInfoColour = RGB(245, 200, 35);
constexpr COLORREF kPageColour = RGB(119, 203, 230);
constexpr COLORREF kCashBoxText = RGB(200, 0, 0);
// The check boxes drawn on the page colour.
constexpr auto kColouredBoxIds =
    JoinIds({kBasicCoverBoxId, kExtendedCoverBoxId, kFlammableStructureBoxId, kPipeNetworkBoxId, kNoBurglaryCoverBoxId,
             kBurglaryMachineryBoxId, kBurglaryStockBoxId, kBurglaryCashBoxId, kCashMultiplierBoxId},
            kTransportBoxIds);

}  // namespace

// Does nothing when the page has no control with this id, so callers need not check that a button
// exists.
void CDlgTelephely::SetButtonText(int id, const CString& text) {
    if (CWnd* button = GetDlgItem(id)) button->SetWindowText(text);
}

// ---- Appearance ----

void CDlgTelephely::SetupInfoButton(CButtonST& button, LPCTSTR text) {
    button.SetIcon(kInfoIconId);
    button.SetFlat(TRUE);
    button.DrawBorder(TRUE);
    for (const BYTE colour : {CButtonST::BTNST_COLOR_BK_IN, CButtonST::BTNST_COLOR_FG_IN, CButtonST::BTNST_COLOR_BK_OUT,
                              CButtonST::BTNST_COLOR_FG_OUT, CButtonST::BTNST_COLOR_FG_FOCUS})
        button.SetColor(colour, kInfoColour);
    button.EnableBalloonTooltip();
    button.SetTooltipText(text);
}

LRESULT CDlgTelephely::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CTLCOLORSTATIC) {
        const int id = CWnd::FromHandle(reinterpret_cast<HWND>(lParam))->GetDlgCtrlID();
        // Only the joined list of box ids gets the page colour; every other static-coloured
        // control falls through to the base class's handling.
        if (std::ranges::find(kColouredBoxIds, id) != std::end(kColouredBoxIds)) {
            // One brush serves every site page for the whole run.
            static const CBrush pageBrush(kPageColour);
            auto* dc = reinterpret_cast<CDC*>(wParam);
            // The transparent mode and the background colour both use the page colour, so the
            // box's text sits on the same colour as the returned brush paints.
            dc->SetBkMode(TRANSPARENT);
            dc->SetBkColor(kPageColour);
            // Only the cash multiplier box gets the red text; the other boxes keep the text colour
            // the context already has.
            if (id == kCashMultiplierBoxId) dc->SetTextColor(kCashBoxText);
            return reinterpret_cast<LRESULT>(&pageBrush);
        }
    }
    return COfferPage::WindowProc(message, wParam, lParam);
}
