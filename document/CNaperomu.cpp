#include "document/CNaperomu.h"

#include <algorithm>
#include <cmath>

#include "document/RecordProtocol.h"
#include "document/Rounding.h"
#include "document/SolarTables.h"
#include "document/TableAt.h"

namespace {

// Offers read from files up to this version priced a premium factor below 0.01 as 1.0.
constexpr int kLastVersionWithoutZeroFactor = 70;
constexpr double kSmallestFactorInUse = 0.01;

// ---- Rates and premium terms ----

// The rate is multiplied by each risk factor in turn, in the order of the questions: a product of
// the factors taken first rounds differently on a decimal tie.
double RateBeforeFactor(int electrical, int namedPerils, int pctIndex, int fixedIndex,
                        const CNaperomu::RiskAnswers& answers) {
    double rate = 0.0;
    if (electrical)
        rate = TableAt(g_SolarPctDeductibleTable, pctIndex, kNeutralSolarOptionRow).Factor * kSolarElectricalBaseRate;
    else if (namedPerils)
        rate = TableAt(g_SolarFixedDeductibleTable, fixedIndex, kNeutralSolarOptionRow).Factor * kSolarNamedPerilsBaseRate;
    for (std::size_t question = 0; question < answers.size(); ++question) {
        const SolarRiskQuestion& row = g_SolarRiskFactorTable[question];
        rate *= answers[question] ? row.YesFactor : row.NoFactor;
    }
    return rate;
}

// trunc(Round2ViaText(rate) * sum).
std::uint64_t RateTerm(double rate, ULONGLONG sum) {
    return static_cast<std::uint64_t>(TruncateToInt64(Round2ViaText(rate) * sum));
}

// The limits count only with the named-perils module; the electrical-equipment module ignores them.
std::uint64_t SupplementaryTerms(int electrical, int namedPerils, ULONGLONG sum, double rate,
                                 const CNaperomu::RiskLimits& limits) {
    if (electrical || !namedPerils) return 0;
    std::uint64_t terms = 0;
    for (std::size_t risk = 0; risk < limits.size(); ++risk) {
        const double factor = TableAt(*g_SolarSupplementaryRiskTables[risk], limits[risk], kNeutralSolarLimitRow).Factor;
        if (factor != 0.0) terms += RateTerm(factor * rate, sum);  // a zero factor adds exactly 0
    }
    return terms;
}

ULONGLONG PremiumOf(std::int64_t premium) { return premium < 0 ? 0 : static_cast<ULONGLONG>(premium); }

// ---- The automatic minimum ----
//
// The factor moves in steps of 0.01 from a first step that may start off the grid. From then on
// every factor is n hundredths for a whole n, exactly the double that n / 100.0 gives, and the
// premium never falls as n grows. So instead of stepping, the stopping point of the walk is
// searched.

constexpr std::int64_t kGridLimit = 100'000'000;  // the largest factor in hundredths
constexpr std::int64_t kFactorOne = 100;
constexpr std::int64_t kMinimum = kSolarMinimumPremium;

std::int64_t GridIndex(double onGrid) { return std::llround(onGrid * 100.0); }
double GridFactor(std::int64_t n) { return static_cast<double>(n) / 100.0; }

// The premium at n hundredths; the last value is kept, as the search asks for it again.
template <class PremiumOfFactor>
class GridPremium {
public:
    explicit GridPremium(const PremiumOfFactor& premium) : m_premium(premium) {}
    std::int64_t operator()(std::int64_t n) {
        if (n != m_lastIndex) {
            m_lastIndex = n;
            m_lastPremium = m_premium(GridFactor(n));
        }
        return m_lastPremium;
    }

private:
    const PremiumOfFactor& m_premium;
    std::int64_t m_lastIndex = kGridLimit + 1;
    std::int64_t m_lastPremium = 0;
};

// The smallest n in (below, above] whose premium reaches target, or above when none does; below
// itself is never priced. guess is where to look first.
template <class Premium>
std::int64_t FirstReaching(std::int64_t below, std::int64_t above, std::int64_t target, std::int64_t guess,
                           Premium& premium) {
    guess = std::clamp(guess, below + 1, above);
    std::int64_t step = 1;
    if (premium(guess) >= target) {
        above = guess;
        for (std::int64_t probe = above - 1; probe > below; probe = above - step) {
            if (premium(probe) < target) {
                below = probe;
                break;
            }
            above = probe;
            step *= 2;
        }
    } else {
        below = guess;
        for (std::int64_t probe = std::min(below + 1, above); probe < above; probe = std::min(below + step, above)) {
            if (premium(probe) >= target) {
                above = probe;
                break;
            }
            below = probe;
            step *= 2;
        }
    }
    while (above - below > 1) {
        const std::int64_t middle = below + (above - below) / 2;
        (premium(middle) >= target ? above : below) = middle;
    }
    return above;
}

// Where a linear premium would reach target, judged from the premium at n.
std::int64_t LinearGuess(std::int64_t n, std::int64_t premium, std::int64_t target) {
    if (n <= 0 || premium <= 0) return n + 1;
    return static_cast<std::int64_t>(std::ceil(static_cast<double>(target) * static_cast<double>(n) /
                                               static_cast<double>(premium)));
}

// Stepping up from n: the first n whose premium reaches the minimum.
template <class Premium>
std::int64_t WalkUp(std::int64_t n, Premium& premium) {
    for (;;) {
        const std::int64_t current = premium(n);
        if (PremiumOf(current) >= kMinimum || n >= kGridLimit) return n;
        n = FirstReaching(n, kGridLimit, kMinimum, LinearGuess(n, current, kMinimum), premium);
    }
}

// Stepping down from n while the premium stays above the minimum and the factor above 1.0.
template <class Premium>
std::int64_t WalkDown(std::int64_t n, Premium& premium) {
    for (;;) {
        if (n <= kFactorOne) return n;
        const std::int64_t current = premium(n);
        if (PremiumOf(current) <= kMinimum) return n;
        // The largest n below whose premium is at most target is one before the first above it.
        const std::int64_t firstAbove =
            FirstReaching(kFactorOne - 1, n, kMinimum + 1, LinearGuess(n, current, kMinimum + 1), premium);
        n = std::max(firstAbove - 1, kFactorOne);
    }
}

}  // namespace

