// The premium of the whole offer: the twelve premium lines and their total, the tariff discount,
// the instalment surcharge, the minimum premiums of the annual premium, the fixed-term premium, the
// instalment, the average rate and the probable maximum loss.
//
// This runs on every keystroke. Each answer prices the offer once: a total that an answer needs
// several times is computed once in it, and nothing is kept from one answer to the next. The
// arithmetic never wraps: lines add up in 64 bits, and total less discount plus surcharge is a
// signed 64-bit amount that does not fall below 0.
#include <algorithm>
#include <array>
#include <cstdint>

#include "document/CTavrin.h"
#include "document/FixedTerm.h"
#include "document/Rounding.h"
#include "document/TableAt.h"
#include "engine/PremiumSteps.h"
#include "engine/SitePremiums.h"
#include "engine/SiteSums.h"
#include "engine/TariffTables.h"
#include "engine/UnderwritingThresholds.h"

namespace {

// The floor of the annual premium that DiscountedPremium applies, unless the funeral minimum
// applies instead.
constexpr std::int64_t kOfferMinimum = 20'000;
// Used when HoldsOnlyEquipmentAndPupils finds that no other line has any premium.
constexpr std::int64_t kEquipmentOfferMinimum = 10'000;  // only equipment and pupils' liability
constexpr ULONGLONG kFuneralMinimum = 30'000;
constexpr ULONGLONG kFuneralMinimumLargeTurnover = 40'000;
// The large-turnover minimum applies only above this value; a turnover of exactly 10,000 eFt still
// gets 30,000.
constexpr int kFuneralLargeTurnover = 10'000;  // eFt
// A product limit choice below this counts as too low for a large funeral turnover.
constexpr int kFuneralLowestProductLimit = 1;   // the 5/15 limit pair
// Indexed by payment frequency; InstalmentsPerYear passes 1 as the third argument of TableAt for
// this table.
constexpr std::array<int, 4> kInstalmentsPerYear{12, 4, 2, 1};

// Each line and the total are added through AddToTotal, which keeps the sums from wrapping.
ULONGLONG Add(ULONGLONG a, ULONGLONG b) { return AddToTotal(a, b); }

// The site being edited and its current values; site 0 stands for none.
struct EditedSite {
    int Site = 0;
    // The edited site's premiums replace its stored ones: PriceLines adds each value to the sum
    // over the other sites.
    ULONGLONG Property = 0;
    ULONGLONG Burglary = 0;
    ULONGLONG Electrical = 0;
    ULONGLONG ComputerBase = 0;
    ULONGLONG ItemisedGlass = 0;
    ULONGLONG ComputerSum = 0;
    ULONGLONG DataBackup = 0;
    ULONGLONG LaptopExtra = 0;
    ULONGLONG Winery = 0;
    ULONGLONG LaptopSum = 0;
    ULONGLONG Solar = 0;
};

// The twelve lines of the total annual premium, each a whole premium.
struct PremiumLines {
    // The order is: property, burglary, electrical with computers, glass, courier robbery,
    // interruption, solar interruption, liability, transit, data backup, winery and solar.
    std::array<ULONGLONG, 12> Lines{};

