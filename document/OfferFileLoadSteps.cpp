// The checks that make an offer read from a file safe to use, whatever the file held: counts that
// would reach beyond the offer's slots stop the read; a choice outside its list, a number outside
// what its edit takes and an internal multiplier or a module's premium factor outside what its
// dialog takes (0 to 999) are taken back to the field's default, as a new record holds it (or,
// where that default is no value the field may hold, to "not chosen" or 0), as are an activity that
// is a heading of the classification, a hazard class the tariff has no rate for and a postal code
// of more than four digits or below 0; a tick that is not 0 is ticked; amounts that no edit of the
// program takes (negative, above nine digits, or taking a site's sum or a glass row beyond nine
// digits) are taken back to 0, so that every premium, rate and sum over them stays in range; an own
// rate outside what its edit takes is taken back to 0, a site's class rates are always those of
// its classes, and a further building is numbered by its place in its site's list, its table rows
// following it. The lists of the values checked stand in OfferFileLists.h. Every value so taken back that the user types or chooses is named in the load's
// notice, with the file's value and the value the offer holds after the load; a tick keeps its
// meaning and is not named, nor are the values that no page shows.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "document/LoadChanges.h"
#include "document/MoneyText.h"
#include "document/OfferFileLists.h"
#include "document/OfferFileSteps.h"
#include "document/OfferPageRules.h"
#include "document/SiteSheetRules.h"
#include "engine/CEngedelyezes.h"
#include "platform/core/CFile.h"

