// The offer page ("Ajánlat"): everything of the offer that belongs to no single site, with the offer's premium summary at its foot. A modeless child page of the main window's tab control; its fields come with the page's
// own work.
#pragma once

#include "app/pages/COfferPage.h"

class CDlgAjanlat : public COfferPage {
public:
    static constexpr UINT IDD = 517;

    CDlgAjanlat() : COfferPage(IDD) {}
};
