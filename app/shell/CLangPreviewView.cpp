/*
 * Relabels the framework preview's toolbar buttons in Hungarian each time the preview becomes
 * active; any button the toolbar lacks is skipped.
 */
#include "app/shell/CLangPreviewView.h"

namespace {

struct Caption {
    UINT id;
    const char* text;
};

constexpr Caption kCaptions[] = {
    {AFX_ID_PREVIEW_PRINT, "Nyomtatás..."}, {AFX_ID_PREVIEW_NEXT, "&Következő"}, {AFX_ID_PREVIEW_PREV, "Előző"},
    {AFX_ID_PREVIEW_ZOOMIN, "Nagyítás Be"}, {AFX_ID_PREVIEW_ZOOMOUT, "Nagyítás Ki"}, {AFX_ID_PREVIEW_CLOSE, "&Bezárás"},
};

}  // namespace

void CLangPreviewView::OnActivateView(BOOL activate) {
    CPrintPreview::OnActivateView(activate);
    if (!activate) return;
    for (const Caption& caption : kCaptions) {
        if (CWnd* button = GetDlgItem(static_cast<int>(caption.id))) button->SetWindowText(caption.text);
    }
}

void CLangPreviewView::OnUpdateNumPageChange(CCmdUI* cmdUI) {
    CPrintPreview::OnUpdateNumPageChange(cmdUI);
    // Set after the base class has updated the button, so this is the text shown.
    cmdUI->SetText(GetPagesShown() == 1 ? "Két oldal" : "Egy oldal");
}
