/*
 * Holds the table of the 17 SME clauses and the flag record that selects them. Flag i picks row i,
 * whose string id gives the clause text, whose group gives the sheet and whose title gives the
 * name. The record helpers copy, compare and exchange the record. Three flags are set from the
 * offer's sites rather than by the user.
 */
#include "document/CKKVZaradek.h"

#include <algorithm>

#include "document/CTavrin.h"
#include "document/RecordProtocol.h"

// Rows stand in flag order, not string-id order (700 is seventh, 701 last), so a new row must go
// at its flag's index.
const std::array<SmeClauseRow, kSmeClauseCount> g_SmeClauseTable = {{
    {685, 10, "ÜVEG ZÁRADÉK"},
    {686, 10, "VANDALIZMUS ZÁRADÉK"},
    {691, 10, "SZOFTVEREK BIZTOSÍTÁSÁNAK ZÁRADÉKA"},
    {692, 10, "ELFOLYT VÍZ ZÁRADÉK"},
    {693, 10, "KÉSZLET KIOLVADÁS ZÁRADÉK"},
    {694, 10, "KIRAKATSZEKRÉNY ZÁRADÉK"},
    {700, 10, "ÜGYFELEK, VENDÉGEK VAGYONTÁRGYAINAK BIZTOSÍTÁSI ZÁRADÉKA"},
    {687, 11, "SZABADBAN TÁROLT VAGYONTÁRGYAK ZÁRADÉKA"},
    {688, 11, "MELLÉKKÖLTSÉGEK ZÁRADÉKA"},
    {689, 11, "ÉPÜLETGÉPÉSZET ELSŐ KOCKÁZATRA, BETÖRÉSES LOPÁSRA"},
    {690, 11, "LAPTOPOK SZÁLLÍTÁSÁNAK ZÁRADÉK"},
    {695, 11, "GYÓGYSZERTÁRAK TERMÉKFELELŐSSÉGÉNEK ZÁRADÉKA"},
    {696, 11, "VÉNYEK, RECEPTEK BIZTOSÍTÁSI ZÁRADÉKA"},
    {697, 11, "VENDÉGLÁTÁSI ZÁRADÉK"},
    {698, 11, "ÉTELMÉRGEZÉSI ZÁRADÉK"},
    {699, 11, "HAJFESTÉSI ZÁRADÉK"},
    {701, 11, "BEVÁSÁRLÓ KÖZPONTOK ZÁRADÉKA"},
}};

// Files of versions 53 to 55 hold the flags before the shopping-centre clause was added.
static constexpr int kFlagsBeforeVersion56 = 16;

CKKVZaradek& CKKVZaradek::CopyFrom(const CKKVZaradek& other) {
    *this = other;
    return *this;
}

int CKKVZaradek::CountDifferences(const CKKVZaradek& other) const {
    return record::CountDifferences(*this, other, &CKKVZaradek::OutdoorItemsAmount, &CKKVZaradek::OutdoorItemsGroup,
                                    &CKKVZaradek::Flags);
}

void CKKVZaradek::Reset() { *this = CKKVZaradek(); }

void CKKVZaradek::Serialize(CArchive& ar) {
    // When the archive does not carry version 56, only 16 flags are exchanged and flag 16
    // (shopping centres) is left as it was.
    const int stored = record::Carries(ar, 56) ? kSmeClauseCount : kFlagsBeforeVersion56;
    for (int i = 0; i < stored; ++i) record::Exchange(ar, Flags[i]);
    // The outdoor-items texts follow the flags, group before amount.
    record::ExchangeAll(ar, OutdoorItemsGroup, OutdoorItemsAmount);
}

CString CKKVZaradek::GetClauseName(int row) { return g_SmeClauseTable[row].Title; }

CString CKKVZaradek::GetClauseText(int row) {
    CString text;
    text.LoadString(g_SmeClauseTable[row].StringId);
    return text;
}

bool CKKVZaradek::IsGroup10Clause(int row) { return g_SmeClauseTable[row].Group == 10; }

bool CKKVZaradek::IsGroup11Clause(int row) { return g_SmeClauseTable[row].Group == 11; }

void CKKVZaradek::FollowSites(const CTavrin& offer) {
    // Any non-zero answer from the offer becomes 1.
    Flags[kLaptopFlag] = offer.HasComputerRowOption() != 0 ? 1 : 0;
    Flags[kPrescriptionFlag] = offer.HasActivity5231Or5232() != 0 ? 1 : 0;
    Flags[kShoppingCentreFlag] = offer.HasActivity5200() != 0 ? 1 : 0;
}

bool CKKVZaradek::HasAnyClause() {
    // This reads the global offer and writes flag 16 before the test, so the answer follows the
    // sites' current activities even if FollowSites has not run.
    Flags[kShoppingCentreFlag] = g_Offer.HasActivity5200() != 0 ? 1 : 0;
    return std::ranges::any_of(Flags, [](int flag) { return flag != 0; });
}
