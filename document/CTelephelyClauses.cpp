// The site's clause choices: their place in the site block, the printed clause text built from
// them and the underinsurance test they take part in.
#include <array>

#include "document/CKiterjesztett.h"
#include "document/CTavrin.h"
#include "document/CTelephely.h"
#include "document/FlagSet.h"
#include "document/MoneyText.h"
#include "document/RecordProtocol.h"
#include "engine/PageValues.h"

// ---- Offer file ----

// Files from version 5 on carry the clause record. Older files kept the site's clauses as one
// free text, which becomes the free-text clause.
void CTelephely::ExchangeClauses(CArchive& ar) {
    if (record::Carries(ar, 5)) {
        record::Exchange(ar, Clauses);
        return;
    }
    Clauses.ForeignBuildingClause = Clauses.OutdoorItemsClause = Clauses.ColdStoreClause = 0;
    Clauses.FreeTextClause = 0;
    for (CString* text : {&Clauses.ForeignBuildingCosts, &Clauses.OutdoorItemsGroup, &Clauses.OutdoorItemsAmount,
                          &Clauses.ReservedClauseText, &Clauses.FreeText})
        text->Empty();
    if (ClauseText.IsEmpty()) return;
    Clauses.FreeText = ClauseText;
    Clauses.FreeTextClause = 1;
}

// ---- Printed clause text ----

// An amount typed as digits, grouped for print; an empty text stays empty.
static CString AmountText(const CString& digits) {
    CString text;
    if (!digits.IsEmpty()) SetAmountText(text, ParseInt(digits));
    return text;
}

// A clause of the string table with "%1" replaced by the text the user gave.
static CString StringTableClause(UINT id, const CString& fill = CString()) {
    CString text;
    text.LoadString(id);
    text.Replace("%1", fill);
    return text;
}

// The clauses whose sentence stands in the string table, in their printed order.
struct StringTableClauseRow {
    int CZaradek::*Flag;
    UINT StringId;
    CString CZaradek::*Fill;  // replaces "%1"; null when the sentence has no blank
};
static const std::array<StringTableClauseRow, 12> kStringTableClauses = {{
    {&CZaradek::LightningClause, 667, nullptr},
    {&CZaradek::ColdStoreClause, 673, nullptr},
    {&CZaradek::FloodExclusionClause, 679, nullptr},
    {&CZaradek::UnfinishedBuildingClause, 657, nullptr},
    {&CZaradek::UnderinsuranceClause, 663, nullptr},
    {&CZaradek::SecurityClause, 674, &CZaradek::SecurityLevelText},
    {&CZaradek::RobberyClause, 675, &CZaradek::RobberyLimitText},
    {&CZaradek::WorksOfArtClause, 676, nullptr},
    {&CZaradek::StormHailClause, 672, &CZaradek::StormHailLimitText},
    {&CZaradek::InsufficientSecurityClause, 680, nullptr},
    {&CZaradek::UsedVehiclesClause, 681, nullptr},
    {&CZaradek::HighValueItemsClause, 682, nullptr},
}};

void CTelephely::BuildSiteClauseText() {
    ClauseText.Empty();
    auto append = [this](const CString& block) {
        if (!ClauseText.IsEmpty()) ClauseText += "\n\n";
        ClauseText += block;
    };
    const CZaradek& c = Clauses;
    if (c.ForeignBuildingClause)
        append("Az épület idegen tulajdon, a biztosítási összeg megfelel a saját beruházásoknak, tartalmazza a(z) " +
               c.ForeignBuildingCosts + " költségeit.");
    if (c.OutdoorItemsClause)
        append("A " + c.OutdoorItemsGroup + " vagyontárgyak között szabadban tárolt vagyontárgyak is biztosítottak " +
               AmountText(c.OutdoorItemsAmount) + " eFt értékben.");
    if (c.FreeTextClause) append(c.FreeText);
    if (c.TermsDeviationClause)
        append("Vállalkozói vagyonbiztosítások általános feltétele " + c.TermsDeviationPoint +
               " pontjától eltérően biztosítottak a " + c.TermsDeviationGroup + " vagyontárgy-csoportban feladott " +
               c.TermsDeviationItems + " is.");
    if (c.PrescriptionsClause)
        append("A mellékköltségek fent meghatározott biztosítási összege tartalmazza " +
               AmountText(c.PrescriptionsAmount) +
               " eFt értékben első kockázatra a vények, receptek biztosítási összegét.");
    for (const StringTableClauseRow& row : kStringTableClauses)
        if (c.*row.Flag) append(StringTableClause(row.StringId, row.Fill ? c.*row.Fill : CString()));
}

// ---- Underinsurance ----

// The offer-level underinsurance clause of the offer header.
static constexpr int kOfferUnderinsuranceClauseBit = 5;
// Below this building sum per square metre of floor area (forints) a building may be underinsured.
static constexpr double kLowestSumPerSquareMetre = 100'000.0;

// The test shared by a site and its further buildings; the sum in thousand forints, computed in
// floating point so that no product overflows.
static int IsSumPossiblyLow(ULONGLONG buildingSumEft, int floorArea, const CZaradek& clauses) {
    if (IsBitSet(HeaderOf(g_Offer).ClauseFlags, kOfferUnderinsuranceClauseBit)) return 0;
    if (floorArea == 0 || buildingSumEft == 0) return 0;
    if (clauses.UnderinsuranceClause || clauses.ForeignBuildingClause) return 0;
    return static_cast<double>(buildingSumEft) * 1000.0 / floorArea < kLowestSumPerSquareMetre ? 1 : 0;
}

int CTelephely::IsPossiblyUnderinsured() const {
    return IsSumPossiblyLow(GetBuildingSum(), Building.FloorArea, Clauses);
}

int CKiterjesztett::IsPossiblyUnderinsured(const CTelephely& site) const {
    const LONGLONG sum = CTavrin::ApplyValueProvision(BuildingOwn, BuildingForeign, site.BuildingProvision);
    return IsSumPossiblyLow(static_cast<ULONGLONG>(sum), Building.FloorArea, site.Clauses);
}
