// The general-data page ("Általános adatok"): the offer's data that the premium does not depend on. A modeless child page of the main window's tab control; its fields come with the page's
// own work.
#pragma once

#include "app/pages/COfferPage.h"

class CDlgCimek : public COfferPage {
public:
    static constexpr UINT IDD = 104;

    CDlgCimek() : COfferPage(IDD) {}
};
