// The print preview as the program shows it: the framework's preview with the toolbar in
// Hungarian.
#pragma once

#include "platform/gui/CPrintPreview.h"

class CLangPreviewView : public CPrintPreview {
public:
    using CPrintPreview::CPrintPreview;

protected:
    // Relabels the toolbar's buttons when the preview is shown.
    void OnActivateView(BOOL activate) override;
    // The one/two-page button: "Két oldal" while one page is shown, "Egy oldal" while two are.
    void OnUpdateNumPageChange(CCmdUI* cmdUI) override;
};