    ULONGLONG Equipment() const { return Lines[2]; }
    ULONGLONG Total() const {
        std::uint64_t total = 0;
        for (ULONGLONG line : Lines) total = AddToTotal(total, line);
        return total;
    }
};

// Each site-based line adds up the sites other than e.Site and then adds that site's edited value.
// With a default EditedSite, no site is left out and 0 is added.
PremiumLines PriceLines(CTavrin& offer, const EditedSite& e) {
    // Both scopes live until the lines are returned, so every premium priced below is priced
    // inside them.
    const BandingSumsScope bandingSums(offer);
    const CEquipmentTable::RowValidityScope tableRows;
    const CAjanlat& header = HeaderOf(offer);
    const ULONGLONG computers =
        offer.CalcComputerPremiumExcept(e.ComputerBase, e.LaptopExtra, e.ComputerSum, e.LaptopSum, e.Site);
    // Computers join the electrical premium before ApplyElectricalMinimum, so the minimum is
    // checked against the combined line.
    const ULONGLONG electrical = Add(SumSitePremiums(offer, &CTelephely::GetElectricalPremium, e.Site), e.Electrical);
    PremiumLines lines;
    // The edited site's itemised glass is added only when GlassCoverKind is 0; first-loss glass
    // does not depend on any site.
    lines.Lines = {
        CTavrin::ApplyBasicMinimum(Add(offer.SumSitePropertyPremiumsExcept(e.Site), e.Property)),
        Add(offer.SumSiteBurglaryPremiumsExcept(e.Site), e.Burglary),
        CTavrin::ApplyElectricalMinimum(Add(electrical, computers)),
        Add(offer.GetGlassPremiumExcept(header.GlassCoverKind, header.GlassLimitChoice, e.Site),
            header.GlassCoverKind ? 0u : e.ItemisedGlass),
        offer.GetCourierRobberyPremium(),
        offer.GetInterruptionPremium(),
        offer.GetSolarInterruptionPremium(),
        CTavrin::ApplyLiabilityMinimum(offer.GetLiabilityPremiumTotal(), header.GeneralLiabilityLimitChoice),
        offer.GetTransitPremium(),
        Add(e.DataBackup, CountedDataBackupPremiums(offer, computers, e.Site)),
        Add(offer.SumSiteWineryPremiumsExcept(e.Site), e.Winery),
        Add(offer.SumSiteSolarPremiumsExcept(e.Site), e.Solar),
    };
    return lines;
}

// The lines of the offer as it stands, kept by an answer that keeps them.
PremiumLines OfferLines(CTavrin& offer) {
    std::optional<BandingSumsScope::PremiumLines>* kept = BandingSumsScope::PremiumLinesKeptFor(offer);
    // When a scope keeps the lines, the first answer prices them and later calls in the same
    // answer reuse them; without such a scope, every call prices the offer again.
    if (kept && *kept) return PremiumLines{**kept};
    const PremiumLines lines = PriceLines(offer, {});
    if (kept) *kept = lines.Lines;
    return lines;
}

// Nothing but equipment and pupils' liability: the smaller offer minimum applies.
bool HoldsOnlyEquipmentAndPupils(const CTavrin& offer, const PremiumLines& lines) {
    // The pupils' premium goes through the same liability minimum that the liability line uses, so
    // the comparison below matches like with like.
    const ULONGLONG pupils = CTavrin::ApplyLiabilityMinimum(offer.GetPupilLiabilityPremium(HeaderOf(offer).PupilCount),
                                                           HeaderOf(offer).GeneralLiabilityLimitChoice);
    // For example, equipment 8,000 plus pupils 1,500 equal to a total of 9,500 means that every
    // other line is 0.
    return Add(lines.Equipment(), pupils) == lines.Total();
}

double SurchargeRate(const CTavrin& offer) {
    // A fixed-term offer carries no instalment surcharge, whatever its payment frequency.
    return IsFixedTerm(HeaderOf(offer).TermKind) ? 0.0 : CTavrin::GetSurchargeRate(HeaderOf(offer).PaymentFrequency);
}

std::int64_t DiscountOn(std::int64_t amount, double percent) {
    // The discount is rounded from the undiscounted amount; for example, 100,000 at 12.5 percent
    // gives 12,500.
    return RoundToInt64(static_cast<double>(amount) * percent / 100);
}

std::int64_t SurchargeOn(std::int64_t amount, double percent, double rate) {
    // The surcharge is charged on the amount after the rounded discount; for example, 100,000 with
    // 10 percent off and a rate of 0.03 gives 90,000 times 0.03, which is 2,700.
    return RoundToInt64(static_cast<double>(amount - DiscountOn(amount, percent)) * rate);
}

std::int64_t RaisedTo(std::int64_t premium, std::int64_t minimum) { return std::max(premium, minimum); }

double FixedTermFactor(int fixedTerm, int reductionIndex) {
    // A non-fixed-term offer keeps the full annual amount and ignores the reduction index.
    return fixedTerm ? 1.0 - CTavrin::GetShortTermReduction(reductionIndex) : 1.0;
}

std::int64_t OfferMinimum(bool onlyEquipment) { return onlyEquipment ? kEquipmentOfferMinimum : kOfferMinimum; }

// The annual premium to pay; the minimum applies last, and only to a premium that is not 0.
ULONGLONG DiscountedPremium(const CTavrin& offer, const PremiumLines& lines, bool onlyEquipment) {
    // A payable of 0 stays 0 and is never raised to any minimum.
    const std::int64_t payable = PayableBeforeMinimum(offer, lines.Total());
    if (payable == 0) return 0;
    // For an offer with a funeral activity, the funeral minimum replaces the offer minimum, but
    // not when the offer holds only equipment and pupils' liability.
    if (!onlyEquipment && HasFuneralActivity(offer))
        return offer.ApplyFuneralMinimum(SaturatedPremium(payable));
    return SaturatedPremium(RaisedTo(payable, OfferMinimum(onlyEquipment)));
}

int InstalmentsPerYear(int fixedTerm, int frequency) {
    // A fixed-term offer is paid in one instalment, whatever its frequency.
    return fixedTerm ? 1 : TableAt(kInstalmentsPerYear, frequency, 1);
}

}  // namespace