struct CNaperomu::PremiumInputs {
    int Electrical;
    int NamedPerils;
    int PctIndex;
    int FixedIndex;
    ULONGLONG Sum;
    const RiskAnswers& Answers;
    const RiskLimits& Limits;
};

// ---- Record protocol ----

COleDateTime CNaperomu::NoCommissioningDate() {
    COleDateTime date(2.0);  // 1 January 1900
    date.SetStatus(COleDateTime::null);
    return date;
}

CNaperomu& CNaperomu::CopyFrom(const CNaperomu& other) {
    *this = other;
    return *this;
}

int CNaperomu::CountDifferences(const CNaperomu& other) const {
    using C = CNaperomu;
    return record::CountDifferences(*this, other, &C::SumInsured, &C::NamedPerilsModule, &C::ElectricalModule,
                                    &C::Answers, &C::Limits, &C::PctDeductibleChoice, &C::FixedDeductibleChoice,
                                    &C::Reserved1, &C::AutoMinimum, &C::Reserved2, &C::Reserved3, &C::Reserved4,
                                    &C::Reserved5, &C::ReservedDouble, &C::PremiumFactor, &C::CommissioningDate,
                                    &C::Text) +
           (CommissioningDate.GetStatus() != other.CommissioningDate.GetStatus() ? 1 : 0);
}

void CNaperomu::Reset() { *this = CNaperomu(); }

void CNaperomu::Serialize(CArchive& ar) {
    record::ExchangeAll(ar, SumInsured, Reserved5, NamedPerilsModule, ElectricalModule, Answers, Limits,
                        PctDeductibleChoice, FixedDeductibleChoice, Reserved4, Reserved1, AutoMinimum, Reserved2,
                        Reserved3, ReservedDouble, PremiumFactor, CommissioningDate, Text);
}

// ---- Premium ----

double CNaperomu::FactorInUse(double factor) const {
    if (factor < kSmallestFactorInUse && record::LoadVersion() <= kLastVersionWithoutZeroFactor) return 1.0;
    return factor;
}

double CNaperomu::CalcBaseRate(int electrical, int namedPerils, int pctIndex, int fixedIndex,
                               const RiskAnswers& answers) const {
    return RateBeforeFactor(electrical, namedPerils, pctIndex, fixedIndex, answers) * FactorInUse(PremiumFactor);
}

std::int64_t CNaperomu::PremiumAtFactor(const PremiumInputs& in, double factor) const {
    const double rate =
        RateBeforeFactor(in.Electrical, in.NamedPerils, in.PctIndex, in.FixedIndex, in.Answers) * FactorInUse(factor);
    return static_cast<std::int64_t>(RateTerm(rate, in.Sum) +
                                     SupplementaryTerms(in.Electrical, in.NamedPerils, in.Sum, rate, in.Limits));
}

ULONGLONG CNaperomu::CalcPremium(int electrical, int namedPerils, int pctIndex, int fixedIndex, ULONGLONG sum,
                                const RiskAnswers& answers, const RiskLimits& limits) const {
    const PremiumInputs in{electrical, namedPerils, pctIndex, fixedIndex, sum, answers, limits};
    return PremiumOf(PremiumAtFactor(in, PremiumFactor));
}

ULONGLONG CNaperomu::CalcPremiumForRate(ULONGLONG sum, double rate) { return PremiumOf(RateTerm(rate, sum)); }

ULONGLONG CNaperomu::CalcSupplementaryPremium(int electrical, int namedPerils, ULONGLONG sum, double rate,
                                             const RiskLimits& limits) {
    return PremiumOf(SupplementaryTerms(electrical, namedPerils, sum, rate, limits));
}

