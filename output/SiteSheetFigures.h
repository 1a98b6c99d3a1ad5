// Texts of the printed site sheets' values. The rates and premiums themselves are the engine's
// cover figures of each site (CTelephely's Get…CoverFigures), as on the site sheet page, so that
// every printed premium equals the premium of the offer.
#pragma once

#include <optional>

#include "platform/core/CString.h"

class CTelephely;

// An amount grouped in thousands ("1.234.567"), empty for 0 unless the field prints 0 too.
CString AmountOrEmpty(double amount);
CString AmountAlsoZero(double amount);
// "kockázati szorzó:1.20" when the internal multiplier is not 1.
CString MultiplierNote(double multiplier);

// A field of the equipment and computer rows of a site sheet's second page (pieces, name, year and
// the row's figures); no value for any other field.
std::optional<CString> SiteSheetRowText(const CTelephely& site, int field);
