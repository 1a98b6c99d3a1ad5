// Field texts of the first page of a site sheet: the site's address and activity, its sums insured
// per asset group, the basic and extended fire cover and the burglary cover with their rates.
#include "document/ActivityTable.h"
#include "document/CTavrin.h"
#include "document/MoneyText.h"
#include "document/TableAt.h"
#include "engine/TariffTables.h"
#include "output/FieldTextFormats.h"
#include "output/SiteSheetFigures.h"

namespace {

constexpr const char* kPrescriptionNote =
    "A mellékköltségek biztosítási összege a vények, receptek biztosítási értékét is tartalmazza.";

CString IntText(int value) { return IntToString(value); }

// Fields first .. first + 4: own, foreign, provision percent, provision amount, sum with provision.
CString ValueProvisionText(int own, int foreign, int provision, int position) {
    // The rate is looked up for every position, but only positions 2 and 3 show it, and both stay
    // empty when the provision index is 0 or below.
    const double rate = TableAt(g_ValueProvisionTable, provision);
    switch (position) {
    case 0: return AmountOrEmpty(own);
    case 1: return AmountOrEmpty(foreign);
    // The rate is shown as a whole percent and cut, not rounded: a rate of 0.155 gives "15 %".
    case 2: return TextIf(provision > 0, IntText(static_cast<int>(rate * 100)) + " %");
    case 3: {
        // The raise is the own and foreign sums added and then multiplied by the rate. For
        // example, own 1,000,000, foreign 200,000 and a rate of 0.1 give 120,000. The result is
        // cut to a whole number before formatting.
        const double raised = static_cast<double>(static_cast<unsigned>(own) + static_cast<unsigned>(foreign)) * rate;
        return TextIf(provision > 0, AmountAlsoZero(static_cast<double>(static_cast<long long>(raised))));
    }
    // Position 4 is the sum with the provision added, worked out by CTavrin::ApplyValueProvision
    // rather than from the raise above.
    default: return AmountOrEmpty(CTavrin::ApplyValueProvision(own, foreign, provision));
    }
}

// Fields 1 to 35: address, activity, sums.
CString SiteDataText(const CTavrin& offer, const CTelephely& site, int index, int field) {
    // The two stock sums are added in double, so a large total cannot wrap. Fields 24 and 31 both
    // use this total.
    const double stock = static_cast<double>(site.StockOwn) + site.StockForeign;
    // Building fields 12 to 16 and machinery fields 17 to 21 map to positions 0 to 4 of
    // ValueProvisionText. For example, field 19 is the machinery provision percent.
    if (field >= 12 && field <= 16)
        return ValueProvisionText(site.BuildingOwn, site.BuildingForeign, site.BuildingProvision, field - 12);
    if (field >= 17 && field <= 21)
        return ValueProvisionText(site.MachineryOwn, site.MachineryForeign, site.MachineryProvision, field - 17);
    switch (field) {
    // The site index is 0-based, so the first site prints "1.".
    case 1: return IntText(index + 1) + ".";
    case 2: return offer.FormatOfferNumber();
    case 3: return site.Address.Name;
    case 4: return TextIf(site.Address.PostalCode != 0, IntText(site.Address.PostalCode));
    case 5: return site.Address.Town;
    case 6: return site.Address.Street;
    // An ActivityIndex of -1 means no activity is set; fields 7 and 8 are then empty.
    case 7: return TextIf(site.ActivityIndex != -1, GetActivityName(site.ActivityIndex));
    case 8: {
        CString code;
        // The activity code is right-aligned in four characters.
        if (site.ActivityIndex != -1) code.Format("%4s", GetActivityCode(site.ActivityIndex).GetString());
        return code;
    }
    case 9: return site.ActivityDescription;
    case 10: return CTavrin::GetValuationBasisText(site.BuildingValuation);
    case 11: return CTavrin::GetValuationBasisText(site.MachineryValuation);
    case 22: return AmountOrEmpty(site.StockOwn);
    case 23: return AmountOrEmpty(site.StockForeign);
    case 24: return AmountOrEmpty(stock);
    case 25:
    // Fields 25 and 26 print the same cash sum, and fields 27 and 28 the same additional costs.
    case 26: return AmountOrEmpty(site.CashSum);
    case 27:
    case 28: return AmountOrEmpty(site.AdditionalCosts);
    case 29:
        // Field 29 totals the own parts with cash and additional costs, field 30 totals only the
        // foreign parts, and field 31 totals the site sums from the Get*Sum getters.
        return AmountOrEmpty(static_cast<double>(site.BuildingOwn) + site.MachineryOwn + site.StockOwn + site.CashSum +
                             site.AdditionalCosts);
    case 30: return AmountOrEmpty(static_cast<double>(site.BuildingForeign) + site.MachineryForeign + site.StockForeign);
    case 31:
        return AmountOrEmpty(static_cast<double>(site.GetBuildingSum()) + site.GetMachinerySum() + stock + site.CashSum +
                             site.AdditionalCosts);
    // HazardClass[0] and ClassRate[0] belong to the fire cover; the burglary fields use index 1.
    // Both fields stay empty when the class is 0.
    case 32: return TextIf(site.HazardClass[0] > 0, IntText(site.HazardClass[0]));
    case 33: return TextIf(site.HazardClass[0] > 0, FormatFixed(site.ClassRate[0], 2));
    case 34: return site.ExtendedCover ? "X" : "-";
    // The factor prints only with extended cover; field 34 prints "-" without it.
    case 35: return TextIf(site.ExtendedCover != 0, FormatFixed(CTavrin::GetBooleanFactor(site.ExtendedCover), 2));
    default: return {};
    }
}

CString YesNo(int flag) { return flag ? "igen" : "nem"; }

// Fields 36 to 48: the rates of the fire cover; nothing without a sum insured.
CString PropertyText(const CTelephely& site, int field) {
    const UINT sum = site.GetTotalSumInsured();
    // Without a total sum insured, every field from 36 to 48 is empty.
    if (sum == 0) return {};
    const PropertyCoverFigures f = site.GetPropertyCoverFigures();
    switch (field) {
    case 36: return FormatFixed(f.SizeFactor, 2);
    case 37: return YesNo(site.FlammableStructure);
    case 38: return FormatFixed(f.FlammableFactor, 2);
    case 39: return FormatFixed(f.BasicRate, 2);
    case 40: return YesNo(site.ExtensivePipeNetwork);
    case 41: return FormatFixed(f.PipeFactor, 2);
    case 42: return FormatFixed(f.ExtendedRate, 2);
    // A zero deductible leaves the field empty instead of printing "0 Ft".
    case 43: return TextIf(site.GetPropertyDeductible() != 0, AmountText(site.GetPropertyDeductible()) + " Ft");
    case 44: return FormatFixed(f.DeductibleFactor, 2);
    // The product of the factors gets four decimals; the other factors get two.
    case 45: return FormatFixed(f.FactorProduct, 4);
    case 46: return FormatFixed(f.Rate, 2);
    case 47: return AmountOrEmpty(sum);
    case 48: return AmountAlsoZero(f.Premium);
    default: return {};
    }
}

CString FirstRiskShareText(const CTelephely& site) {
    const CString text = CTelephely::GetFirstRiskPercentText(site.FirstRiskShare) + " %";
    // A share text containing "nincs" is replaced by a fixed label, so the " %" suffix does not
    // follow it.
    return text.Find("nincs") >= 0 ? CString("nincs hányadrész") : text;
}

// Fields 49 to 70: the burglary cover; nothing when it does not apply.
CString BurglaryText(const CTelephely& site, int field) {
    // A burglary sum of 0 leaves all fields 49 to 70 empty, before any figures are worked out.
    if (site.GetBurglarySum() == 0) return {};
    const BurglaryCoverFigures f = site.GetBurglaryCoverFigures();
    // The cash rate and cash premium (fields 63 and 64) print only when the figures hold a
    // positive cash amount.
    const bool coveredCash = f.Cash > 0;
    switch (field) {
    case 49: return IntText(site.HazardClass[1]);
    case 50: return FormatFixed(site.ClassRate[1], 2);
    case 51: return FormatFixed(f.SizeFactor, 2);
    case 52: return CTelephely::GetBurglaryLocationText(site.BurglaryLocation);
    // Field 53 always prints the factor 1.00.
    case 53: return FormatFixed(1.0, 2);
    case 54: return TextIf(site.GetBurglaryDeductible() != 0, AmountText(site.GetBurglaryDeductible()) + " Ft");
    case 55: return FormatFixed(f.DeductibleFactor, 2);
    case 56: return CTelephely::GetFirstRiskPercentText(site.FirstRiskShare);
    case 57: return FormatFixed(f.ShareFactor, 2);
    case 58: return FormatFixed(f.FactorProduct, 4);
    case 59: return FormatFixed(f.Rate, 2);
    case 60: return AmountOrEmpty(f.Movables);
    case 61: return AmountAlsoZero(f.ShareLimit);
    case 62: return AmountAlsoZero(f.MovablesPremium);
    case 63: return TextIf(coveredCash, FormatFixed(f.CashRate, 2));
    case 64: return TextIf(coveredCash, AmountAlsoZero(f.CashPremium));
    case 65: return AmountOrEmpty(f.CoveredSum);
    case 66: return AmountAlsoZero(f.Limit);
    case 67: return AmountAlsoZero(f.Premium);
    case 68: return FirstRiskShareText(site);
    // The machinery and stock parts print only when the site flags them for burglary cover.
    case 69: return TextIf(site.BurglaryMachinery != 0, AmountOrEmpty(f.Machinery));
    case 70: return TextIf(site.BurglaryStock != 0, AmountOrEmpty(f.Stock));
    default: return {};
    }
}

// Fields 163 to 169: the building's characteristics, or the labels alone for a site whose
// buildings are listed.
CString BuildingText(const CTelephely& site, int field) {
    const CEpuletjellemzok& building = site.Building;
    // With several buildings, field 163 prints the summed floor area of the list, and fields 166
    // to 169 print their labels without values.
    const bool listed = site.SeveralBuildings != 0;
    switch (field) {
    case 163:
        if (listed) return IntText(static_cast<int>(site.GetBuildingsFloorArea()));
        return TextIf(building.FloorArea != 0, IntText(building.FloorArea));
    // Fields 164 and 165 follow the single building's floor area in both cases.
    case 164: return TextIf(building.FloorArea != 0, "m");
    case 165: return TextIf(building.FloorArea != 0, "2");
    case 166:
        if (listed) return "Épületszerkezet: lásd táblázat";
        if (building.StructureChoice == 0) return "Épületszerkezet:";
        return "Épületszerkezet: " + CTelephely::GetWallMaterialName(building.StructureChoice);
    case 167:
        // A zero year or floor count prints the label alone.
        if (listed || building.ConstructionYear == 0) return "Építés éve:";
        return "Építés éve: " + IntText(building.ConstructionYear);
    case 168:
        if (listed || building.FloorCount == 0) return "Szintek száma:";
        return "Szintek száma: " + IntText(building.FloorCount);
    case 169:
        if (listed) return "Az épület állandóan lakott:";
        return "Az épület állandóan lakott: " + CTelephely::GetYesNoText(building.PermanentlyOccupied);
    default: return {};
    }
}

bool IsPharmacy(int activityIndex) {
    if (activityIndex == -1) return false;
    const CString code = GetActivityCode(activityIndex);
    // The activity code is compared as text with the two codes.
    return code == "5231" || code == "5232";
}

// Fields 200 to 202: the internal multipliers that differ from 1 and the pharmacy note.
CString NoteText(const CTelephely& site, int field) {
    switch (field) {
    case 200: {
        const double basic = site.Multiplier[SiteMultiplierSlot::Basic];
        const double extended = site.Multiplier[SiteMultiplierSlot::Extended];
        // The line appears when either the basic or the extended multiplier has a note, and then
        // it shows both multipliers.
        if (MultiplierNote(basic).IsEmpty() && MultiplierNote(extended).IsEmpty()) return {};
        return "kockázati szorzó:" + FormatFixed(basic, 2) + " alap; " + FormatFixed(extended, 2) + " kibővített";
    }
    case 201: return MultiplierNote(site.Multiplier[SiteMultiplierSlot::Burglary]);
    // The note needs both nonzero additional costs and one of the two activity codes.
    case 202: return TextIf(site.AdditionalCosts != 0 && IsPharmacy(site.ActivityIndex), kPrescriptionNote);
    default: return {};
    }
}

}  // namespace

CString CTavrin::GetSiteSheet1FieldText(int site, int field) const {
    const CTelephely* sheet = SiteAt(site);
    // An invalid site index gives empty text for every field.
    if (sheet == nullptr) return {};
    if (field >= 1 && field <= 35) return SiteDataText(*this, *sheet, site, field);
    if (field >= 36 && field <= 48) return PropertyText(*sheet, field);
    if (field >= 49 && field <= 70) return BurglaryText(*sheet, field);
    if (field == 71 || field == 72) {
        // Fields 71 and 72 print the cash sum only if the site has burglary cover with cash, and
        // the burglary sums of all sites together are not 0.
        const bool cash = !sheet->NoBurglaryCover && sheet->BurglaryCash && SumSiteBurglarySums() != 0;
        return TextIf(cash, AmountOrEmpty(sheet->CashSum));
    }
    if (field >= 163 && field <= 169) return BuildingText(*sheet, field);
    if (field >= 200 && field <= 202) return NoteText(*sheet, field);
    return {};
}
