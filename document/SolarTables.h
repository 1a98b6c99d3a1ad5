// The option tables of the solar-plant covers: the limits of the six supplementary risks, the two
// deductible lists, the cover kinds, the indemnity periods of the interruption cover and the seven
// risk questions with their factors. Read them only through TableAt.
#pragma once

#include <array>

struct SolarLimitRow {
    const char* LongText;
    const char* ShortText;
    double Factor;
};

struct SolarOptionRow {
    const char* Text;
    double Factor;
};

struct SolarPeriodRow {
    const char* Text;
    double Factor;
    int Months;
};

struct SolarRiskQuestion {
    const char* Question;
    double YesFactor;
    double NoFactor;
};

inline constexpr SolarLimitRow kNeutralSolarLimitRow{"", "", 0.0};
inline constexpr SolarOptionRow kNeutralSolarOptionRow{"", 0.0};
inline constexpr SolarPeriodRow kNeutralSolarPeriodRow{"", 0.0, 0};

using SolarLimitTable = std::array<SolarLimitRow, 3>;

// Supplementary risks of the named-perils module, each with "-" and two limits.
inline constexpr SolarLimitTable g_SolarStormLimitTable{{{"-", "-", 0},
                                                         {"10 000 000 Ft/kár/év", "10 MFt/kár/év", 0.15},
                                                         {"20 000 000 Ft/kár/év", "20 MFt/kár/év", 0.2}}};
inline constexpr SolarLimitTable g_SolarHailLimitTable{{{"-", "-", 0},
                                                        {"10 000 000 Ft/kár/év", "10 MFt/kár/év", 0.15},
                                                        {"20 000 000 Ft/kár/év", "20 MFt/kár/év", 0.2}}};
inline constexpr SolarLimitTable g_SolarSnowLimitTable{{{"-", "-", 0},
                                                        {"10 000 000 Ft/kár/év", "10 MFt/kár/év", 0.05},
                                                        {"20 000 000 Ft/kár/év", "20 MFt/kár/év", 0.1}}};
inline constexpr SolarLimitTable g_SolarLightningLimitTable{{{"-", "-", 0},
                                                             {"10 000 000 Ft/kár/év", "10 MFt/kár/év", 0.1},
                                                             {"20 000 000 Ft/kár/év", "20 MFt/kár/év", 0.15}}};
inline constexpr SolarLimitTable g_SolarTheftLimitTable{{{"-", "-", 0},
                                                         {"10 000 000 Ft/kár/év", "10 MFt/kár/év", 0.05},
                                                         {"20 000 000 Ft/kár/év", "20 MFt/kár/év", 0.1}}};
inline constexpr SolarLimitTable g_SolarVandalismLimitTable{
    {{"-", "-", 0},
     {"1 000 000 Ft/kár, 3 000 000 Ft/év", "1 MFt/kár, 3 MFt/év", 0.05},
     {"2 000 000 Ft/kár, 6 000 000 Ft/év", "2 MFt/kár, 6 MFt/év", 0.1}}};

// The six in the order of a module's stored limits: storm, hail, snow load, indirect lightning,
// theft, vandalism.
inline constexpr std::array<const SolarLimitTable*, 6> g_SolarSupplementaryRiskTables{
    &g_SolarStormLimitTable, &g_SolarHailLimitTable,  &g_SolarSnowLimitTable,
    &g_SolarLightningLimitTable, &g_SolarTheftLimitTable, &g_SolarVandalismLimitTable};

// Kind of the solar interruption cover (factors unused).
inline constexpr std::array<SolarOptionRow, 3> g_SolarCoverKindTable{
    {{"-", 0}, {"Elektromos berendezések", 0}, {"Megnevezett veszélynemek", 0}}};
// Deductible of the electrical-equipment module.
inline constexpr std::array<SolarOptionRow, 7> g_SolarPctDeductibleTable{{{"-", 0},
                                                                          {"10%, de minimum 50 000 Ft", 1.1},
                                                                          {"10%, de minimum 100 000 Ft", 1.0},
                                                                          {"10%, de minimum 200 000 Ft", 0.95},
                                                                          {"10%, de minimum 300 000 Ft", 0.9},
                                                                          {"10%, de minimum 500 000 Ft", 0.85},
                                                                          {"10%, de minimum 1 000 000 Ft", 0.8}}};
// Deductible of the named-perils module.
inline constexpr std::array<SolarOptionRow, 8> g_SolarFixedDeductibleTable{{{"-", 0},
                                                                            {"10 000 Ft", 1.3},
                                                                            {"50 000 Ft", 1.1},
                                                                            {"100 000 Ft", 1.0},
                                                                            {"200 000 Ft", 0.95},
                                                                            {"300 000 Ft", 0.9},
                                                                            {"500 000 Ft", 0.8},
                                                                            {"1 000 000 Ft", 0.7}}};

// Indemnity period of the solar interruption cover.
inline constexpr std::array<SolarPeriodRow, 5> g_SolarInterruptionPeriodTable{
    {{"-", 0, 0}, {"1 hónap", 0.6, 1}, {"2 hónap", 0.7, 2}, {"3 hónap", 0.8, 3}, {"6 hónap", 0.85, 6}}};

inline constexpr std::array<SolarRiskQuestion, 7> g_SolarRiskFactorTable{{
    {"tetőbe történő beépítés esetén", 2.0, 1.0},
    {"tetőre erősítés esetén", 1.2, 1.0},
    {"novemberi, decemberi, januári üzembe helyezés esetén", 1.1, 1.0},
    {"inverter szabadban", 1.1, 1.0},
    {"lakott területen történő üzemelés", 0.9, 1.0},
    {"telephely infrasorompóval felszerelt", 0.9, 1.0},
    {"telephelyen 24 órás őrszolgálat", 0.9, 1.0},
}};

// Base rates of the two modules before the deductible factor, per mille.
inline constexpr double kSolarElectricalBaseRate = 5.0;
inline constexpr double kSolarNamedPerilsBaseRate = 1.6;
// Rates of the interruption cover before the period factor, per mille.
inline constexpr double kSolarInterruptionElectricalRate = 2.52;
inline constexpr double kSolarInterruptionNamedPerilsRate = 1.68;
// The smallest sum insured (eFt) and the minimum premium (Ft) of a solar module.
inline constexpr unsigned kSolarMinimumSum = 10'000;
inline constexpr unsigned kSolarMinimumPremium = 50'000;
