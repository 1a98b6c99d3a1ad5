// The premium of the whole offer: the twelve premium lines and their total, the tariff discount,
// the instalment surcharge, the minimum premiums of the annual premium, the fixed-term premium, the
// instalment, the average rate and the probable maximum loss.
//
// This runs on every keystroke. Each answer prices the offer once: a total that an answer needs
// several times is computed once in it, and nothing is kept from one answer to the next. The
// arithmetic never wraps: lines add up in 64 bits and saturate at the largest premium, and total
// less discount plus surcharge is a signed 64-bit amount that does not fall below 0.
#include <algorithm>
#include <array>
#include <cstdint>

#include "document/CTavrin.h"
#include "document/Rounding.h"
#include "document/TableAt.h"
#include "engine/SitePremiums.h"
#include "engine/SiteSums.h"
#include "engine/TariffTables.h"
#include "engine/UnderwritingThresholds.h"

namespace {

constexpr std::int64_t kOfferMinimum = 20'000;
constexpr std::int64_t kEquipmentOfferMinimum = 10'000;  // only equipment and pupils' liability
constexpr unsigned kFuneralMinimum = 30'000;
constexpr unsigned kFuneralMinimumLargeTurnover = 40'000;
constexpr int kFuneralLargeTurnover = 10'000;  // eFt
constexpr std::array<int, 4> kInstalmentsPerYear{12, 4, 2, 1};

unsigned Add(unsigned a, unsigned b) { return SaturatedPremium(static_cast<std::uint64_t>(a) + b); }

// The site being edited and its current values; site 0 stands for none.
struct EditedSite {
    int Site = 0;
    unsigned Property = 0;
    unsigned Burglary = 0;
    unsigned Electrical = 0;
    unsigned ComputerBase = 0;
    unsigned ItemisedGlass = 0;
    unsigned ComputerSum = 0;
    unsigned DataBackup = 0;
    unsigned LaptopExtra = 0;
    unsigned Winery = 0;
    unsigned LaptopSum = 0;
    unsigned Solar = 0;
};

// The twelve lines of the total annual premium, each a whole premium.
struct PremiumLines {
    std::array<unsigned, 12> Lines{};

