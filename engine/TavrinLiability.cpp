// The four liability covers of the offer: general, employer's, product and service, pupils'. The
// class-dependent rates take the highest liability class of the sites in use.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "document/CTavrin.h"
#include "document/Rounding.h"
#include "document/TableAt.h"
#include "engine/SiteSums.h"
#include "engine/TariffTables.h"
#include "engine/UnderwritingThresholds.h"

namespace {

constexpr double kGeneralAreaRate = 30;   // Ft per m² when no turnover can be stated
// With area mode set, the general and product rates no longer depend on the liability class. These
// fixed rates are used, and the header multipliers are applied to them later.
constexpr double kProductAreaRate = 60;
// The floor for the product premium of an offer with a funeral site. It is applied only when
// turnover (or area) is positive, so a zero basis still gives 0.
constexpr ULONGLONG kFuneralProductMinimum = 10'000;

// Pupils' rates of the lowest class by the number of pupils, and that class's minimum premiums.
struct PupilBracket {
    // UpTo is inclusive. For example, 80 pupils falls in the second bracket, with rate 900 and
    // minimum 30,000, while 81 pupils falls in the third.
    int UpTo;
    int Rate;
    ULONGLONG Minimum;
};
// Only this class uses the brackets below; every other class reads the small or large pupil table.
constexpr int kLowestPupilClass = 1;
// Brackets must stay in ascending UpTo order, because the lookup takes the first that fits. The
// last bound is the largest int, so every count, including zero or negative, finds a bracket.
constexpr std::array<PupilBracket, 5> kLowestClassPupilBrackets{{
    {25, 1'200, 0},
    {80, 900, 30'000},
    {200, 660, 72'000},
    {400, 500, 132'000},
    {std::numeric_limits<int>::max(), 400, 200'000},
}};
// For classes other than the lowest, counts up to and including 25 use the small table and larger
// counts use the large table.
constexpr int kSmallClassPupils = 25;

// Returns the first bracket whose UpTo is at least pupils. Since the last UpTo is the int maximum,
// the fallback after the loop is reached by no int value.
const PupilBracket& LowestClassBracket(int pupils) {
    for (const PupilBracket& bracket : kLowestClassPupilBrackets)
        if (pupils <= bracket.UpTo) return bracket;
    return kLowestClassPupilBrackets.back();
}

// These values are what GetLiabilityPremium expects as its kind; any other value yields a premium
// of 0.
enum LiabilityKind { General = 0, Employer = 1, Product = 2, Pupils = 3 };

// What every liability kind of one answer shares, read from the offer once.
struct LiabilityBasis {
    // Degression is computed from the Turnover and AreaMode members. It relies on their being
    // declared, and so initialised, before Degression; reordering the fields would feed it
    // uninitialised values.
    explicit LiabilityBasis(const CTavrin& offer)
        : Offer(offer),
          Header(HeaderOf(offer)),
          Class(offer.GetMaxLiabilityClass()),
          AreaMode(NoTurnoverOf(offer)),
          Turnover(static_cast<ULONGLONG>(HeaderOf(offer).Turnover)),
          Degression(CTavrin::GetTurnoverDegression(Turnover, AreaMode)),
          Deductible(CTavrin::GetLiabilityDeductibleFactor(HeaderOf(offer).LiabilityDeductibleChoice)),
          Funeral(HasFuneralActivity(offer)) {}

    // Both references point into the offer, so a basis must not outlive the offer it was built
    // from.
    const CTavrin& Offer;
    const CAjanlat& Header;
    int Class;
    int AreaMode;
    ULONGLONG Turnover;  // or the floor area in m² in area mode
    double Degression;
    double Deductible;
    bool Funeral;  // a site has activity 9303
};

// The rates of the tariff before the cover's internal multiplier.
double ProductTariffRate(int liabilityClass, int areaMode, bool funeral) {
    // The funeral activity doubles whichever base applies. For example, in area mode the rate
    // becomes 120 instead of 60.
    const double base = areaMode ? kProductAreaRate : TableAt(g_ProductLiabilityClassTable, liabilityClass);
    return funeral ? 2 * base : base;
}

double GeneralTariffRate(int liabilityClass, int areaMode) {
    return areaMode ? kGeneralAreaRate : TableAt(g_GeneralLiabilityClassTable, liabilityClass);
}

double PupilTariffRate(int pupils, int liabilityClass) {
    if (liabilityClass == kLowestPupilClass) return LowestClassBracket(pupils).Rate;
    return TableAt(pupils <= kSmallClassPupils ? g_PupilRateTableSmall : g_PupilRateTableLarge, liabilityClass);
}

double ProductRate(const CAjanlat& header, int liabilityClass, int areaMode, bool funeral) {
    return header.ProductLiabilityMultiplier * ProductTariffRate(liabilityClass, areaMode, funeral);
}

double GeneralModifier(const LiabilityBasis& b) {
    return b.Deductible * b.Degression * CTavrin::GetLiabilityLimitFactor(b.Header.GeneralLiabilityLimitChoice);
}

// The combined rate is rounded to two decimals before it meets the turnover. For example, a
// modifier of 0.8 times a rate of 12.345 gives 9.876, rounded to 9.88, and on a turnover of 1,000
// the premium is 9,880.
double GeneralRate(const LiabilityBasis& b) {
    return Round2Decimals(GeneralModifier(b) * b.Offer.GetGeneralLiabilityRate(b.Class, b.AreaMode));
}

ULONGLONG GeneralLiabilityPremium(const LiabilityBasis& b) {
    return static_cast<ULONGLONG>(RoundToInt64(GeneralRate(b) * b.Turnover));
}

// Unlike the general and product modifiers, this one has no degression and uses the headcount
// factor instead.
double EmployerModifier(const LiabilityBasis& b) {
    return CTavrin::GetLiabilityLimitFactor(b.Header.EmployerLiabilityLimitChoice) * b.Deductible *
           CTavrin::GetHeadcountFactor(b.Header.EmployeeCount);
}

// No degression and no two-decimal rounding: a whole forint amount per head.
int EmployerRatePerHead(const LiabilityBasis& b) {
    // The premium is this whole-forint rate times the headcount, so rounding happens once per head
    // and not on the total.
    return RoundToInt(EmployerModifier(b) * TableAt(g_EmployerLiabilityRateTable, b.Class) *
                      b.Header.EmployerLiabilityMultiplier);
}

ULONGLONG EmployerLiabilityPremium(const LiabilityBasis& b) {
    // The product is taken in 64 bits before saturation, so a large headcount cannot overflow int.
    return SaturatedPremium(static_cast<std::int64_t>(EmployerRatePerHead(b)) * b.Header.EmployeeCount);
}

double ProductModifier(const LiabilityBasis& b) {
    return CTavrin::GetLiabilityLimitFactor(b.Header.ProductLiabilityLimitChoice) * b.Deductible * b.Degression;
}

double ProductLiabilityRate(const LiabilityBasis& b) {
    return Round2Decimals(ProductModifier(b) * ProductRate(b.Header, b.Class, b.AreaMode, b.Funeral));
}

ULONGLONG ProductLiabilityPremium(const LiabilityBasis& b) {
    // A cover that is not taken gives 0 before any rate is read, and the funeral minimum does not
    // lift it.
    if (b.Header.NoProductLiability) return 0;
    const auto premium = static_cast<ULONGLONG>(RoundToInt64(ProductLiabilityRate(b) * b.Turnover));
    // For example, a rate of 5 on a turnover of 1,000 gives 5,000, which is raised to 10,000 for a
    // funeral site.
    if (b.Funeral && premium < kFuneralProductMinimum && b.Turnover > 0) return kFuneralProductMinimum;
    return premium;
}

ULONGLONG PupilLiabilityPremium(const CTavrin& offer, int pupils, int liabilityClass) {
    // The per-pupil rate is already rounded to a whole forint by GetPupilRate.
    const ULONGLONG premium =
        SaturatedPremium(static_cast<std::int64_t>(offer.GetPupilRate(pupils, liabilityClass)) * pupils);
    // The bracket minimum applies only to the lowest class and only to a nonzero premium. For
    // example, 100 pupils at 660 gives 66,000, raised to 72,000, while zero pupils stays 0.
    if (liabilityClass != kLowestPupilClass || premium == 0) return premium;
    return std::max(premium, LowestClassBracket(pupils).Minimum);
}

ULONGLONG LiabilityPremiumOfKind(int kind, const LiabilityBasis& b) {
    switch (kind) {
        case General: return GeneralLiabilityPremium(b);
        case Employer: return EmployerLiabilityPremium(b);
        case Product: return ProductLiabilityPremium(b);
        case Pupils: return PupilLiabilityPremium(b.Offer, b.Header.PupilCount, b.Class);
        default: return 0;
    }
}

}  // namespace

// This rate includes the header multiplier, and GeneralRate builds on it, so the multiplier enters
// the general premium through this method.
double CTavrin::GetGeneralLiabilityRate(int liabilityClass, int areaMode) const {
    return HeaderOf(*this).GeneralLiabilityMultiplier * GeneralTariffRate(liabilityClass, areaMode);
}

double CTavrin::GetEmployerLiabilityRate(int liabilityClass) const {
    return TableAt(g_EmployerLiabilityRateTable, liabilityClass) * HeaderOf(*this).EmployerLiabilityMultiplier;
}

// The funeral flag is read from the offer here, not from a LiabilityBasis.
double CTavrin::GetProductLiabilityRate(int liabilityClass, int areaMode) const {
    return ProductRate(HeaderOf(*this), liabilityClass, areaMode, HasFuneralActivity(*this));
}

int CTavrin::GetPupilRate(int pupils, int liabilityClass) const {
    return RoundHalfUp(PupilTariffRate(pupils, liabilityClass) * HeaderOf(*this).PupilLiabilityMultiplier);
}

// The class is the offer's highest, but the pupil count is the caller's rather than the header's.
ULONGLONG CTavrin::GetPupilLiabilityPremium(int pupils) const {
    return PupilLiabilityPremium(*this, pupils, GetMaxLiabilityClass());
}

// Builds a fresh basis on each call, so it reads the current state of the offer every time.
ULONGLONG CTavrin::GetLiabilityPremium(int kind) const { return LiabilityPremiumOfKind(kind, LiabilityBasis(*this)); }

// Each figure is computed by the same helpers as the premiums, so the displayed figures match
// them. Total builds its own basis through GetLiabilityPremiumTotal.
LiabilityFigures CTavrin::GetLiabilityFigures() const {
    const LiabilityBasis b(*this);
    const CAjanlat& h = HeaderOf(*this);
    LiabilityFigures f;
    f.Class = b.Class;
    f.Degression = b.Degression;
    f.DeductibleFactor = b.Deductible;
    f.General = {GetLiabilityLimitFactor(h.GeneralLiabilityLimitChoice),
                 RateBeforeMultiplier(GetGeneralLiabilityRate(b.Class, b.AreaMode), h.GeneralLiabilityMultiplier,
                                      GeneralTariffRate(b.Class, b.AreaMode)),
                 GeneralModifier(b), GeneralRate(b), GeneralLiabilityPremium(b)};
    f.Product = {GetLiabilityLimitFactor(h.ProductLiabilityLimitChoice),
                 RateBeforeMultiplier(GetProductLiabilityRate(b.Class, b.AreaMode), h.ProductLiabilityMultiplier,
                                      ProductTariffRate(b.Class, b.AreaMode, b.Funeral)),
                 ProductModifier(b), ProductLiabilityRate(b), ProductLiabilityPremium(b)};
    f.Employer = {GetLiabilityLimitFactor(h.EmployerLiabilityLimitChoice),
                  GetHeadcountFactor(h.EmployeeCount),
                  EmployerModifier(b),
                  RoundToInt(RateBeforeMultiplier(GetEmployerLiabilityRate(b.Class), h.EmployerLiabilityMultiplier,
                                                  TableAt(g_EmployerLiabilityRateTable, b.Class))),
                  EmployerRatePerHead(b),
                  EmployerLiabilityPremium(b)};
    f.PupilTariffRate = RoundHalfUp(RateBeforeMultiplier(GetPupilRate(h.PupilCount, b.Class), h.PupilLiabilityMultiplier,
                                                         PupilTariffRate(h.PupilCount, b.Class)));
    f.PupilPremium = PupilLiabilityPremium(*this, h.PupilCount, b.Class);
    f.Total = GetLiabilityPremiumTotal();
    return f;
}

// All four kinds are summed in unsigned 64 bits and then saturated once, so each kind is computed
// from one shared basis.
ULONGLONG CTavrin::GetLiabilityPremiumTotal() const {
    const LiabilityBasis basis(*this);
    std::uint64_t total = 0;
    for (int kind : {General, Employer, Product, Pupils}) total += LiabilityPremiumOfKind(kind, basis);
    return SaturatedPremium(total);
}

// The product premium is 0 when the cover is not taken, and the whole liability premium is 0 only
// when every kind is.
ULONGLONG CTavrin::GetEffectiveProductPremium() const { return GetLiabilityPremium(Product); }

// Gives the same answer as testing GetEffectiveProductPremium for nonzero.
BOOL CTavrin::HasProductLiabilityPremium() const { return GetLiabilityPremium(Product) != 0; }
