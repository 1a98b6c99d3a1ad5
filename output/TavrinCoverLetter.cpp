// Field texts of the cover sheet's pages: the cover letter and the winery clause.
#include "document/CFedlap.h"
#include "document/CTavrin.h"
#include "output/FieldTextFormats.h"

// Maps a cover-sheet field number to its text; any field not listed gives an empty text.
CString CTavrin::GetCoverLetterFieldText(int field) const {
    switch (field) {
    case 1: return PartyName;
    // Without an offer number the field stays empty instead of showing a formatted empty number.
    case 2: return TextIf(!OfferNumber.IsEmpty(), FormatOfferNumber());
    case 3: return BrokerName;
    case 4: return SalutationName;
    case 5:
        // With no salutation name only the bare greeting word is printed; otherwise the name is
        // followed by the text for the chosen title.
        return SalutationName.IsEmpty() ? CString("Tisztelt ")
                                        : "Tisztelt " + SalutationName + GetSalutationText(SalutationTitle);
    case 6: return FormatTodayCompact();
    case 7: return AddresseeFax;
    case 8: return g_CoverSheetSettings.Clerk;
    case 9: return g_CoverSheetSettings.Phone;
    case 10: return g_CoverSheetSettings.Fax;
    case 11: return g_CoverSheetSettings.Email;
    case 12: return AddresseeName;
    default: return {};
    }
}

// Variant 2 names the premium calculation and any other variant names the offer; only field 1 has
// a text.
CString CTavrin::GetWineryClauseFieldText(int field, int variant) const {
    if (field != 1) return {};
    const CString number = TextIf(!OfferNumber.IsEmpty(), FormatOfferNumber());
    return (variant == 2 ? "Kiegészítő záradék borászatoknak\naz " + number + " sorszámú díjkalkulációhoz"
                         : "Kiegészítő záradék borászatoknak\naz " + number + " sorszámú ajánlathoz");
}
