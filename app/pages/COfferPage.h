// What the tab control asks of each of its pages. A page keeps a working copy of its fields; the
// page itself knows which of them mirror which fields of g_Offer and which of them travel only with
// a full transfer (save, print, exit and the other commands of the main window).
#pragma once

#include "platform/gui/CDialog.h"

class COfferPage : public CDialog {
public:
    using CDialog::CDialog;

    // Working copy -> g_Offer, after the page's exchange from its controls has run (the caller
    // runs it; what a failed validation left in the fields is copied all the same).
    virtual void CopyToDocument(bool /*full*/) {}
    // g_Offer -> working copy; the caller then has the page show its fields.
    virtual void CopyFromDocument(bool /*full*/) {}
    // Rebuilds the choice lists that depend on the offer's approvals.
    virtual void ApplyApprovals() {}
    // Enables, disables and relabels controls from the data.
    virtual void UpdateControlStates() {}

    // A page that a load keeps rather than makes anew opens at its top for the loaded offer, as a
    // page made for it would.
    virtual void ScrollToTop() {}

    // The KVX mode switched on or off by the main window's box (also when it refused to switch
    // and left the mode off): the page shows and offers what the mode allows. Only the first
    // site's page and the offer page take part.
    virtual void ApplyKvxMode(bool /*on*/) {}

    // The one change handler of the pages' plain fields: the page reads its controls back into
    // its working copy and recomputes what depends on them.
    void OnFieldChanged() { UpdateData(TRUE); }
    // Its date-picker form, for a picker that closed its calendar or took a typed date.
    void OnDateNotify(NMHDR*, LRESULT* result) {
        *result = 0;
        UpdateData(TRUE);
    }
};