// ---- Steps to the premium to pay ----

std::int64_t PayableBeforeMinimum(const CTavrin& offer, ULONGLONG total) {
    const auto amount = static_cast<std::int64_t>(total);
    const double percent = offer.GetTariffDiscountPercent();
    // For example, 100,000 with 10 percent off and a rate of 0.05 gives 100,000 minus 10,000 plus
    // 4,500, which is 94,500; a negative result becomes 0.
    return std::max<std::int64_t>(0, amount - DiscountOn(amount, percent) + SurchargeOn(amount, percent, SurchargeRate(offer)));
}

std::int64_t FixedTermAmount(int fixedTerm, int reductionIndex, ULONGLONG amount) {
    // Rounds once after the reduction factor, so a 0 amount stays 0 here.
    return RoundToInt64(amount * FixedTermFactor(fixedTerm, reductionIndex));
}

// ---- Total annual premium ----

ULONGLONG CTavrin::GetTotalAnnualPremium() { return OfferLines(*this).Total(); }

ULONGLONG CTavrin::GetTotalAnnualPremiumExcept(int site, ULONGLONG property, ULONGLONG burglary, ULONGLONG electrical,
                                              ULONGLONG computerBase, ULONGLONG itemisedGlass, ULONGLONG computerSum,
                                              ULONGLONG dataBackup, ULONGLONG laptopExtra, ULONGLONG winery,
                                              ULONGLONG laptopSum, ULONGLONG solar) {
    // The argument order differs from the field order of EditedSite, and this braced list matches
    // the field order, not the parameter list.
    const EditedSite edited{site,        property,   burglary,  electrical, computerBase, itemisedGlass,
                            computerSum, dataBackup, laptopExtra, winery,   laptopSum,    solar};
    return PriceLines(*this, edited).Total();
}

BOOL CTavrin::QualifiesForEquipmentMinimum() { return HoldsOnlyEquipmentAndPupils(*this, OfferLines(*this)); }

BOOL CTavrin::IsEquipmentOnlyOffer() {
    const PremiumLines lines = OfferLines(*this);
    return lines.Equipment() == lines.Total();
}

// ---- Discount and surcharge ----

