// Field texts of the contracting party's declarations.
#include "document/CTavrin.h"
#include "output/FieldTextFormats.h"

// The two consent boxes are marked independently, so both or neither can show "X".
CString CTavrin::GetDeclarationFieldText(int field) const {
    switch (field) {
    case 500: return FormatOfferNumber();
    case 501: return TextIf(AdvertisingConsentYes, "X");
    case 502: return TextIf(AdvertisingConsentNo, "X");
    // Printed only when the sites' data-backup premiums add up to something other than 0.
    case 503: return TextIf(SumSiteDataBackupPremiums() != 0, "Adatmentés assistance biztosítás feltétele");
    default: return {};
    }
}

// Any field other than 1 stays empty.
CString CTavrin::GetOfferNumberFieldText(int field) const { return TextIf(field == 1, FormatOfferNumber()); }
