/*
 * Holds the rule tables of the sixteen SME clauses and the lookups over them. g_SmeClauseInfoTable
 * gives each clause's report title and condition text, g_SmeClauseActivityTable gives for each
 * listed activity code the clauses it allows, and kConditions tests whether an offer meets each
 * clause's condition. All three are indexed by clause number, so their orders must agree.
 * FindActivityClauseRow returns a row plus one, so 0 means no row, while GetActivityClauseFlag
 * takes the zero-based row, one less than that result.
 */
#include "document/CZaradekKKV.h"

#include "document/ActivityTable.h"
#include "document/CTavrin.h"
#include "document/TableAt.h"

// Entry i belongs to clause i, the same index that the matrix flags and kConditions use.
const std::array<SmeClauseInfo, kSmeRuledClauseCount> g_SmeClauseInfoTable = {{
    {"ÜVEG ZÁRADÉK", "Ha kötött első kockázati üvegbiztosítást"},
    {"VANDALIZMUS ZÁRADÉK", "Ha van alapfedezete vagy alap és betöréses lopás modulja"},
    {"SZOFTVEREK BIZTOSÍTÁSÁNAK ZÁRADÉKA", "Számítógépbizt. esetén"},
    {"ELFOLYT VÍZ ZÁRADÉK", "Bizt. összeg fel kell legyen adva épületekre+kibővített fedezet"},
    {"KÉSZLET KIOLVADÁS ZÁRADÉK", "Rendelkezzen ELBER fedezettel"},
    {"KIRAKATSZEKRÉNY ZÁRADÉK", "Bizt. összeg fel kell legyen adva épületekre, és vagy készletre"},
    {"ÜGYFELEK, VENDÉGEK VAGYONTÁRGYAINAK BIZTOSÍTÁSI ZÁRADÉKA", "Bizt. összeg fel kell legyen adva gépekre, készletre"},
    {"SZABADBAN TÁROLT VAGYONTÁRGYAK záradéka", "Alap és kibővített fedezetben feladott gép, berendezés és/vagy készlet"},
    {"MELLÉKKÖLTSÉGEK ZÁRADÉKA", "Bizt. összeg fel kell legyen adva mellékköltségekre"},
    {"ÉPÜLETGÉPÉSZET ELSŐ KOCKÁZATRA, BETÖRÉSES LOPÁSRA", "Bizt. összeg fel kell legyen adva épületekre"},
    {"LAPTOPOK SZÁLLÍTÁSÁNAK ZÁRADÉKA", "Számítógépbizt. Esetén"},
    {"GYÓGYSZERTÁRAK TERMÉKFELELŐSSÉGÉNEK ZÁRADÉKA",
     "Termék / szolgáltatói felelősségbiztosítási fedezettel rendelkeznie kell"},
    {"VÉNYEK, RECEPTEK BIZTOSÍTÁSI ZÁRADÉKA", "Mellékköltség bizt. összeg feladása szükséges"},
    {"VENDÉGLÁTÁSI ZÁRADÉK", "Termék / szolgáltatói felelősségbiztosítási fedezettel rendelkeznie kell"},
    {"ÉTELMÉRGEZÉSI ZÁRADÉK", "Termék / szolgáltatói felelősségbiztosítási fedezettel rendelkeznie kell"},
    {"HAJFESTÉSI ZÁRADÉK", "Termék / szolgáltatói felelősségbiztosítási fedezettel rendelkeznie kell"},
}};

// A matrix row's flags written as sixteen "0"/"1" characters, clause 0 first.
static consteval std::array<BYTE, kSmeRuledClauseCount> Allowed(const char (&flags)[kSmeRuledClauseCount + 1]) {
    // Allowed is consteval, so each row is built at compile time. The parameter binds only to a
    // literal of exactly sixteen characters, and any character but '1' gives 0.
    std::array<BYTE, kSmeRuledClauseCount> allowed{};
    for (int i = 0; i < kSmeRuledClauseCount; ++i) allowed[static_cast<size_t>(i)] = flags[i] == '1' ? 1 : 0;
    return allowed;
}

//                           clause: 0123456789012345
static constexpr auto kGroceries = Allowed("1111100011100010");
static constexpr auto kBakeries = Allowed("1111100011100110");
static constexpr auto kHospitality = Allowed("1111101111100110");
static constexpr auto kHairdressers = Allowed("1111000011100001");
static constexpr auto kPharmacies = Allowed("1111100011111000");
static constexpr auto kClothingAndShoppingCentres = Allowed("1111010011100000");

// Codes are compared as text with the result of GetActivityCode, and the first matching entry
// wins.
const std::array<SmeClauseActivityRow, 22> g_SmeClauseActivityTable = {{
    {"5211", kGroceries},    {"5221", kGroceries},    {"5222", kGroceries},    {"5223", kGroceries},
    {"5225", kGroceries},    {"5227", kGroceries},    {"5224", kBakeries},     {"5510", kHospitality},
    {"5521", kHospitality},  {"5522", kHospitality},  {"5523", kHospitality},  {"5530", kHospitality},
    {"5540", kHospitality},  {"5551", kHospitality},  {"5552", kHospitality},  {"9302", kHairdressers},
    {"5231", kPharmacies},   {"5232", kPharmacies},   {"5241", kClothingAndShoppingCentres},     {"5242", kClothingAndShoppingCentres},
    {"5243", kClothingAndShoppingCentres},     {"5200", kClothingAndShoppingCentres},
}};

