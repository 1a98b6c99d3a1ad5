// The missing-data report shown before an offer is printed: the mandatory data the offer lacks
// (offer level, then site by site), the recommended data, and the reminders of the large-risk
// questions and of the signatures. The report is built by appending texts; no text of the offer
// ever passes through a format.
#include <algorithm>
#include <span>
#include <vector>

#include "document/CTavrin.h"
#include "document/ProgramGlobals.h"
#include "document/TextHelpers.h"
#include "engine/PageValues.h"

namespace {

// Prepended only when there is at least one mandatory or recommended item; a report of reminders
// alone has no heading.
constexpr const char* kHeading = "\n\tAz ajánlat nyomtatásakor az alábbi adatok hiányoznak:";
constexpr const char* kMandatoryHeading = "\n\n\tKötelezően kitöltendő adatok:";
constexpr const char* kRecommendedHeading = "\n\n\tAjánlott, nem kötelező adatok:";
// Added when the offer is a large risk or any activity or other flag bit is set.
constexpr const char* kLargeRiskReminder =
    "\n\n\tKérjük, ne felejtsék el megjelölni a válaszokat a nagykockázatra vonatkozó kérdéseknél\n"
    "(Záradékok, megállapodások mező)!";
// Added to every report, whatever else it holds.
constexpr const char* kSignatureReminder =
    "\n\n\tKérjük, ne felejtsék el kitölteni az aláírás dátumát, valamint aláírni a részletező(ke)t,\n"
    "az ajánlatot és a nyilatkozatot a megfelelő helyeken (szerződő és biztosításközvetítő egyaránt)!";
// Lines each reminder takes in the printed list, and the heading's.
constexpr int kReminderLines = 4;
// One heading line is counted for each heading actually placed in the report.
constexpr int kHeadingLines = 1;
// An offer-level item takes two lines: the empty line before it and its own.
constexpr int kOfferItemLines = 2;
// A site's heading, when its items are only counted.
constexpr int kSiteHeadingLines = 2;

// A construction year counts as wrong below this value or after g_CurrentYear, so an unfilled year
// of 0 is reported as well.
constexpr int kEarliestConstructionYear = 1000;

bool Blank(const CString& text) { return IsBlankText(text) != 0; }
// Any status other than valid counts as not set, whether null or invalid.
bool NotSet(const COleDateTime& date) { return date.GetStatus() != COleDateTime::valid; }
bool NeitherTicked(int yes, int no) { return yes == 0 && no == 0; }

CString Number(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

// ---- Offer level ----

struct OfferItem {
    // Captureless lambdas convert to this plain function pointer, which lets the item tables be
    // static arrays.
    bool (*missing)(const CTavrin&);
    const char* text;
};

// Three claim rows of nature, amount and date: all empty, or one partly filled.
bool ClaimsIncomplete(const CTavrin& o) {
    // Each row counts from 0 to 3 missing parts, covering nature, amount and date.
    const int parts[] = {CTavrin::CountMissingTextParts(o.ClaimNature1, o.ClaimAmount1, o.ClaimDate1.GetStatus()),
                         CTavrin::CountMissingTextParts(o.ClaimNature2, o.ClaimAmount2, o.ClaimDate2.GetStatus()),
                         CTavrin::CountMissingTextParts(o.ClaimNature3, o.ClaimAmount3, o.ClaimDate3.GetStatus())};
    int sum = 0;
    bool partly = false;
    for (int missing : parts) sum += missing, partly = partly || missing == 1 || missing == 2;
    // A total of 9 means all three rows are empty, and a count of 1 or 2 means a row is partly
    // filled. For example, missing {0,3,3} passes, while {3,3,3} and {0,1,3} do not.
    return sum == 9 || partly;
}

// Two rows of insurer, policy number, reason of its end and expiry: both empty, or one partly filled.
bool PreviousInsuranceIncomplete(const CTavrin& o) {
    // Each row counts from 0 to 4 missing parts. A total of 8 means both rows are empty, and 1 to
    // 3 means a row is partly filled; a row with 0 or 4 missing is acceptable.
    const int parts[] = {CTavrin::CountMissingTwoTextParts(o.PreviousInsurer1, o.PreviousPolicyNumber1,
                                                           o.PreviousEndReason1, o.PreviousExpiry1.GetStatus()),
                         CTavrin::CountMissingTwoTextParts(o.PreviousInsurer2, o.PreviousPolicyNumber2,
                                                           o.PreviousEndReason2, o.PreviousExpiry2.GetStatus())};
    return parts[0] + parts[1] == 8 || (parts[0] >= 1 && parts[0] <= 3) || (parts[1] >= 1 && parts[1] <= 3);
}

bool VehicleIncomplete(int value, const CString& plate, const CString& name) {
    // A vehicle is checked only when its transit value is nonzero; then a blank plate or a blank
    // name reports it.
    return value != 0 && (Blank(plate) || Blank(name));
}

// Every item about the insured is asked only when an insured name is filled in.
bool HasInsured(const CTavrin& o) { return !Blank(o.InsuredName); }
bool HasLoan(const CTavrin& o) { return o.HasLoanBeneficiary != 0; }

// The risk discount choice whose 20% discount needs the attached risk assessment sheet.
constexpr int kRiskDiscount20Percent = 4;

// Items are listed in the report in this order. The previous-insurance question is asked only when
// ContractKind is 0, while its details are checked whenever previous insurance is ticked.
const OfferItem kMandatoryItems[] = {
    {[](const CTavrin& o) { return o.CoverStartKnown == 0; },
     "\tHiányzik a kockázatviselés kezdete! (lásd Ajánlat űrlap)"},
    {[](const CTavrin& o) { return Blank(o.OrgUnitName); },
     "\tNem adta meg a szervezeti egység nevét! (lásd Általános űrlap)"},
    {[](const CTavrin& o) { return Blank(o.BrokerCode); },
     "\tNem adta meg a biztosításközvetítő kódját! (lásd Általános űrlap)"},
    {[](const CTavrin& o) { return Blank(o.OfferNumber) || Blank(o.OfferCheckDigit); },
     "\tHiányos az ajánlatszám! (lásd Általános űrlap)"},
    {[](const CTavrin& o) { return Blank(o.PartyTaxNumber) || Blank(o.PartyTaxNumber2) || Blank(o.PartyTaxNumber3); },
     "\tNem adta meg (esetleg hiányos) a szerződő adószáma! (lásd Általános űrlap)"},
    {[](const CTavrin& o) { return NeitherTicked(o.PartyVatEntitled, o.PartyVatNotEntitled); },
     "\tNem jelölte a szerződő ÁFA visszatérítésre vonatkozó jogosultságot!"},
    {[](const CTavrin& o) { return NeitherTicked(o.AdvertisingConsentYes, o.AdvertisingConsentNo); },
     "\tNem jelölte, hogy a szerződő hozzájárul-e a reklámanyagok küldéséhez!"},
    {[](const CTavrin& o) { return NeitherTicked(o.HadPreviousClaims, o.NoPreviousClaims); },
     "\tNem jelölte, hogy volt-e korábban káresemény!"},
    {[](const CTavrin& o) { return o.HadPreviousClaims != 0 && ClaimsIncomplete(o); },
     "\tHiányosak a korábbi károkra vonatkozó adatok!"},
    {[](const CTavrin& o) { return NeitherTicked(o.HadPreviousInsurance, o.NoPreviousInsurance) && o.ContractKind == 0; },
     "\tNem jelölte, hogy volt-e korábban biztosítása!"},
    {[](const CTavrin& o) { return o.HadPreviousInsurance != 0 && PreviousInsuranceIncomplete(o); },
     "\tHiányosak a biztosítási előzményekre vonatkozó adatok!"},
    {[](const CTavrin& o) { return HasInsured(o) && NeitherTicked(o.InsuredVatEntitled, o.InsuredVatNotEntitled); },
     "\tNem jelölte a biztosított ÁFA visszatérítésre vonatkozó jogosultságot!"},
    {[](const CTavrin& o) { return HasInsured(o) && Blank(o.InsuredTown); },
     "\tNem adta meg vagy hiányos a biztosított lakcíme (város)!"},
    {[](const CTavrin& o) { return HasInsured(o) && Blank(o.InsuredStreet); },
     "\tNem adta meg vagy hiányos a biztosított lakcíme (utca)!"},
    {[](const CTavrin& o) {
         // Any one of the three parts of the tax number being blank is enough.
         return HasInsured(o) && (Blank(o.InsuredTaxNumber) || Blank(o.InsuredTaxNumber2) || Blank(o.InsuredTaxNumber3));
     },
     "\tNem adta meg (esetleg hiányos) a biztosított adószáma!"},
    {[](const CTavrin& o) { return HeaderOf(o).RiskDiscountChoice == kRiskDiscount20Percent; },
     "\tA 20% kockázati engedmény miatt az ajánlathoz mellékelni kell a kitöltött kockázatelbíráló adatlapot is!"},
    {[](const CTavrin& o) {
         return VehicleIncomplete(HeaderOf(o).TransitValue1, HeaderOf(o).TransitVehiclePlate1, HeaderOf(o).TransitVehicleName1);
     },
     "\tHiányosak a szállítóeszközre vonatkozó adatok! (lásd Ajánlat űrlap; 1. szállítóeszköz)"},
    {[](const CTavrin& o) {
         return VehicleIncomplete(HeaderOf(o).TransitValue2, HeaderOf(o).TransitVehiclePlate2, HeaderOf(o).TransitVehicleName2);
     },
     "\tHiányosak a szállítóeszközre vonatkozó adatok! (lásd Ajánlat űrlap; 2. szállítóeszköz)"},
    {[](const CTavrin& o) {
         return VehicleIncomplete(HeaderOf(o).TransitValue3, HeaderOf(o).TransitVehiclePlate3, HeaderOf(o).TransitVehicleName3);
     },
     "\tHiányosak a szállítóeszközre vonatkozó adatok! (lásd Ajánlat űrlap; 3. szállítóeszköz)"},
    {[](const CTavrin& o) { return HeaderOf(o).LoyaltyDiscountChoice != 0 && Blank(o.LoyaltyPolicyNumber); },
     "\tHiányzik a hűségengedményhez tartozó kötvényszám! (lásd Ajánlat űrlap)"},
    {[](const CTavrin& o) { return NeitherTicked(o.HasLoanBeneficiary, o.NoLoanBeneficiary); },
     "\tNem jelölte van-e hitelfedezeti kedvezményezett!"},
    {[](const CTavrin& o) { return HasLoan(o) && Blank(o.LenderName); },
     "\tHiányzik a hitelfedezeti kedvezményezett neve!"},
    {[](const CTavrin& o) { return HasLoan(o) && o.LoanAmount == 0; }, "\tHiányzik a hitel összege!"},
    {[](const CTavrin& o) { return HasLoan(o) && Blank(o.LenderAddress); },
     "\tHiányzik a hitelfedezeti kedvezményezett címe!"},
    {[](const CTavrin& o) { return HasLoan(o) && Blank(o.LoanContractNumber); },
     "\tHiányzik a hitelszerződés száma (azonosítója)!"},
    {[](const CTavrin& o) { return HasLoan(o) && (Blank(o.LenderAccount1) || Blank(o.LenderAccount2)); },
     "\tHiányzik a hitelnyújtó számlaszáma!"},
    {[](const CTavrin& o) { return HasLoan(o) && NotSet(o.LoanStartDate); }, "\tHiányzik a hitelszerződés kezdete!"},
    {[](const CTavrin& o) { return HasLoan(o) && NotSet(o.LoanEndDate); }, "\tHiányzik a hitelszerződés lejárata!"},
};

// Shared by the e-mail and telephone checks of the acting person. When both are blank, the same
// text appears twice and counts as two items.
constexpr const char* kRepresentativePhoneText = "\tNem adta meg a szerződő nevében eljáró személy telefonszámát!";

// Each of these counts two lines, like the mandatory items, through CollectMissingRecommended.
const OfferItem kRecommendedItems[] = {
    {[](const CTavrin& o) { return Blank(o.PartyPhone); },
     "\tNem adta meg a szerződő telefonszámát! (lásd Általános űrlap)"},
    {[](const CTavrin& o) { return Blank(o.PartyEmail); },
     "\tNem adta meg a szerződő email címét! (lásd Általános űrlap)"},
    {[](const CTavrin& o) { return Blank(o.PartyBankName); },
     "\tNem adta meg a szerződő számlavezető pénzintézetének a nevét! (lásd Általános űrlap)"},
    {[](const CTavrin& o) { return Blank(o.PartyAccount1) || Blank(o.PartyAccount2); },
     "\tNem adta meg (esetleg hiányos) a szerződő számlaszáma! (lásd Általános űrlap)"},
    {[](const CTavrin& o) { return HasInsured(o) && Blank(o.InsuredPhone); }, "\tNem adta meg a biztosított telefonszámát!"},
    {[](const CTavrin& o) { return HasInsured(o) && Blank(o.InsuredBankName); },
     "\tNem adta meg a biztosított számlavezető pénzintézetét!"},
    {[](const CTavrin& o) { return HasInsured(o) && (Blank(o.InsuredAccount1) || Blank(o.InsuredAccount2)); },
     "\tNem adta meg (esetleg hiányos) a biztosított számlaszáma!"},
};

// Asked only when the acting person is named. There is no e-mail text of its own: a blank e-mail
// asks for the telephone number.
const OfferItem kRepresentativeItems[] = {
    {[](const CTavrin& o) { return Blank(o.RepresentativeEmail); }, kRepresentativePhoneText},
    {[](const CTavrin& o) { return Blank(o.RepresentativePhone); }, kRepresentativePhoneText},
    {[](const CTavrin& o) { return Blank(o.RepresentativeBirthPlace); },
     "\tNem adta meg a szerződő nevében eljáró személy születési helyét!"},
    {[](const CTavrin& o) { return o.RepresentativeBirthDate.GetStatus() == COleDateTime::null; },
     "\tNem adta meg a szerződő nevében eljáró személy születési dátumát!"},
    {[](const CTavrin& o) { return Blank(o.RepresentativePosition); },
     "\tNem adta meg a szerződő nevében eljáró személy beosztását!"},
};

// Appends each missing item after an empty line; the number of items.
int AppendOfferItems(const CTavrin& offer, std::span<const OfferItem> items, CString& text) {
    // Items are checked in the table's order, and each missing one adds its text and raises the
    // count by one.
    int count = 0;
    for (const OfferItem& item : items) {
        if (!item.missing(offer)) continue;
        text += "\n\n";
        text += item.text;
        ++count;
    }
    return count;
}

// ---- Sites ----

bool YearOutOfRange(int year) { return year < kEarliestConstructionYear || year > g_CurrentYear; }

// The items of one site, in the order they are listed.
class SiteItems {
public:
    // Fixed order of the site's items: activity description, then the buildings, then equipment
    // page rows, the equipment table, computer page rows and the computer table. The tables are
    // read only for a site with several buildings.
    explicit SiteItems(const CTelephely& site) : m_site(site) {
        if (Blank(site.ActivityDescription)) Add("\tHiányzik a tevékenység pontos megnevezése.");
        if (site.SeveralBuildings)
            CollectSeveralBuildings();
        else
            CollectSingleBuilding();
        CollectPageRows(site.EquipmentPiecesText, site.EquipmentYear, site.EquipmentName,
                        &CTelephely::GetElectricalRowPremium, kEquipmentRowTexts);
        if (site.SeveralBuildings) CollectTableRows(site.EquipmentTable, kEquipmentTableTexts);
        CollectPageRows(site.ComputerPiecesText, site.ComputerYear, site.ComputerName, &CTelephely::GetComputerRowPremium,
                        kComputerRowTexts);
        if (site.SeveralBuildings) CollectTableRows(site.ComputerTable, kComputerTableTexts);
    }

    const std::vector<CString>& Items() const { return m_items; }

private:
    // Texts of the pieces, year and name of a row of the site page, before " (<row>. sor)".
    struct RowTexts {
        // Fields are in the order their items are added for a page row.
        const char* pieces;
        const char* year;
        const char* name;
    };
    static constexpr RowTexts kEquipmentRowTexts{"\tHiányzik az elektromos berendezések darabszáma",
                                                 "\tHiányzik az elektromos berendezések gyártási éve",
                                                 "\tHiányzik az elektromos berendezések megnevezése"};
    static constexpr RowTexts kComputerRowTexts{"\tHiányzik a számítógépek darabszáma",
                                                "\tHiányzik a számítógép gyártási éve",
                                                "\tHiányzik a számítógép megnevezése"};
    // Texts of the year, name and pieces of a table row, before the building's number.
    struct TableTexts {
        // Fields are in the order of the three table passes, which differs from the page row
        // order.
        const char* year;
        const char* name;
        const char* pieces;
    };
    // Each text ends with an opening parenthesis and a label. CollectTableRows appends the
    // building number and the closing parenthesis.
    static constexpr TableTexts kEquipmentTableTexts{"\tHiányzik az elektromos berendezés gyártási éve (épület sora:",
                                                     "\tHiányzik az elektromos berendezés megnevezése (épület sora:",
                                                     "\tHiányzik az elektromos berendezés darabszáma (épület sora:"};
    static constexpr TableTexts kComputerTableTexts{"\tHiányzik a számítógép gyártási éve (épület azonosító:",
                                                    "\tHiányzik a számítógép megnevezése (épület azonosító:",
                                                    "\tHiányzik a számítógép darabszáma (épület azonosító:"};

    void Add(const CString& item) { m_items.push_back(item); }

    // An item of further building number (1-based) on the building list.
    void AddForBuilding(const char* text, int number) {
        // The number is the 1-based position on the list of listed buildings.
        Add(CString(text) + "(lásd \"Több épület\" " + Number(number) + ". sor)");
    }

    void CollectSingleBuilding() {
        const CEpuletjellemzok& building = m_site.Building;
        if (m_site.IsPossiblyUnderinsured()) Add("\tLehetséges, hogy a részletezőhöz tartozó épület alul van biztosítva!");
        if (YearOutOfRange(building.ConstructionYear))
            Add("\tHiányzik az épület építési éve, vagy nem megfelelő az adat.");
        if (building.FloorCount == 0) Add("\tHiányzik az épület szintjeinek száma.");
        if (building.StructureChoice == 0) Add("\tNem került megadásra az épületszerkezet.");
        // The floor area is asked only when the own and foreign building sums together are
        // nonzero; that sum is taken in LONGLONG. An area of 0 or 1 counts as not given.
        if (LONGLONG{m_site.BuildingOwn} + m_site.BuildingForeign != 0 &&
            (building.FloorArea == 0 || building.FloorArea == 1))
            Add("\tNem került megadásra az épület területe.");
    }

    void CollectSeveralBuildings() {
        // One pass per check, so items are grouped by check and then by building. For example,
        // buildings 1 and 2 both lacking the year and floor count give year 1, year 2, floors 1,
        // floors 2.
        const std::span<const CKiterjesztett> buildings = m_site.ListedBuildings();
        for (size_t b = 0; b < buildings.size(); ++b)
            if (buildings[b].IsPossiblyUnderinsured(m_site))
                AddForBuilding("\tLehetséges, hogy a részletezőhöz tartozó épület alul van biztosítva!", int(b) + 1);
        for (size_t b = 0; b < buildings.size(); ++b)
            if (YearOutOfRange(buildings[b].Building.ConstructionYear))
                AddForBuilding("\tHiányzik az épület építési éve, vagy nem megfelelő az adat.", int(b) + 1);
        for (size_t b = 0; b < buildings.size(); ++b)
            if (buildings[b].Building.FloorCount == 0)
                AddForBuilding("\tHiányzik az épület szintjeinek száma.", int(b) + 1);
        for (size_t b = 0; b < buildings.size(); ++b)
            if (buildings[b].Building.StructureChoice == 0)
                AddForBuilding("\tNem került megadásra az épületszerkezet.", int(b) + 1);
    }

    // The rows of the site page that carry a premium: pieces, year and name of each.
    template <std::size_t N>
    void CollectPageRows(const std::array<CString, N>& pieces, const std::array<CString, N>& years,
                         const std::array<CString, N>& names, ULONGLONG (CTelephely::*premium)(int) const,
                         const RowTexts& texts) {
        // Row numbers passed to the premium getter are 1-based, and a row without premium is
        // skipped entirely. For example, array index 2 is checked as row 3 and reported with " (3.
        // sor)".
        for (std::size_t row = 0; row < N; ++row) {
            if ((m_site.*premium)(int(row) + 1) == 0) continue;
            const CString suffix = " (" + Number(int(row) + 1) + ". sor)";
            if (Blank(pieces[row])) Add(texts.pieces + suffix);
            if (Blank(years[row])) Add(texts.year + suffix);
            if (Blank(names[row])) Add(texts.name + suffix);
        }
    }

    // Three passes over the further buildings, each over the table's rows of the building that
    // carry a sum: first the year, then the name, then the pieces.
    void CollectTableRows(const CEquipmentTable& table, const TableTexts& texts) {
        // Captureless lambdas again convert to function pointers; each pass pairs one test with
        // its text.
        const struct {
            bool (*missing)(const EquipmentRow&);
            const char* text;
        } passes[] = {
            {[](const EquipmentRow& row) { return row.Year == 0; }, texts.year},
            {[](const EquipmentRow& row) { return Blank(row.Name); }, texts.name},
            {[](const EquipmentRow& row) { return row.Pieces == 0; }, texts.pieces},
        };
        // The rows of a listed building that carry a sum, by building and, within one, as the table
        // holds them: one sort instead of a walk over the table for each building.
        const int buildingCount = int(m_site.ListedBuildings().size());
        // Rows with a zero sum, or a building number outside 1 to the number of listed buildings,
        // are left out of every pass.
        std::vector<const EquipmentRow*> rows;
        for (const EquipmentRow& row : table.Rows)
            if (row.SumInsured != 0 && row.BuildingNumber >= 1 && row.BuildingNumber <= buildingCount) rows.push_back(&row);
        // The sort is stable, so rows of the same building keep their table order. For example,
        // table rows for buildings 2, 1, 2 come out as 1, then 2 and 2 in their original order.
        std::ranges::stable_sort(rows, {}, &EquipmentRow::BuildingNumber);
        for (const auto& pass : passes)
            for (const EquipmentRow* row : rows)
                if (pass.missing(*row)) Add(pass.text + Number(row->BuildingNumber) + ")");
    }

    const CTelephely& m_site;
    std::vector<CString> m_items;
};

// The site number comes first, then the address name, postal code, town and street separated by
// single spaces.
CString SiteHeading(int number, const CCim& address) {
    return "\n\n" + Number(number) + ".\tRÉSZLETEZŐ (" + address.Name + " " + Number(address.PostalCode) + " " +
           address.Town + " " + address.Street + ")";
}

}  // namespace

// Returns 0 to 3: one each for blank text, a zero number and a date whose status is not valid.
int CTavrin::CountMissingTextParts(const CString& text, int number, COleDateTime::DateTimeStatus date) {
    return int(Blank(text)) + int(number == 0) + int(date != COleDateTime::valid);
}

// Returns 0 to 4, adding a blank first text to the three-part count.
int CTavrin::CountMissingTwoTextParts(const CString& first, const CString& second, int number,
                                      COleDateTime::DateTimeStatus date) {
    return int(Blank(first)) + CountMissingTextParts(second, number, date);
}

// Each offer item counts two lines and each site item one. With perSite off, a site's items are
// only counted, plus two heading lines, and no site text is appended. Sites without items add
// nothing.
int CTavrin::CollectMissingMandatory(CString& text, int perSite) const {
    int lines = kOfferItemLines * AppendOfferItems(*this, kMandatoryItems, text);
    for (int index = 0; index < SitesInUse(); ++index) {
        const CTelephely& site = Sites[static_cast<size_t>(index)];
        const SiteItems items(site);
        if (items.Items().empty()) continue;
        lines += int(items.Items().size());
        if (!perSite) {
            lines += kSiteHeadingLines;
            continue;
        }
        // Sites are numbered by their position among the sites in use, starting from 1.
        text += SiteHeading(index + 1, site.Address);
        for (const CString& item : items.Items()) text += "\n" + item;
    }
    return lines;
}

// The second parameter is not used. Texts cut on paper count two lines each, like the other items.
int CTavrin::CollectMissingRecommended(CString& text, int) const {
    int items = AppendOfferItems(*this, kRecommendedItems, text);
    if (!Blank(RepresentativeName)) items += AppendOfferItems(*this, kRepresentativeItems, text);
    items += CollectTextsCutOnPaper(text);
    return kOfferItemLines * items;
}

int CTavrin::BuildMissingDataText(CString& text, int perSite) const {
    CString report;
    CString mandatory;
    // Collected into its own string, so the heading goes in only when the section has items.
    int mandatoryLines = CollectMissingMandatory(mandatory, perSite);
    if (mandatoryLines != 0) {
        report += kMandatoryHeading;
        report += mandatory;
        mandatoryLines += kHeadingLines;
    }
    CString recommended;
    int recommendedLines = CollectMissingRecommended(recommended, perSite);
    if (recommendedLines != 0) {
        report += kRecommendedHeading;
        report += recommended;
        recommendedLines += kHeadingLines;
    }
    int reminderLines = 0;
    if (IsLargeRisk() || CountActivityFlagBits() + CountOtherFlagBits() != 0) {
        report += kLargeRiskReminder;
        reminderLines += kReminderLines;
    }
    report += kSignatureReminder;
    reminderLines += kReminderLines;
    // For example, with no items and no large risk the report is the signature reminder alone, and
    // the method returns 4.
    if (mandatoryLines + recommendedLines != 0) {
        report = kHeading + report;
        reminderLines += kHeadingLines;
    }
    // The report is appended to whatever the caller's text already holds, not written over it.
    text += report;
    return mandatoryLines + recommendedLines + reminderLines;
}