double CTavrin::GetTariffDiscountPercent() const {
    // Each choice's position is its component index for GetDiscountComponent, so the order of this
    // list matters; the percents are added, not compounded.
    const std::array<int, 10> choices{HeaderOf(*this).TermDiscount,         HeaderOf(*this).StartUpDiscount,
                                      HeaderOf(*this).QuantityDiscountChoice, HeaderOf(*this).LoyaltyDiscountChoice,
                                      HeaderOf(*this).AgentDiscountChoice,  HeaderOf(*this).PriorityTradeDiscountChoice,
                                      GetBusinessPolicyDiscount(), HeaderOf(*this).SpecialistDiscountChoice,
                                      HeaderOf(*this).RiskDiscountChoice,   HeaderOf(*this).DirectDebitDiscountChoice};
    double percent = 0;
    for (ULONGLONG component = 0; component < choices.size(); ++component)
        percent += GetDiscountComponent(component, choices[component]);
    return percent;
}

ULONGLONG CTavrin::GetDiscountAmount() { return CalcDiscountAmount(GetTotalAnnualPremium()); }

ULONGLONG CTavrin::CalcDiscountAmount(ULONGLONG amount) const {
    return SaturatedPremium(DiscountOn(amount, GetTariffDiscountPercent()));
}

ULONGLONG CTavrin::GetInstalmentSurcharge() { return CalcSurchargeForAmount(GetTotalAnnualPremium()); }

ULONGLONG CTavrin::CalcSurchargeForAmount(ULONGLONG amount) const {
    return SaturatedPremium(SurchargeOn(amount, GetTariffDiscountPercent(), SurchargeRate(*this)));
}

ULONGLONG CTavrin::CalcInstalmentSurcharge(int fixedTerm, int frequency, ULONGLONG amount) {
    // Unlike CalcSurchargeForAmount, this applies the rate to the amount as given, with no
    // discount taken off first.
    return SaturatedPremium(RoundToInt64(amount * (fixedTerm ? 0.0 : GetSurchargeRate(frequency))));
}

// ---- Minimum premiums ----

bool HasFuneralActivity(const CTavrin& offer) { return offer.HasActivity(kFuneralActivityCode) != FALSE; }

bool IsLargeFuneralTurnover(int turnoverEft) { return turnoverEft > kFuneralLargeTurnover; }

bool IsFuneralProductLimitTooLow(const CTavrin& offer, int turnoverEft, int productLimitChoice) {
    // True only for a funeral activity, a turnover above 10,000 eFt and product limit choice 0.
    return HasFuneralActivity(offer) && IsLargeFuneralTurnover(turnoverEft) && productLimitChoice < kFuneralLowestProductLimit;
}

bool FuneralClauseApplies(const CTavrin& offer) { return HasFuneralActivity(offer) && offer.GetLiabilityPremium(2) != 0; }

ULONGLONG CTavrin::ApplyFuneralMinimum(ULONGLONG premium) const { return CalcFuneralMinimum(premium, HeaderOf(*this).Turnover); }

ULONGLONG CTavrin::CalcFuneralMinimum(ULONGLONG premium, int turnover) const {
    if (!HasFuneralActivity(*this)) return premium;
    // For example, a premium of 25,000 with a turnover of 12,000 eFt is raised to 40,000.
    return std::max(premium, IsLargeFuneralTurnover(turnover) ? kFuneralMinimumLargeTurnover : kFuneralMinimum);
}

ULONGLONG CTavrin::GetDiscountedAnnualPremium() {
    const PremiumLines lines = OfferLines(*this);
    return DiscountedPremium(*this, lines, HoldsOnlyEquipmentAndPupils(*this, lines));
}

// ---- Fixed term and instalments ----