CString CZaradekKKV::GetClauseTitle(int clause) { return TableAt(g_SmeClauseInfoTable, clause).Title; }

CString CZaradekKKV::GetConditionText(int clause) { return TableAt(g_SmeClauseInfoTable, clause).Condition; }

int CZaradekKKV::GetActivityClauseFlag(int row, int clause) {
    return TableAt(TableAt(g_SmeClauseActivityTable, row).Allowed, clause);
}

int CZaradekKKV::FindActivityClauseRow(int activity) {
    const CString code = GetActivityCode(activity);
    // An activity without a code matches no row.
    if (code.IsEmpty()) return 0;
    for (size_t row = 0; row < g_SmeClauseActivityTable.size(); ++row)
        if (code == g_SmeClauseActivityTable[row].ActivityCode) return static_cast<int>(row) + 1;
    return 0;
}

// ---- Binding conditions ----

namespace {

bool IsPharmacy(const CTelephely& site) {
    const CString code = GetActivityCode(site.ActivityIndex);
    // These are the two pharmacy codes of the matrix; clauses 11 and 12 test for them.
    return code == "5231" || code == "5232";
}

template <class Test>
bool AnySite(const CTavrin& offer, Test test) {
    // Only the first SitesInUse slots are tested, and the walk stops at the first site that
    // passes.
    for (int index = 0; index < offer.SitesInUse(); ++index)
        if (test(offer.Sites[static_cast<size_t>(index)])) return true;
    return false;
}

// Sums of a site as the conditions read them: own and foreign, without value provision.
LONGLONG Buildings(const CTelephely& s) { return LONGLONG{s.BuildingOwn} + s.BuildingForeign; }
// Like Buildings, each sum is own plus foreign in 64 bits without value provision, so a site with
// only foreign machinery still has machinery for the conditions.
LONGLONG Machinery(const CTelephely& s) { return LONGLONG{s.MachineryOwn} + s.MachineryForeign; }
LONGLONG Stock(const CTelephely& s) { return LONGLONG{s.StockOwn} + s.StockForeign; }

bool HasProductPremium(const CTavrin& offer) { return offer.GetEffectiveProductPremium() != 0; }

using ConditionTest = bool (*)(const CTavrin&);

// Whether the offer meets each clause's condition, by clause.
const std::array<ConditionTest, kSmeRuledClauseCount> kConditions = {
    [](const CTavrin& o) { return o.Header.GlassCoverKind != 0; },
    [](const CTavrin& o) {
        // kConditions[i] is the test of clause i. Clause 1 needs some site with a property or a
        // burglary premium.
        return AnySite(o, [](const CTelephely& s) { return s.GetPropertyPremium() || s.GetBurglaryPremium(); });
    },
    [](const CTavrin& o) { return AnySite(o, [](const CTelephely& s) { return s.GetComputerPremium() != 0; }); },
    [](const CTavrin& o) {
        // Clause 3 needs extended cover and a building sum on the same site.
        return AnySite(o, [](const CTelephely& s) { return s.GetExtendedCoverPremium() && Buildings(s); });
    },
    [](const CTavrin& o) { return AnySite(o, [](const CTelephely& s) { return s.GetElectricalPremium() != 0; }); },
    [](const CTavrin& o) {
        // Clauses 5 to 7 each need a property premium together with the named sums on one site,
        // and clause 5 accepts either buildings or stock.
        return AnySite(o, [](const CTelephely& s) { return s.GetPropertyPremium() && (Buildings(s) || Stock(s)); });
    },
    [](const CTavrin& o) {
        return AnySite(o, [](const CTelephely& s) { return s.GetPropertyPremium() && Machinery(s); });
    },
    [](const CTavrin& o) {
        return AnySite(o, [](const CTelephely& s) { return s.GetPropertyPremium() && (Machinery(s) || Stock(s)); });
    },
    // The additional-costs clause has always been granted without a test.
    [](const CTavrin&) { return true; },
    [](const CTavrin& o) {
        return AnySite(o, [](const CTelephely& s) { return s.GetPropertyPremium() && Buildings(s); });
    },
    [](const CTavrin& o) {
        // Clause 10 needs both computer premiums on one site.
        return AnySite(o, [](const CTelephely& s) { return s.GetComputerPremium() && s.GetComputerExtraPremium(); });
    },
    [](const CTavrin& o) { return HasProductPremium(o) || !AnySite(o, IsPharmacy); },
    [](const CTavrin& o) {
        // Clause 11, above, is met by a product premium or by an offer without a pharmacy site.
        // Clause 12 needs a pharmacy site with additional costs.
        return AnySite(o, [](const CTelephely& s) { return IsPharmacy(s) && s.AdditionalCosts != 0; });
    },
    HasProductPremium,
    HasProductPremium,
    HasProductPremium,
};

}  // namespace

int CZaradekKKV::IsConditionUnmet(const CTavrin& offer, int clause) {
    // A clause outside the table gets the null test and, like a clause without a test, reports 0.
    // The test of clause 8 always passes, so it reports 0 too.
    const ConditionTest isMet = TableAt(kConditions, clause, ConditionTest{nullptr});
    return isMet && !isMet(offer) ? 1 : 0;
}
