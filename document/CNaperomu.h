// The solar power plant module of a site: the chosen module (electrical equipment or named perils)
// with its deductible, seven risk answers, six supplementary-risk limits (named perils only) and a
// premium factor that can follow the minimum premium by itself.
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/CArchive.h"
#include "platform/core/COleDateTime.h"
#include "platform/core/CString.h"

class CNaperomu {
public:
    using RiskAnswers = std::array<int, 7>;
    using RiskLimits = std::array<int, 6>;

    // ---- Record protocol ----

    CNaperomu& CopyFrom(const CNaperomu& other);
    // Nonzero when any member differs (doubles exactly, the date with its status).
    int CountDifferences(const CNaperomu& other) const;
    void Reset();
    void Serialize(CArchive& ar);

    // ---- Premium (sums in eFt, rates per mille, premiums in Ft) ----

    // The module's rate with this module's premium factor.
    double CalcBaseRate(int electrical, int namedPerils, int pctIndex, int fixedIndex,
                        const RiskAnswers& answers) const;
    ULONGLONG CalcPremium(int electrical, int namedPerils, int pctIndex, int fixedIndex, ULONGLONG sum,
                         const RiskAnswers& answers, const RiskLimits& limits) const;
    static ULONGLONG CalcPremiumForRate(ULONGLONG sum, double rate);
    // The premium of the six supplementary risks; rate is the unrounded base rate.
    static ULONGLONG CalcSupplementaryPremium(int electrical, int namedPerils, ULONGLONG sum, double rate,
                                             const RiskLimits& limits);
    // CalcPremium; with the automatic minimum the premium factor is first moved, in steps of 0.01,
    // to the smallest value not below 1.0 that keeps the premium at 50 000 Ft or more, and kept.
    ULONGLONG CalcPremiumWithMinimum(int electrical, int namedPerils, int pctIndex, int fixedIndex, ULONGLONG sum,
                                    const RiskAnswers& answers, const RiskLimits& limits);
    // CalcPremiumWithMinimum of the module's own choices (the limits only with named perils).
    ULONGLONG GetAnnualPremium();
    // The largest premium factor the automatic minimum moves: stepping from a larger one in
    // hundredths would never end, and the premium terms would leave 64 bits. Only a damaged file
    // holds one; the load reads it as 1.0, from where the minimum sets it.
    static constexpr double kLargestWalkedFactor = 1e6;

    static bool IsSumBelowMinimum(ULONGLONG sum);
    bool IsMemberSumBelowMinimum() const;
    bool IsPremiumBelowMinimum();

    // ---- Choices and texts (an index outside its list gives 0 or an empty text) ----

    int GetRiskAnswer(int question) const;
    static int GetPctDeductibleCount();
    static int GetFixedDeductibleCount();
    static CString GetStormLimitText(int row);
    static CString GetHailLimitText(int row);
    static CString GetSnowLimitText(int row);
    static CString GetLightningLimitText(int row);
    static CString GetTheftLimitText(int row);
    static CString GetVandalismLimitText(int row);
    static CString GetStormLimitShortText(int row);
    static CString GetHailLimitShortText(int row);
    static CString GetSnowLimitShortText(int row);
    static CString GetLightningLimitShortText(int row);
    static CString GetTheftLimitShortText(int row);
    static CString GetVandalismLimitShortText(int row);
    static CString GetCoverKindText(int kind);
    static CString GetPctDeductibleText(int row);
    static CString GetFixedDeductibleText(int row);

    // ---- Members ----

    int SumInsured = 0;              // eFt
    int NamedPerilsModule = 0;       // "Megnevezett veszélynemekre szóló modul"
    int ElectricalModule = 0;        // "Elektromos berendezések modul"
    RiskAnswers Answers{};           // in the order of g_SolarRiskFactorTable
    RiskLimits Limits{};             // storm, hail, snow load, indirect lightning, theft, vandalism: 0..2
    int PctDeductibleChoice = 0;     // electrical-equipment module
    int FixedDeductibleChoice = 0;   // named-perils module
    int Reserved1 = 0;
    int AutoMinimum = 1;             // the premium factor follows the minimum premium
    int Reserved2 = 0;
    int Reserved3 = 0;
    int Reserved4 = 0;
    int Reserved5 = 0;
    double ReservedDouble = 0.0;
    double PremiumFactor = 1.0;      // the module's internal multiplier
    COleDateTime CommissioningDate = NoCommissioningDate();
    CString Text;

private:
    struct PremiumInputs;
    static COleDateTime NoCommissioningDate();
    double FactorInUse(double factor) const;
    std::int64_t PremiumAtFactor(const PremiumInputs& in, double factor) const;
};
