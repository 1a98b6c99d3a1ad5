// Field texts of the clause sheet and its continuation: the heading names the offer (or, on the
// cover sheet, the premium calculation) and, when the clauses run over, the sheet's number. The
// clause box itself is filled by the renderer.
#include "document/CTavrin.h"
#include "document/CZaradekAjanlat.h"
#include "document/MoneyText.h"

namespace {

constexpr int kCoverSheetDocument = 2;

}  // namespace

// Every sheet prints the clauses of the whole offer, whatever its site.
CString CTavrin::GetClauseSheetFieldText(int field, int documentKind, int sheet, int /*site*/) const {
    if (field != 1) return {};
    CString heading = "Záradékok az ";
    if (!OfferNumber.IsEmpty()) heading += FormatOfferNumber();
    heading += documentKind == kCoverSheetDocument ? " sorszámú díjkalkulációhoz" : " sorszámú ajánlathoz";
    if (g_ClauseTexts.IsMultiPart()) heading += " (" + IntToString(sheet) + "):";
    return heading;
}