ULONGLONG CNaperomu::CalcPremiumWithMinimum(int electrical, int namedPerils, int pctIndex, int fixedIndex,
                                           ULONGLONG sum, const RiskAnswers& answers, const RiskLimits& limits) {
    const PremiumInputs in{electrical, namedPerils, pctIndex, fixedIndex, sum, answers, limits};
    const ULONGLONG premium = PremiumOf(PremiumAtFactor(in, PremiumFactor));
    if (!AutoMinimum || !(std::fabs(PremiumFactor) <= kLargestWalkedFactor)) return premium;
    const auto premiumOfFactor = [&](double factor) { return PremiumAtFactor(in, factor); };
    GridPremium<decltype(premiumOfFactor)> atGrid(premiumOfFactor);

    std::int64_t n = 0;
    if (premium >= 1 && premium < kSolarMinimumPremium) {
        // Factors below 0.01 that count as 1.0 give the premium the walk started from, below the
        // minimum, so the premium still never falls on the way up.
        n = WalkUp(GridIndex(Round2ViaText(PremiumFactor + 0.01)), atGrid);
    } else if (premium > kSolarMinimumPremium && PremiumFactor > 1.0) {
        n = WalkDown(GridIndex(Round2ViaText(PremiumFactor - 0.01)), atGrid);
        // One step back up when the last step went below the minimum or below 1.0.
        if (PremiumOf(atGrid(n)) < kSolarMinimumPremium || n < kFactorOne) ++n;
    } else {
        return premium;
    }
    PremiumFactor = GridFactor(n);
    return PremiumOf(atGrid(n));
}

ULONGLONG CNaperomu::GetAnnualPremium() {
    static constexpr RiskLimits kNoLimits{};
    return CalcPremiumWithMinimum(ElectricalModule, NamedPerilsModule, PctDeductibleChoice, FixedDeductibleChoice,
                                  static_cast<ULONGLONG>(SumInsured), Answers, NamedPerilsModule ? Limits : kNoLimits);
}

bool CNaperomu::IsSumBelowMinimum(ULONGLONG sum) { return sum < kSolarMinimumSum; }

bool CNaperomu::IsMemberSumBelowMinimum() const { return IsSumBelowMinimum(static_cast<ULONGLONG>(SumInsured)); }

bool CNaperomu::IsPremiumBelowMinimum() { return GetAnnualPremium() < kSolarMinimumPremium; }

// ---- Choices and texts ----

int CNaperomu::GetRiskAnswer(int question) const { return TableAt(Answers, question); }

int CNaperomu::GetPctDeductibleCount() { return static_cast<int>(g_SolarPctDeductibleTable.size()); }

int CNaperomu::GetFixedDeductibleCount() { return static_cast<int>(g_SolarFixedDeductibleTable.size()); }

static CString LimitText(const SolarLimitTable& table, int row) {
    return TableAt(table, row, kNeutralSolarLimitRow).LongText;
}

static CString LimitShortText(const SolarLimitTable& table, int row) {
    return TableAt(table, row, kNeutralSolarLimitRow).ShortText;
}

CString CNaperomu::GetStormLimitText(int row) { return LimitText(g_SolarStormLimitTable, row); }
CString CNaperomu::GetHailLimitText(int row) { return LimitText(g_SolarHailLimitTable, row); }
CString CNaperomu::GetSnowLimitText(int row) { return LimitText(g_SolarSnowLimitTable, row); }
CString CNaperomu::GetLightningLimitText(int row) { return LimitText(g_SolarLightningLimitTable, row); }
CString CNaperomu::GetTheftLimitText(int row) { return LimitText(g_SolarTheftLimitTable, row); }
CString CNaperomu::GetVandalismLimitText(int row) { return LimitText(g_SolarVandalismLimitTable, row); }
CString CNaperomu::GetStormLimitShortText(int row) { return LimitShortText(g_SolarStormLimitTable, row); }
CString CNaperomu::GetHailLimitShortText(int row) { return LimitShortText(g_SolarHailLimitTable, row); }
CString CNaperomu::GetSnowLimitShortText(int row) { return LimitShortText(g_SolarSnowLimitTable, row); }
CString CNaperomu::GetLightningLimitShortText(int row) { return LimitShortText(g_SolarLightningLimitTable, row); }
CString CNaperomu::GetTheftLimitShortText(int row) { return LimitShortText(g_SolarTheftLimitTable, row); }
CString CNaperomu::GetVandalismLimitShortText(int row) { return LimitShortText(g_SolarVandalismLimitTable, row); }

CString CNaperomu::GetCoverKindText(int kind) { return TableAt(g_SolarCoverKindTable, kind, kNeutralSolarOptionRow).Text; }

CString CNaperomu::GetPctDeductibleText(int row) {
    return TableAt(g_SolarPctDeductibleTable, row, kNeutralSolarOptionRow).Text;
}

CString CNaperomu::GetFixedDeductibleText(int row) {
    return TableAt(g_SolarFixedDeductibleTable, row, kNeutralSolarOptionRow).Text;
}