// The minimum on the annual premium, then the reduction, then the 20 000 / 10 000 floor (the
// funeral minimum does not apply here).
ULONGLONG CTavrin::GetFixedTermPremium() {
    const PremiumLines lines = OfferLines(*this);
    const bool onlyEquipment = HoldsOnlyEquipmentAndPupils(*this, lines);
    // The annual premium already carries its own minimum before the reduction, so the floor after
    // it can raise a short term back up, for example from 12,000 to 20,000.
    const std::int64_t premium =
        FixedTermAmount(IsFixedTerm(HeaderOf(*this).TermKind), HeaderOf(*this).ShortTermChoice, DiscountedPremium(*this, lines, onlyEquipment));
    return SaturatedPremium(premium == 0 ? 0 : RaisedTo(premium, OfferMinimum(onlyEquipment)));
}

ULONGLONG CTavrin::CalcFixedTermPremium(int fixedTerm, int reductionIndex, ULONGLONG amount, int applyMinimum) {
    const std::int64_t premium = FixedTermAmount(fixedTerm, reductionIndex, amount);
    if (premium == 0 || !applyMinimum) return SaturatedPremium(premium);
    // QualifiesForEquipmentMinimum prices the offer's lines again unless an answer keeps them.
    return SaturatedPremium(RaisedTo(premium, OfferMinimum(QualifiesForEquipmentMinimum())));
}

ULONGLONG CTavrin::GetInstalmentAmount() {
    return CalcInstalmentAmount(IsFixedTerm(HeaderOf(*this).TermKind), HeaderOf(*this).PaymentFrequency, GetDiscountedAnnualPremium());
}

ULONGLONG CTavrin::CalcInstalmentAmount(int fixedTerm, int frequency, ULONGLONG amount) {
    // For example, 94,500 paid quarterly gives 23,625 an instalment.
    return SaturatedPremium(RoundToInt64(static_cast<double>(amount) / InstalmentsPerYear(fixedTerm, frequency)));
}

// ---- Average rate and probable maximum loss ----

double CTavrin::GetAverageRate() {
    // The insured sums of all sites and the interruption limit add up in double, so a sum that
    // overflows 64 bits cannot wrap here.
    const double insured = static_cast<double>(SumSiteAdditionalCostSums()) + SumSiteCashSums() + SumSiteStockSums() +
                           SumSiteMachinerySums() + SumSiteBuildingSums() + SumSiteElectricalSums() +
                           SumSiteComputerSums() +
                           GetInterruptionLimit(static_cast<ULONGLONG>(HeaderOf(*this).InterruptionBasis),
                                                HeaderOf(*this).InterruptionPeriodChoice);
    // An offer with nothing insured gives 0 instead of dividing by 0.
    return insured == 0 ? 0.0 : GetDiscountedAnnualPremium() / insured;
}

// The first site is taken first and a later one only when strictly larger.
ULONGLONG CTavrin::GetLargestExposure() const {
    std::uint64_t largest = 0;
    for (int index = 0; index < SitesInUse(); ++index) {
        const CTelephely& site = SiteOf(*this, index);
        const std::uint64_t exposure = static_cast<std::uint64_t>(site.GetTotalSumInsured()) +
                                       site.GetElectricalSumInsured() + site.GetComputerSum();
        largest = std::max(largest, exposure);
    }
    // The interruption limit is added once to the largest site, not to each site.
    return SaturatedPremium(largest + GetInterruptionLimit(static_cast<ULONGLONG>(HeaderOf(*this).InterruptionBasis),
                                                           HeaderOf(*this).InterruptionPeriodChoice));
}

ULONGLONG CTavrin::GetPmlAtPercent(double percent) const {
    const double limit = GetInterruptionLimit(static_cast<ULONGLONG>(HeaderOf(*this).InterruptionBasis),
                                              HeaderOf(*this).InterruptionPeriodChoice);
    const double largest = GetLargestExposure();
    // The PML runs from the interruption limit at 0 percent up to the largest exposure at 100
    // percent; for example, a limit of 1,000,000, an exposure of 5,000,000 and 25 percent give
    // 2,000,000.
    return SaturatedPremium(TruncateToInt64(limit + (largest - limit) * percent / 100));
}

ULONGLONG CTavrin::GetPml() const { return GetPmlAtPercent(PmlPercent); }
