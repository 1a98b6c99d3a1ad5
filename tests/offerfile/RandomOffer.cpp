#include "tests/offerfile/RandomOffer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "document/ActivityTable.h"
#include "document/CBoraszat.h"
#include "document/OfferPageRules.h"
#include "document/SiteSheetRules.h"
#include "engine/CEngedelyezes.h"

namespace testfile {

namespace {

// Characters that Windows-1250 holds, one byte each in the file.
constexpr const char* kCharacters[] = {
    "a", "Z", "0", "9", " ", ".", "-", "/", "%", "\"", "á", "é", "í", "ó", "ö", "ő", "ú", "ü", "ű",
    "Á", "É", "Í", "Ó", "Ö", "Ő", "Ú", "Ü", "Ű", "€", "§", "ß", "č", "\r", "\n", "\t",
};

// The row of the winery's activity.
int WineryActivity() {
    for (int row = 0; row < kActivityRowCount; ++row)
        if (CBoraszat::IsWineryActivity(row)) return row;
    return -1;
}

// The further buildings' or the base-data rows' amounts of one sum add up to no more than an
// amount, as their editors keep them: each row takes at most what the rows before it left.
template <class Row>
void KeepRowSumsWithinAnAmount(std::span<Row> rows) {
    constexpr std::array<int Row::*, 8> kSums{&Row::BuildingOwn,     &Row::MachineryOwn,    &Row::StockOwn,
                                              &Row::CashSum,         &Row::AdditionalCosts, &Row::BuildingForeign,
                                              &Row::MachineryForeign, &Row::StockForeign};
    for (int Row::*sum : kSums) {
        int left = kLargestAmount;
        for (Row& row : rows) {
            row.*sum = std::min(row.*sum, left);
            left -= row.*sum;
        }
    }
}

}  // namespace

CString RandomOffer::TextOfLength(int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += kCharacters[Between(0, std::size(kCharacters) - 1)];
    return CString(text.c_str());
}

// Mostly short texts, and texts around each bound of the length prefix.
CString RandomOffer::Text() {
    const int kind = Between(0, 99);
    if (kind < 15) return CString();
    if (kind < 70) return TextOfLength(Between(1, 30));
    if (kind < 99) return TextOfLength(Between(250, 260));
    return TextOfLength(Between(65532, 65536));
}

int RandomOffer::Int() {
    return std::uniform_int_distribution<int>(std::numeric_limits<int>::min(), std::numeric_limits<int>::max())(m_rng);
}

int RandomOffer::Biased(int first, int last) {
    const int kind = Between(0, 9);
    return kind == 0 ? first : kind == 1 ? last : Between(first, last);
}

int RandomOffer::Between(int first, int last) { return std::uniform_int_distribution<int>(first, last)(m_rng); }

double RandomOffer::Uniform(double lowest, double highest) {
    return lowest == highest ? lowest : std::uniform_real_distribution<double>(lowest, highest)(m_rng);
}

double RandomOffer::Double() { return Uniform(-1e6, 1e6); }

// Neither box of the mandate's payer, the contracting party's or another person's.
int RandomOffer::PayerChoice() {
    constexpr int kPayers[] = {0, 1, 3};
    return kPayers[Between(0, 2)];
}

// No activity, or one of the classification's activities (never a heading).
int RandomOffer::Activity() {
    for (;;) {
        const int row = Between(-1, kActivityRowCount - 1);
        if (row < 0 || g_ActivityTable[static_cast<size_t>(row)].Level == ActivityLevelActivity) return row;
    }
}

COleDateTime RandomOffer::Date() {
    COleDateTime date(Uniform(-600'000, 2'900'000));
    date.SetStatus(static_cast<COleDateTime::DateTimeStatus>(Between(0, 2)));
    return date;
}

void RandomOffer::Fill(CTavrin& offer, int siteCount) {
    SetLayout(offer, siteCount);
    for (const offerfile::StoredItem& item : offerfile::ListStoredItems(offer)) Fill(item);
    KeepTies(offer);
}

// Mostly a few further buildings, now and then a full list.
void RandomOffer::SetLayout(CTavrin& offer, int siteCount) {
    offer.SiteCount = siteCount;
    for (int index = 0; index < siteCount; ++index) {
        CTelephely& site = offer.Sites[index];
        site.BuildingCount = Between(0, 9) == 0 ? CTelephely::kMaxBuildings : Between(0, 3);
        site.Buildings.resize(static_cast<size_t>(site.BuildingCount));
    }
}

void RandomOffer::Fill(const offerfile::StoredItem& item) {
    using offerfile::ItemRule;
    const bool inRange = item.rule == ItemRule::Named || item.rule == ItemRule::Unseen;
    switch (item.kind) {
    case record::StoredKind::Text: *static_cast<CString*>(item.address) = Text(); return;
    case record::StoredKind::Date: *static_cast<COleDateTime*>(item.address) = Date(); return;
    case record::StoredKind::Int: {
        int& number = *static_cast<int*>(item.address);
        if (item.rule == ItemRule::Layout) return;
        if (item.rule == ItemRule::Tick) number = Between(0, 1);
        else if (inRange) number = Biased(static_cast<int>(item.lowest), static_cast<int>(item.highest));
        else number = Int();  // any value suits it, or the load takes it unchecked
        return;
    }
    case record::StoredKind::Double: {
        double& number = *static_cast<double*>(item.address);
        // A number only kept finite takes values around those the program works with.
        number = inRange && std::isfinite(item.highest - item.lowest) ? Uniform(item.lowest, item.highest) : Double();
        return;
    }
    }
}

// ---- The values the program ties to others ----
// Every item above took a value of its own range. What a range cannot say is here: the rules that
// tie an item to others, as the program's pages and its load keep them, the program's own rules
// wherever it has them, so that the offer is one a user could have made and reads back as stored.
void RandomOffer::KeepTies(CTavrin& offer) {
    // Ticked: with it unticked, showing the offer page can take back the "no product liability"
    // tick of an offer of offices only.
    offer.NoTurnover = 1;
    // The payer's item 2 ticks no box.
    for (int* payer : {&offer.MandatePayerChoice, &offer.Mandate.PayerChoice})
        if (*payer != 0 && *payer != 1 && *payer != 3) *payer = PayerChoice();
    // A longer tax number is split by the read into its parts.
    offer.InsuredTaxNumber = TextOfLength(Between(0, 8));

    for (int index = 0; index < offer.SitesInUse(); ++index) KeepTies(offer.Sites[index]);
    KeepTies(offer.Approvals);
    // As the program keeps them: the SME clause flags that follow the sites; monthly payment by
    // direct debit and one business interruption, as the offer page keeps them.
    offer.SmeClauseFlags.FollowSites(offer);
    TakeMonthlyPaymentByDirectDebit(offer.Header);
    KeepOneBusinessInterruption(offer.Header, offer.Approvals.GetApprovalGranted(kSolarInterruptionRule) != 0);
}

void RandomOffer::KeepTies(CTelephely& s) {
    // An activity is one of the classification's activities, never a heading. Half the sites are
    // wineries; the read keeps the winery's module for a winery only.
    if (Between(0, 1)) s.ActivityIndex = WineryActivity();
    else if (s.ActivityIndex >= 0 && g_ActivityTable[static_cast<size_t>(s.ActivityIndex)].Level != ActivityLevelActivity)
        s.ActivityIndex = Activity();
    // Beyond 999 a module's premium factor is set by its automatic minimum only.
    for (auto [factor, autoMinimum] : {std::pair{&s.Winery.PremiumFactor, s.Winery.AutoMinimum},
                                        std::pair{&s.Solar.PremiumFactor, s.Solar.AutoMinimum}})
        if (autoMinimum && Between(0, 3) == 0) *factor = Uniform(999, 1e6);
    if (!CBoraszat::IsWineryActivity(s.ActivityIndex)) s.Winery.Reset();
    // The classes that the activity's table leaves open are filled in by the read, and a class
    // rate is its class's.
    for (const int kind : {HazardBurglary, HazardLiability})
        s.HazardClass[static_cast<size_t>(kind)] =
            FillOpenHazardClass(GetActivityCodeNumber(s.ActivityIndex), kind, s.HazardClass[static_cast<size_t>(kind)]);
    for (int kind = HazardFire; kind <= HazardLiability; ++kind)
        s.ClassRate[static_cast<size_t>(kind)] = CTavrin::GetClassRate(kind, s.HazardClass[static_cast<size_t>(kind)]);
    // A glass row's area times its unit price is an amount too.
    for (size_t row = 0; row < s.GlassArea.size(); ++row)
        if (LONGLONG{s.GlassArea[row]} * s.GlassUnitPrice[row] > kLargestAmount)
            s.GlassArea[row] = kLargestAmount / s.GlassUnitPrice[row];
    KeepRowSumsWithinAnAmount(std::span<CKiterjesztett>(s.Buildings));
    KeepRowSumsWithinAnAmount(std::span<BaseDataRow>(s.BaseDataTable.Rows));
    // A site whose base-data table holds rows holds their totals, as its sheet shows them.
    if (s.BaseDataTable.HasData()) {
        int* const sums[] = {&s.BuildingOwn, &s.BuildingForeign, &s.MachineryOwn, &s.MachineryForeign,
                             &s.StockOwn,    &s.StockForeign,    &s.CashSum,      &s.AdditionalCosts};
        for (size_t column = 0; column < std::size(sums); ++column)
            *sums[column] = static_cast<int>(s.BaseDataTable.SumColumn(static_cast<int>(column)));
    }
    // As the site sheet keeps a site of several buildings.
    TakeSeveralBuildingsAsTheSheetShows(s, 0);
    // A known wrong postal code is put right whenever an address passes through a file (with the
    // town it was given for).
    s.Address.PostalCode = s.Address.PostalCode == 6060 ? 6061 : s.Address.PostalCode;
    for (CKiterjesztett& building : s.Buildings)
        building.Address.PostalCode = building.Address.PostalCode == 6060 ? 6061 : building.Address.PostalCode;
    // Under its automatic minimum a module's factor is the one pricing the module sets, as the
    // pages price it.
    if (s.Winery.AutoMinimum) s.Winery.GetPremium();
    if (s.Solar.AutoMinimum) s.Solar.GetAnnualPremium();
}

// Mostly a few entries, now and then a full list; the entries' ids mostly of rules, so that the
// approvals grant and refuse, now and then of none; a rule's entry mostly granted or not.
void RandomOffer::KeepTies(CEngedelyezes& approvals) {
    const size_t used = Between(0, 9) == 0 ? kApprovalEntryCount : static_cast<size_t>(Between(0, 12));
    ApprovalEntryList& entries = approvals.GetEntries();
    for (size_t index = 0; index < entries.size(); ++index) {
        ApprovalEntry& entry = entries[index];
        if (index >= used) {
            entry = {};
            continue;
        }
        if (Between(0, 19) != 0) entry.RuleId = Between(1, kApprovalRuleCount);
        if (Between(0, 2) != 0) entry.Granted = Between(0, 1);
    }
    // One offer in four has the solar plant's business interruption, which only its approval allows.
    if (Between(0, 3) == 0) approvals.GrantApproval(kSolarInterruptionRule);
}

}  // namespace testfile
