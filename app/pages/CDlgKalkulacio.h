// The cover-sheet page ("Fedlap"): the parties' names, the cover letter's addressee and salutation, the clerk and the signatories. A modeless child page of the main window's tab control; its fields come with the page's
// own work.
#pragma once

#include "app/pages/COfferPage.h"

class CDlgKalkulacio : public COfferPage {
public:
    static constexpr UINT IDD = 105;

    CDlgKalkulacio() : COfferPage(IDD) {}
};