    unsigned Equipment() const { return Lines[2]; }
    unsigned Total() const {
        std::uint64_t total = 0;
        for (unsigned line : Lines) total += line;
        return SaturatedPremium(total);
    }
};

PremiumLines PriceLines(CTavrin& offer, const EditedSite& e) {
    const BandingSumsScope bandingSums(offer);
    const CEquipmentTable::RowValidityScope tableRows;
    const CAjanlat& header = HeaderOf(offer);
    const unsigned computers =
        offer.CalcComputerPremiumExcept(e.ComputerBase, e.LaptopExtra, e.ComputerSum, e.LaptopSum, e.Site);
    const unsigned electrical = Add(SumSitePremiums(offer, &CTelephely::GetElectricalPremium, e.Site), e.Electrical);
    PremiumLines lines;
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

// Nothing but equipment and pupils' liability: the smaller offer minimum applies.
bool HoldsOnlyEquipmentAndPupils(const CTavrin& offer, const PremiumLines& lines) {
    const unsigned pupils = CTavrin::ApplyLiabilityMinimum(offer.GetPupilLiabilityPremium(HeaderOf(offer).PupilCount),
                                                           HeaderOf(offer).GeneralLiabilityLimitChoice);
    return Add(lines.Equipment(), pupils) == lines.Total();
}

bool IsFixedTerm(const CTavrin& offer) { return HeaderOf(offer).TermKind != 0; }

double SurchargeRate(const CTavrin& offer) {
    return IsFixedTerm(offer) ? 0.0 : CTavrin::GetSurchargeRate(HeaderOf(offer).PaymentFrequency);
}

std::int64_t DiscountOn(std::int64_t amount, double percent) {
    return RoundToInt64(static_cast<double>(amount) * percent / 100);
}

std::int64_t SurchargeOn(std::int64_t amount, double percent, double rate) {
    return RoundToInt64(static_cast<double>(amount - DiscountOn(amount, percent)) * rate);
}

// Total less discount plus surcharge; a discount above 100 % gives 0.
std::int64_t PayableBeforeMinimum(std::int64_t total, double percent, double rate) {
    return std::max<std::int64_t>(0, total - DiscountOn(total, percent) + SurchargeOn(total, percent, rate));
}

std::int64_t RaisedTo(std::int64_t premium, std::int64_t minimum) { return std::max(premium, minimum); }

// The fixed-term reduction; an index outside the table (an end before the start) reduces nothing.
double FixedTermFactor(int fixedTerm, int reductionIndex) {
    return fixedTerm ? 1.0 - CTavrin::GetShortTermReduction(reductionIndex) : 1.0;
}

std::int64_t OfferMinimum(bool onlyEquipment) { return onlyEquipment ? kEquipmentOfferMinimum : kOfferMinimum; }

// The annual premium to pay; the minimum applies last, and only to a premium that is not 0.
unsigned DiscountedPremium(const CTavrin& offer, const PremiumLines& lines, bool onlyEquipment) {
    const std::int64_t payable = PayableBeforeMinimum(lines.Total(), offer.GetTariffDiscountPercent(), SurchargeRate(offer));
    if (payable == 0) return 0;
    if (!onlyEquipment && HasFuneralActivity(offer))
        return offer.ApplyFuneralMinimum(SaturatedPremium(payable));
    return SaturatedPremium(RaisedTo(payable, OfferMinimum(onlyEquipment)));
}

std::int64_t FixedTermAmount(int fixedTerm, int reductionIndex, unsigned amount) {
    return RoundToInt64(amount * FixedTermFactor(fixedTerm, reductionIndex));
}

int InstalmentsPerYear(int fixedTerm, int frequency) {
    return fixedTerm ? 1 : TableAt(kInstalmentsPerYear, frequency, 1);
}

}  // namespace

// ---- Total annual premium ----

unsigned CTavrin::GetTotalAnnualPremium() { return PriceLines(*this, {}).Total(); }

unsigned CTavrin::GetTotalAnnualPremiumExcept(int site, unsigned property, unsigned burglary, unsigned electrical,
                                              unsigned computerBase, unsigned itemisedGlass, unsigned computerSum,
                                              unsigned dataBackup, unsigned laptopExtra, unsigned winery,
                                              unsigned laptopSum, unsigned solar) {
    const EditedSite edited{site,        property,   burglary,  electrical, computerBase, itemisedGlass,
                            computerSum, dataBackup, laptopExtra, winery,   laptopSum,    solar};
    return PriceLines(*this, edited).Total();
}

BOOL CTavrin::QualifiesForEquipmentMinimum() { return HoldsOnlyEquipmentAndPupils(*this, PriceLines(*this, {})); }

BOOL CTavrin::IsEquipmentOnlyOffer() {
    const PremiumLines lines = PriceLines(*this, {});
    return lines.Equipment() == lines.Total();
}

// ---- Discount and surcharge ----

double CTavrin::GetTariffDiscountPercent() const {
    const std::array<int, 10> choices{HeaderOf(*this).TermDiscount,         HeaderOf(*this).StartUpDiscount,
                                      HeaderOf(*this).QuantityDiscountChoice, HeaderOf(*this).LoyaltyDiscountChoice,
                                      HeaderOf(*this).AgentDiscountChoice,  HeaderOf(*this).PriorityTradeDiscountChoice,
                                      GetBusinessPolicyDiscount(), HeaderOf(*this).SpecialistDiscountChoice,
                                      HeaderOf(*this).RiskDiscountChoice,   HeaderOf(*this).DirectDebitDiscountChoice};
    double percent = 0;
    for (unsigned component = 0; component < choices.size(); ++component)
        percent += GetDiscountComponent(component, choices[component]);
    return percent;
}

unsigned CTavrin::GetDiscountAmount() { return CalcDiscountAmount(GetTotalAnnualPremium()); }

unsigned CTavrin::CalcDiscountAmount(unsigned amount) const {
    return SaturatedPremium(DiscountOn(amount, GetTariffDiscountPercent()));
}

unsigned CTavrin::GetInstalmentSurcharge() { return CalcSurchargeForAmount(GetTotalAnnualPremium()); }

unsigned CTavrin::CalcSurchargeForAmount(unsigned amount) const {
    return SaturatedPremium(SurchargeOn(amount, GetTariffDiscountPercent(), SurchargeRate(*this)));
}

unsigned CTavrin::CalcInstalmentSurcharge(int fixedTerm, int frequency, unsigned amount) {
    return SaturatedPremium(RoundToInt64(amount * (fixedTerm ? 0.0 : GetSurchargeRate(frequency))));
}

// ---- Minimum premiums ----

bool HasFuneralActivity(const CTavrin& offer) { return offer.HasActivity(kFuneralActivityCode) != FALSE; }

bool IsLargeFuneralTurnover(int turnoverEft) { return turnoverEft > kFuneralLargeTurnover; }

unsigned CTavrin::ApplyFuneralMinimum(unsigned premium) const { return CalcFuneralMinimum(premium, HeaderOf(*this).Turnover); }

unsigned CTavrin::CalcFuneralMinimum(unsigned premium, int turnover) const {
    if (!HasFuneralActivity(*this)) return premium;
    return std::max(premium, IsLargeFuneralTurnover(turnover) ? kFuneralMinimumLargeTurnover : kFuneralMinimum);
}

unsigned CTavrin::GetDiscountedAnnualPremium() {
    const PremiumLines lines = PriceLines(*this, {});
    return DiscountedPremium(*this, lines, HoldsOnlyEquipmentAndPupils(*this, lines));
}

// ---- Fixed term and instalments ----

// The minimum on the annual premium, then the reduction, then the 20 000 / 10 000 floor (the
// funeral minimum does not apply here).
unsigned CTavrin::GetFixedTermPremium() {
    const PremiumLines lines = PriceLines(*this, {});
    const bool onlyEquipment = HoldsOnlyEquipmentAndPupils(*this, lines);
    const std::int64_t premium =
        FixedTermAmount(HeaderOf(*this).TermKind, HeaderOf(*this).ShortTermChoice, DiscountedPremium(*this, lines, onlyEquipment));
    return SaturatedPremium(premium == 0 ? 0 : RaisedTo(premium, OfferMinimum(onlyEquipment)));
}

unsigned CTavrin::CalcFixedTermPremium(int fixedTerm, int reductionIndex, unsigned amount, int applyMinimum) {
    const std::int64_t premium = FixedTermAmount(fixedTerm, reductionIndex, amount);
    if (premium == 0 || !applyMinimum) return SaturatedPremium(premium);
    return SaturatedPremium(RaisedTo(premium, OfferMinimum(QualifiesForEquipmentMinimum())));
}

unsigned CTavrin::GetInstalmentAmount() {
    return CalcInstalmentAmount(HeaderOf(*this).TermKind, HeaderOf(*this).PaymentFrequency, GetDiscountedAnnualPremium());
}

unsigned CTavrin::CalcInstalmentAmount(int fixedTerm, int frequency, unsigned amount) {
    return SaturatedPremium(RoundToInt64(static_cast<double>(amount) / InstalmentsPerYear(fixedTerm, frequency)));
}

// ---- Average rate and probable maximum loss ----

double CTavrin::GetAverageRate() {
    const double insured = static_cast<double>(SumSiteAdditionalCostSums()) + SumSiteCashSums() + SumSiteStockSums() +
                           SumSiteMachinerySums() + SumSiteBuildingSums() + SumSiteElectricalSums() +
                           SumSiteComputerSums() +
                           GetInterruptionLimit(static_cast<unsigned>(HeaderOf(*this).InterruptionBasis),
                                                HeaderOf(*this).InterruptionPeriodChoice);
    return insured == 0 ? 0.0 : GetDiscountedAnnualPremium() / insured;
}

// The first site is taken first and a later one only when strictly larger.
unsigned CTavrin::GetLargestExposure() const {
    std::uint64_t largest = 0;
    for (int index = 0; index < SitesInUse(); ++index) {
        const CTelephely& site = SiteOf(*this, index);
        const std::uint64_t exposure = static_cast<std::uint64_t>(site.GetTotalSumInsured()) +
                                       site.GetElectricalSumInsured() + site.GetComputerSum();
        largest = std::max(largest, exposure);
    }
    return SaturatedPremium(largest + GetInterruptionLimit(static_cast<unsigned>(HeaderOf(*this).InterruptionBasis),
                                                           HeaderOf(*this).InterruptionPeriodChoice));
}

unsigned CTavrin::GetPmlAtPercent(double percent) const {
    const double limit = GetInterruptionLimit(static_cast<unsigned>(HeaderOf(*this).InterruptionBasis),
                                              HeaderOf(*this).InterruptionPeriodChoice);
    const double largest = GetLargestExposure();
    return SaturatedPremium(TruncateToInt64(limit + (largest - limit) * percent / 100));
}

unsigned CTavrin::GetPml() const { return GetPmlAtPercent(PmlPercent); }