namespace {

using namespace offerfile::lists;

// The notice's words for a value of a given kind, and why the file's value could not be taken.
CString ValueText(ValueKind kind, int value) {
    CString text;
    switch (kind) {
    case ValueKind::Amount: return FormatAmountSpaced(value) + " eFt";
    case ValueKind::Area: return FormatAmountSpaced(value) + " m2";
    case ValueKind::Count: return FormatAmountSpaced(value);
    case ValueKind::PostalCode:
        if (value == 0) return "nincs";
        break;
    default: break;
    }
    text.Format("%d", value);
    return text;
}

// A list's item as the notice names it: its text as the list shows it, without the blanks some
// items begin with to follow a word of the form (" Úr!"), but for the dashes of a choice not made.
CString ItemName(const CString& item) {
    CString shown = item;
    shown.Trim();
    return shown.Utf8().find_first_not_of('-') == std::string::npos ? CString("nincs kiválasztva") : shown;
}

// The item a list's value is taken back to, as its list shows it.
template <class List>
CString TakenText(const List& list, int taken) {
    if (list.kind != ValueKind::Choice) return ValueText(list.kind, taken);
    if (taken < 0) return "nincs kiválasztva";
    const CString item = list.itemText ? list.itemText(taken) : CString();
    return item.IsEmpty() ? CString("az első lehetőség") : ItemName(item);
}

// A record as a new offer holds it, made once for each kind of record: the defaults of its fields,
// which a value the load takes back takes.
template <class Record>
const Record& NewRecord() {
    static const Record fresh{};
    return fresh;
}

CString WhyRefused(ValueKind kind, int value) {
    switch (kind) {
    case ValueKind::Amount: return value < 0 ? "az összeg nem lehet negatív" : "az összeg nem lehet több 999 999 999 eFt-nál";
    case ValueKind::Area:
    case ValueKind::Count: return value < 0 ? "a szám nem lehet negatív" : "a szám nem lehet több 999 999 999-nél";
    case ValueKind::PostalCode: return value < 0 ? "az irányítószám nem lehet negatív" : "az irányítószám legfeljebb négyjegyű";
    default: return "a választható lehetőségek között nincs ilyen";
    }
}


// Names a value the load took in place of the file's, while a load runs.
// The value's address tells a later step's change of the same value, which the same line names.
void NameTakenBack(int site, const CString& field, const CString& was, const CString& taken, const CString& why,
                   const void* value) {
    if (LoadChanges* changes = LoadChanges::Current()) changes->AddValue(site, field, was, taken, why, value);
}

// A site's sums are named once the load has taken the site whole (NameSiteSumsTaken); the sums of
// buildings beyond those listed are shown nowhere and priced nowhere, and taken back without a word.
template <class Record>
void ResetPropertySums(Record& record) {
    for (int Record::*sum : kPropertySums<Record>)
        if (!IsAmountInRange(record.*sum)) record.*sum = 0;
}

std::array<int, 8> PropertySumsOf(const CTelephely& site) {
    std::array<int, 8> sums{};
    for (size_t column = 0; column < sums.size(); ++column) sums[column] = site.*kPropertySums<CTelephely>[column];
    return sums;
}

// Each sum of a site that the load changed, named with the file's value and the sum the site holds
// after the whole load: a sum no edit takes is 0 unless the site's rows give it, and a site whose
// further buildings or base-data rows give its sums holds their totals.
void NameSiteSumsTaken(const CTelephely& site, int siteNumber, const std::array<int, 8>& fileSums) {
    for (size_t column = 0; column < fileSums.size(); ++column) {
        const int was = fileSums[column];
        const int held = site.*kPropertySums<CTelephely>[column];
        if (held == was) continue;
        const CString why = !IsAmountInRange(was) ? WhyRefused(ValueKind::Amount, was)
                            : site.SeveralBuildings ? CString(kSeveralBuildingsGiveTheSums)
                                                    : CString("a részletező összegeit az alapadat-táblázat sorai adják");
        NameTakenBack(siteNumber, kPropertySumNames[column], ValueText(ValueKind::Amount, was),
                      ValueText(ValueKind::Amount, held), why, &(site.*kPropertySums<CTelephely>[column]));
    }
}

// How the notice names the rows of a site's list: the further buildings by their numbers, the rows
// of the base-data table by their places.
int RowNumber(std::span<CKiterjesztett>, size_t index) { return PlaceNumber(index); }
int RowNumber(std::span<BaseDataRow>, size_t index) { return static_cast<int>(index) + 1; }
CString RowsOf(const CKiterjesztett*, const CString& numbers) { return "a(z) " + numbers + " további épület összege"; }
CString RowsOf(const BaseDataRow*, const CString& numbers) { return "az alapadat-táblázat " + numbers + " sorának összege"; }
constexpr const SiteDialog& DialogOf(const CKiterjesztett*) { return kFurtherBuildings; }
constexpr const SiteDialog& DialogOf(const BaseDataRow*) { return kBaseDataRows; }

// A row's amount read as 0: its number, the file's amount and why.
struct RowTakenBack {
    int number;
    int was;
    CString why;
};

// One line per file amount and reason, the rows that held it by their numbers.
template <class Row>
void NameRowsTakenBack(const std::vector<RowTakenBack>& rows, int column, int siteNumber) {
    std::vector<bool> named(rows.size(), false);
    for (size_t first = 0; first < rows.size(); ++first) {
        if (named[first]) continue;
        std::vector<int> numbers;
        for (size_t same = first; same < rows.size(); ++same) {
            if (named[same] || rows[same].was != rows[first].was || rows[same].why != rows[first].why) continue;
            named[same] = true;
            numbers.push_back(rows[same].number);
        }
        NameTakenBack(siteNumber,
                      FieldOn(DialogOf(static_cast<const Row*>(nullptr)).button,
                              kPropertySumNames[static_cast<size_t>(column)]),
                      RowsOf(static_cast<const Row*>(nullptr), NumberRanges(numbers)) + " " +
                          ValueText(ValueKind::Amount, rows[first].was),
                      ValueText(ValueKind::Amount, 0), rows[first].why, nullptr);
    }
}

// A site's sum is one stored amount, so the further buildings' or the base-data rows' amounts of
// one sum add up to no more than the largest amount, as their editors keep them. Read in order, an
// amount outside what an edit takes, or one that would take the total beyond the largest amount,
// is read as 0, as its editor would have refused it, and the load names it. A site that takes its
// sums from those rows holds the totals that remain, as its page shows them, whatever sums the
// file holds (NameSiteSumsTaken names a sum that differs).
template <class Row>
void KeepRowSumsWithinLargestAmount(std::span<Row> rows, CTelephely& site, int siteNumber, bool siteTakesTotals) {
    for (size_t column = 0; column < kPropertySums<Row>.size(); ++column) {
        LONGLONG total = 0;
        std::vector<RowTakenBack> takenBack;
        for (size_t index = 0; index < rows.size(); ++index) {
            int& amount = rows[index].*kPropertySums<Row>[column];
            if (!IsAmountInRange(amount))
                takenBack.push_back({RowNumber(rows, index), amount, WhyRefused(ValueKind::Amount, amount)});
            else if (total + amount > kMaxAmount)
                takenBack.push_back({RowNumber(rows, index), amount, "az összeg nem lehet több 999 999 999 eFt-nál"});
            else {
                total += amount;
                continue;
            }
            amount = 0;
        }
        if (siteTakesTotals) site.*kPropertySums<CTelephely>[column] = static_cast<int>(total);
        if (!takenBack.empty()) NameRowsTakenBack<Row>(takenBack, static_cast<int>(column), siteNumber);
    }
}


// A further building's number is its place in the site's list, and a table row belongs to the
// building whose number it holds (0: to the site as a whole). A listed building numbered otherwise
// takes its place's number, named, and the rows of its file number go with it; where two buildings
// had one number, its rows go with the first. A row of a number that no listed building had keeps
// it, so it still belongs to none of them, unless a building has just taken that number: then it
// takes the number's negative, which no building ever has, rather than joining that building.
void NumberBuildingsByTheirPlaces(CTelephely& site, int siteNumber) {
    const std::span<CKiterjesztett> listed = ListedBuildings(site);
    std::vector<int> fileNumbers;
    bool numberedByPlace = true;
    for (const CKiterjesztett& building : listed) {
        fileNumbers.push_back(building.Number);
        numberedByPlace = numberedByPlace && building.Number == PlaceNumber(fileNumbers.size() - 1);
    }
    if (numberedByPlace) return;
    std::vector<std::pair<int, int>> renumbered;  // the file's number, the place's
    for (size_t index = 0; index < listed.size(); ++index) {
        int& number = listed[index].Number;
        const int place = PlaceNumber(index);
        if (number == place) continue;
        const std::span<const int> before = std::span(fileNumbers).first(index);
        if (number != 0 && std::ranges::find(before, number) == before.end()) renumbered.emplace_back(number, place);
        NameTakenBack(siteNumber,
                      FieldName(kBuildingNumberField, 0, 1, InDialog(siteNumber, kFurtherBuildings, place)),
                      ValueText(ValueKind::Count, number), ValueText(ValueKind::Count, place),
                      "a további épület sorszáma a helye a listán", &number);
        number = place;
    }
    const auto follow = [&](auto& rows) {
        for (auto& row : rows) {
            const auto moved = std::ranges::find(renumbered, row.BuildingNumber, &std::pair<int, int>::first);
            if (moved != renumbered.end())
                row.BuildingNumber = moved->second;
            else if (row.BuildingNumber > 0 && row.BuildingNumber <= static_cast<int>(listed.size()) &&
                     std::ranges::find(fileNumbers, row.BuildingNumber) == fileNumbers.end())
                row.BuildingNumber = -row.BuildingNumber;
        }
    };
    follow(site.EquipmentTable.Rows);
    follow(site.ComputerTable.Rows);
}

void ResetPayerOutsideTheBoxes(int& payer, const char* field) {
    if (payer == 0 || payer == 1 || payer == 3) return;
    NameTakenBack(0, FieldOn(kMandateDialog, field), ValueText(ValueKind::Choice, payer), "nincs kiválasztva",
                  WhyRefused(ValueKind::Choice, payer), &payer);
    payer = 0;
}


// A glass row's sum, area times unit price, is no larger than the largest amount either.
void ResetGlassRowsAboveLargestAmount(CTelephely& site, int siteNumber) {
    for (size_t row = 0; row < site.GlassArea.size(); ++row) {
        if (LONGLONG{site.GlassArea[row]} * site.GlassUnitPrice[row] <= kMaxAmount) continue;
        CString field, was;
        field.Format("Tételes üvegbiztosítás %d. sora", static_cast<int>(row) + 1);
        was.Format("%s × %s eFt/m2", ValueText(ValueKind::Area, site.GlassArea[row]).GetString(),
                   FormatAmountSpaced(site.GlassUnitPrice[row]).GetString());
        NameTakenBack(siteNumber, field, was, "0 m2 × 0 eFt/m2", "az összeg nem lehet több 999 999 999 eFt-nál",
                      &site.GlassArea[row]);
        site.GlassArea[row] = 0;
        site.GlassUnitPrice[row] = 0;
    }
}

// What the multiplier dialog takes: 0 to 999. Not a number is outside too.
bool IsMultiplierInRange(double multiplier) { return multiplier >= 0 && multiplier <= 999; }

// A module's premium factor carries the site's multiplier for the module; above 999 only the
// module's automatic minimum sets it, which works it out again: the winery's from any factor, the
// solar plant's from one it can walk.
bool IsPremiumFactorInRange(double factor, int autoMinimum, double largestWorkedOut) {
    return IsMultiplierInRange(factor) || (autoMinimum != 0 && factor > 999 && factor <= largestWorkedOut);
}

// A multiplier, factor or rate as the notice shows it.
CString NumberText(double number) {
    if (std::isnan(number)) return "nem szám";
    if (std::isinf(number)) return number > 0 ? "végtelen" : "mínusz végtelen";
    CString text;
    text.Format("%.15g", number);
    return text;
}

CString WhyMultiplierRefused(double multiplier, bool autoMinimum = false) {
    if (!std::isfinite(multiplier)) return "a szorzó nem véges szám";
    if (autoMinimum && multiplier > 999) return "ekkora szorzót az automatikus számítás sem állít be";
    return "a szorzó 0 és 999 között lehet";
}


// A multiplier taken back to a new record's, named by the module it prices.
void TakeBackMultiplier(double& multiplier, double fresh, const CString& field, int siteNumber) {
    NameTakenBack(siteNumber, field, NumberText(multiplier), NumberText(fresh), WhyMultiplierRefused(multiplier),
                  &multiplier);
    multiplier = fresh;
}


// A multiplier outside that range, or a factor or rate that is not a number or is infinite, takes
// the value of a new record.
void ResetNonFiniteNumbers(CAjanlat& header) {
    const CAjanlat& fresh = NewRecord<CAjanlat>();
    for (size_t slot = 0; slot < CAjanlat::Multipliers.size(); ++slot) {
        double& multiplier = header.*CAjanlat::Multipliers[slot];
        if (IsMultiplierInRange(multiplier)) continue;
        if (slot < kShownOfferMultipliers)
            TakeBackMultiplier(multiplier, fresh.*CAjanlat::Multipliers[slot],
                               FieldOn(kOfferTab, MultiplierName(kFirstOfferModule + static_cast<int>(slot))), 0);
        else
            multiplier = fresh.*CAjanlat::Multipliers[slot];
    }
}


// A module's premium factor outside what its dialog takes is taken back to a new module's; under the module's
// automatic minimum, pricing the module sets the factor the minimum works out, as the pages do
// whenever they price it (price sets it, where the module is priced at all). The line names the
// factor the module holds after both.
template <class Module, class Price>
void TakeModuleFactor(Module& record, double largestWorkedOut, const Price& price, int module, int siteNumber) {
    double& factor = record.PremiumFactor;
    const int autoMinimum = record.AutoMinimum;
    const double file = factor;
    const bool inRange = IsPremiumFactorInRange(factor, autoMinimum, largestWorkedOut);
    if (!inRange) factor = NewRecord<Module>().PremiumFactor;
    if (autoMinimum != 0) price();
    if (factor == file) return;
    NameTakenBack(siteNumber, MultiplierName(module), NumberText(file), NumberText(factor),
                  inRange ? CString("a szorzót az automatikus számítás állítja be")
                          : WhyMultiplierRefused(file, autoMinimum != 0),
                  &factor);
}

void ResetNonFiniteNumbers(CTelephely& site, int siteNumber) {
    const auto& fresh = NewRecord<CTelephely>().Multiplier;
    for (size_t slot = 0; slot < site.Multiplier.size(); ++slot) {
        if (IsMultiplierInRange(site.Multiplier[slot])) continue;
        if (slot < kSiteMultiplierNames.size())
            TakeBackMultiplier(site.Multiplier[slot], fresh[slot], kSiteMultiplierNames[slot], siteNumber);
        else
            site.Multiplier[slot] = fresh[slot];
    }
    CBoraszat& winery = site.Winery;
    TakeModuleFactor(winery, std::numeric_limits<double>::max(), [&winery] { winery.GetPremium(); }, ModuleWinery,
                     siteNumber);
    CNaperomu& solar = site.Solar;
    TakeModuleFactor(solar, CNaperomu::kLargestWalkedFactor, [&solar] { solar.GetAnnualPremium(); }, ModuleSolar,
                     siteNumber);
    if (!std::isfinite(solar.ReservedDouble)) solar.ReservedDouble = 0.0;
}

void ResetNonFiniteNumbers(CInkasszo& mandate) {
    for (double* amount : {&mandate.SpareAmount1, &mandate.SpareAmount2})
        if (!std::isfinite(*amount)) *amount = 0.0;
}

// An activity is chosen from the classification's activities, never from its headings.
void ResetHeadingActivity(CTelephely& site, int siteNumber) {
    if (site.ActivityIndex < 0 || g_ActivityTable[static_cast<size_t>(site.ActivityIndex)].Level == ActivityLevelActivity)
        return;
    NameTakenBack(siteNumber, "Tevékenység", GetActivityCode(site.ActivityIndex), "nincs kiválasztva",
                  "a tevékenységjegyzék főcsoportja nem választható", &site.ActivityIndex);
    site.ActivityIndex = -1;
}


// A hazard class the tariff has no rate for is taken back to none (0); its rate follows.
void ResetClassesOutsideTheTariff(CTelephely& site, int siteNumber) {
    for (int kind = HazardFire; kind <= HazardLiability; ++kind) {
        const size_t index = static_cast<size_t>(kind);
        int& hazardClass = site.HazardClass[index];
        if (hazardClass >= 0 && hazardClass <= kLastClass[index]) continue;
        NameTakenBack(siteNumber, HazardField("Veszélyosztály", index), ValueText(ValueKind::Count, hazardClass), "0",
                      "a díjszabásban nincs ilyen veszélyosztály", &hazardClass);
        hazardClass = 0;
    }
}

// A site's rate of a hazard is its class's in the tariff: no control edits it, the activity and the
// classes set it. The liability's rate is shown and priced nowhere (the offer prices liability by
// the classes): it is taken without a word.
void TakeClassRatesOfTheClasses(CTelephely& site, int siteNumber) {
    for (int kind = HazardFire; kind <= HazardLiability; ++kind) {
        const size_t index = static_cast<size_t>(kind);
        double& rate = site.ClassRate[index];
        const double tariffs = CTavrin::GetClassRate(kind, site.HazardClass[index]);
        if (rate == tariffs) continue;
        if (kind != HazardLiability)
            NameTakenBack(siteNumber, HazardField("Díjtétel", index), NumberText(rate), NumberText(tariffs),
                          std::isfinite(rate) ? "a díjtételt a veszélyosztály határozza meg" : "a díjtétel nem véges szám",
                          &rate);
        rate = tariffs;
    }
}

// Takes each value of a record's lists outside its range back, and names it where the user finds it.
constexpr auto ResetOutsideLists = []<class Record, class... Members>(Record& record,
                                                                    const std::tuple<ChoiceList<Members>...>& lists,
                                                                    const Place& place, const Path&) {
    std::apply(
        [&record, &place](const auto&... list) {
            const auto resetOutside = [&record, &place](const auto& one) {
                const std::span<int> members = one.members(record);
                for (size_t row = 0; row < members.size(); ++row) {
                    int& choice = members[row];
                    if (choice >= one.first && choice <= one.last) continue;
                    const int byDefault = one.members(NewRecord<Record>())[row];
                    const int taken = one.kind == ValueKind::Tick || byDefault < one.first || byDefault > one.last
                                          ? one.notChosen
                                          : byDefault;
                    if (one.kind != ValueKind::Tick)
                        NameTakenBack(place.site, FieldName(one.name, row, members.size(), place),
                                      ValueText(one.kind, choice), TakenText(one, taken),
                                      one.whyAbove && choice > one.last ? CString(one.whyAbove) : WhyRefused(one.kind, choice),
                                      &choice);
                    choice = taken;
                }
            };
            (resetOutside(list), ...);
        },
        lists);
};



// The business interruption's values that the approvals' rule changed, by the captions of the
// offer page; held is the offer's.
void NameInterruptionTaken(const CAjanlat& before, const CAjanlat& held, bool solar) {
    const CString why = solar ? "a naperőmű üzemszünete mellett hagyományos üzemszünet nem köthető"
                              : "a naperőmű üzemszünete csak az 54. engedéllyel köthető";
    const auto nameChoice = [&why](const char* field, int was, const int& taken, ItemText text) {
        if (was == taken) return;
        const CString wasText = text(was);
        NameTakenBack(0, FieldOn(kOfferTab, field), wasText.IsEmpty() ? ValueText(ValueKind::Choice, was) : ItemName(wasText),
                      ItemName(text(taken)), why, &taken);
    };
    const auto nameAmount = [&why](const char* field, int was, const int& taken) {
        if (was != taken)
            NameTakenBack(0, FieldOn(kOfferTab, field), ValueText(ValueKind::Amount, was),
                          ValueText(ValueKind::Amount, taken), why, &taken);
    };
    nameChoice("Igényelt fedezeti idő (üzemszünet)", before.InterruptionPeriodChoice, held.InterruptionPeriodChoice,
               TextAt<g_InterruptionPeriodTextTable>);
    nameAmount("Díjszámítási alap (üzemszünet)", before.InterruptionBasis, held.InterruptionBasis);
    nameAmount("Díjszámítási alap (naperőmű üzemszünete)", before.SolarInterruption.Amount, held.SolarInterruption.Amount);
    nameChoice("Igényelt fedezeti idő (naperőmű üzemszünete)", before.SolarInterruption.PeriodIndex,
               held.SolarInterruption.PeriodIndex, CNaperomuUzemszunet::GetPeriodText);
    nameChoice("Fedezet (naperőmű üzemszünete)", before.SolarInterruption.CoverKind, held.SolarInterruption.CoverKind,
               CNaperomu::GetCoverKindText);
}

}  // namespace

namespace offerfile {

void RequireSiteCount(int siteCount) {
    if (siteCount < 0 || siteCount > CTavrin::kSiteSlots) throw CArchiveException(CArchiveException::endOfFile);
}

void ResetValuesOutsideTheirRange(CTavrin& offer) {
    ForEachOfferList(offer, ResetOutsideLists);
    ResetPayerOutsideTheBoxes(offer.MandatePayerChoice, kOfferPayerField);
    ResetNonFiniteNumbers(offer.Header);
    for (int index = 0; index < offer.SitesInUse(); ++index) {
        CTelephely& site = offer.Sites[index];
        const int siteNumber = index + 1;
        const std::array<int, 8> fileSums = PropertySumsOf(site);
        NumberBuildingsByTheirPlaces(site, siteNumber);
        ForEachSiteSheetList(site, siteNumber, ResetOutsideLists);
        ResetHeadingActivity(site, siteNumber);
        ResetClassesOutsideTheTariff(site, siteNumber);
        TakeClassRatesOfTheClasses(site, siteNumber);
        ForEachSiteRecordList(site, siteNumber, ResetOutsideLists);
        ResetPropertySums(site);
        ResetGlassRowsAboveLargestAmount(site, siteNumber);
        const std::span<CKiterjesztett> listed = ListedBuildings(site);
        for (CKiterjesztett& building : std::span(site.Buildings).subspan(listed.size())) ResetPropertySums(building);
        KeepRowSumsWithinLargestAmount(listed, site, siteNumber, site.SeveralBuildings != 0);
        KeepRowSumsWithinLargestAmount(std::span<BaseDataRow>(site.BaseDataTable.Rows), site, siteNumber,
                                       site.BaseDataTable.HasData());
        TakeSeveralBuildingsAsTheSheetShows(site, siteNumber);
        NameSiteSumsTaken(site, siteNumber, fileSums);
        ResetNonFiniteNumbers(site, siteNumber);
    }
}

void ResetValuesOutsideTheirRange(CKKVZaradek& clauses, const CTavrin& offer) {
    ForEachSmeClauseList(clauses, ResetOutsideLists);
    clauses.FollowSites(offer);
}

void ResetValuesOutsideTheirRange(CInkasszo& mandate) {
    ForEachMandateList(mandate, ResetOutsideLists);
    ResetPayerOutsideTheBoxes(mandate.PayerChoice, kMandatePayerField);
    ResetNonFiniteNumbers(mandate);
}

void ResetValuesOutsideTheirRange(CEngedelyezes& approvals) {
    for (ApprovalEntry& entry : approvals.GetEntries())
        if (!std::isfinite(entry.ReservedValue)) entry.ReservedValue = 0.0;
}

void TakeAsTheOfferPageShows(CTavrin& offer) {
    CAjanlat& header = offer.Header;
    // The values outside their range are taken back already: a value this step changes again is
    // named on the line that names it, with the file's value.
    const CAjanlat before = header;
    if (TakeMonthlyPaymentByDirectDebit(header))
        NameTakenBack(0, FieldOn(kOfferTab, "Fizetési mód"), TableAt(g_PaymentMethodTexts, before.PaymentMethod),
                      g_PaymentMethodTexts[static_cast<size_t>(header.PaymentMethod)],
                      "havi díjfizetés csak inkasszóval lehetséges", &header.PaymentMethod);
    const bool solar = offer.Approvals.GetApprovalGranted(kSolarInterruptionRule) != 0;
    KeepOneBusinessInterruption(header, solar);
    NameInterruptionTaken(before, header, solar);
}

}  // namespace offerfile
