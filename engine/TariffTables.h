// The built-in tariff of the product: rates, factors, bands, limits, minimum premiums, discount
// components and option texts. Constant data; read them only through TableAt (document/TableAt.h)
// or the tariff look-ups of CTavrin.
//
// Units: sums, limits and turnover in thousand forints (eFt), premiums in forints, rates in Ft per
// eFt (per mille), discount components in whole percents.
#pragma once

#include <array>

#include "platform/core/AfxTypes.h"
#include <cstdint>
#include <limits>

// ---- Class rates and factors, by hazard class ---------------------------------------------------

// Basic cover rate by fire class 0..7.
inline constexpr std::array<double, 8> g_FireClassRateTable{0, 0.4, 0.66, 0.74, 0.94, 1.22, 1.62, 2.26};
// Burglary rate by burglary class 0..4.
inline constexpr std::array<double, 5> g_BurglaryClassRateTable{0, 2.1, 2.3, 3.9, 7.1};
// The liability rate kept per site, by liability class 0..5.
inline constexpr std::array<double, 6> g_LiabilityClassFactorTable{0, 0.4, 0.55, 0.65, 0.8, 1.0};
// General liability rate (Ft per eFt of turnover) by the highest liability class.
inline constexpr std::array<double, 6> g_GeneralLiabilityClassTable{0, 0.4, 0.55, 0.65, 0.8, 1.0};
// Product and service liability rate by the highest liability class.
inline constexpr std::array<double, 6> g_ProductLiabilityClassTable{0, 0.8, 1.1, 1.3, 1.6, 2.0};
// Employer's liability, Ft per employee, by the highest liability class.
inline constexpr std::array<int, 6> g_EmployerLiabilityRateTable{0, 900, 1200, 1600, 2200, 4000};
// Pupils' liability, Ft per pupil, up to 25 pupils and above.
inline constexpr std::array<int, 6> g_PupilRateTableSmall{0, 1200, 1500, 1800, 2400, 4500};
inline constexpr std::array<int, 6> g_PupilRateTableLarge{0, 900, 1200, 1600, 2200, 4000};
// Business-interruption rate by the highest fire class 0..7.
inline constexpr std::array<double, 8> g_InterruptionClassRateTable{0, 0.6, 1.12, 1.28, 1.68, 2.24, 3.04, 4.32};

// ---- Option factors, by the stored choice ---------------------------------------------------------

// Deductible 10 000, 50 000, 100 000, 200 000, 300 000, 500 000 Ft, 1 MFt, none.
inline constexpr std::array<double, 8> g_BasicDeductibleFactorTable{1.0, 0.9, 0.8, 0.75, 0.7, 0.6, 0.5, 1.05};
inline constexpr std::array<double, 8> g_BurglaryDeductibleFactorTable{1.0, 0.9, 0.8, 0.75, 0.7, 0.6, 0.5, 1.05};
// Burglary first-risk share: none (full value), 40, 25, 20, 15, 10, 5, 2.5, 1 %.
inline constexpr std::array<double, 9> g_FirstRiskShareFactorTable{1.0, 0.9, 0.85, 0.8, 0.7, 0.6, 0.5, 0.4, 0.35};
inline constexpr std::array<double, 9> g_FirstRiskPercentTable{100, 40, 25, 20, 15, 10, 5, 2.5, 1};
// Value provision "0%" .. "20%".
inline constexpr std::array<double, 5> g_ValueProvisionTable{0, 0.05, 0.1, 0.15, 0.2};
// Electrical-equipment and computer deductible: 10 % with a minimum of 10 000, 25 000, 50 000 Ft.
inline constexpr std::array<double, 3> g_EquipmentDeductibleFactorTable{1.0, 0.95, 0.9};
inline constexpr std::array<double, 3> g_LiabilityDeductibleFactorTable{1.0, 0.95, 0.9};
inline constexpr std::array<const char*, 3> g_LiabilityDeductibleTextTable{
    "10%, de minimum 10 000 Ft", "10%, de minimum 25 000 Ft", "10%, de minimum 50 000 Ft"};
// Interruption indemnity period 12, 9, 6, 3 months.
inline constexpr std::array<double, 4> g_InterruptionRatioFactorTable{1.0, 0.85, 0.76, 0.7};
// Fixed term of 3..10 months: the premium is reduced by the value (premium × (1 − value)).
inline constexpr std::array<double, 8> g_ShortTermReductionTable{0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0};
// Payment frequency monthly, quarterly, half-yearly, yearly.
inline constexpr std::array<double, 4> g_InstalmentSurchargeTable{0.09, 0.06, 0.03, 0};
// Transit rate parts: base, loading and unloading, robbery and theft.
inline constexpr std::array<double, 3> g_TransitRateTable{22, 4, 4};
// Courier robbery, per mille of the sum.
inline constexpr double g_CourierRobberyRate = 7.5;

// ---- Electrical equipment --------------------------------------------------------------------------

// The last category, "99 Egyéb", is priced at the rate the user enters.
inline constexpr int kOwnRateEquipmentCategory = 16;
inline constexpr std::array<double, 17> g_EquipmentRateTable{0,  14, 21, 35, 21, 21, 18, 25, 21,
                                                             25, 18, 14, 21, 25, 14, 18, 0};
inline constexpr std::array<const char*, 17> g_EquipmentCategoryTextTable{
    "---",
    " 1  Beléptető rendszerek, tűz és betörésvédelmi riasztó és jelző berendezések (kivéve kamerák és üvegrészek)",
    " 2  Borítékoló- és címkéző gépek",
    " 3  Egyedi klímaberendezések",
    " 4  Ellenőrző kamerák (fixen szerelve beléptetőhöz, riasztóhoz)",
    " 5  Fénymásolók, írásvetítők, iratmegsemmisítők, nyomdai előkészítő berendezések",
    " 6  Hűtő- és mélyhűtőszekr, gyüm.prés, dagasztó-, daráló-, fagylalt-, turmix-, kenyér- és szalámiszeletelő gépek, mixer, italcsapoló(kezelős)",
    " 7  Kávéfőző és kávédaráló gépek, mikrohullámú sütők",
    " 8  Magnetefonok, CD-, DVD lejátszók, erősítők, rádiók, hangfalak, HIFI (kivéve hanghordozók)",
    " 9  Porszívók, padlókefélő, -tisztító és padlószőnyegtisztító gépek (nedvestisztítók)",
    "10 Pénztárak (pénztartalom nem biztosított)",
    "11 Telefonok (kivéve mobiltelefonok, kaputelefonok, video-kaputelefonok), telefaxok, üzenetrögzítők",
    "12 TV,videómagnó, kombinált TV és videómagnó, videóprojektor (beleértve a kivetítőfalat is)",
    "13 Elektro-kozmetikai-, masszírozó-, elektromos-fitnesz berendezések, álló hajszárító, kézszárító, légnedvesítő",
    "14 Elektromos szauna-kályha, tűzhely, kemence, sütő (kivéve kerámialap), grill, frittőz, fűtőberend., melegvíztároló, átfolyós vízmelegítő",
    "15 Hőlégfúvók, szagelszívók, ventillátorok, ruhaszárító gépek, mosógépek, mosogatógépek",
    "99 Egyéb"};

// ---- Computers: two tariffs by the band of the sum in forints ---------------------------------------

// Inclusive upper bounds of bands 0..5 in Ft; above the last is band 6. A sum of at most
// kComputerFreeSumFt costs nothing and counts as band 0 for the minimum.
inline constexpr std::uint64_t kComputerFreeSumFt = 50'000;
inline constexpr std::array<std::uint64_t, 6> g_ComputerBandLimitTable{600'000,    2'000'000,  10'000'000,
                                                                       30'000'000, 50'000'000, 200'000'000};
// The first tariff, for every computer row, and the laptop tariff for the transport cover.
inline constexpr std::array<double, 7> g_ComputerRateTable{12, 7.7, 5.5, 4.5, 4, 3, 2.5};
inline constexpr std::array<double, 7> g_ComputerRateTableB{3, 1.9, 1.4, 1.1, 1, 0.8, 0.6};
inline constexpr std::array<unsigned, 7> g_ComputerMinPremiumTable{3'000,   7'200,   15'400, 55'000,
                                                                   135'000, 200'000, 600'000};
inline constexpr std::array<unsigned, 7> g_ComputerMinPremiumTableB{750,    1'800,  3'800,  14'000,
                                                                    33'000, 50'000, 160'000};

// ---- Liability limits, 15 rows -----------------------------------------------------------------------

inline constexpr std::array<const char*, 15> g_LiabilityLimitTextTable{
    "1 M Ft/kár; 3 M Ft/év",    "5 M Ft/kár; 15 M Ft/év",   "10 M Ft/kár; 30 M Ft/év",
    "25 M Ft/kár; 50 M Ft/év",  "35 M Ft/kár; 50 M Ft/év",  "50 M Ft/kár; 50 M Ft/év",
    "25 M Ft/kár; 75 M Ft/év",  "35 M Ft/kár;100 M Ft/év",  "50 M Ft/kár;100 M Ft/év",
    "75 M Ft/kár; 75 M Ft/év",  "75 M Ft/kár;100 M Ft/év",  "100 M Ft/kár;100 M Ft/év",
    "100 M Ft/kár;200 M Ft/év", "150 M Ft/kár;150 M Ft/év", "200 M Ft/kár;200 M Ft/év"};
// Per-claim and per-year limit in MFt.
inline constexpr std::array<std::array<int, 2>, 15> g_LiabilityLimitPairTable{{{1, 3},
                                                                              {5, 15},
                                                                              {10, 30},
                                                                              {25, 50},
                                                                              {35, 50},
                                                                              {50, 50},
                                                                              {25, 75},
                                                                              {35, 100},
                                                                              {50, 100},
                                                                              {75, 75},
                                                                              {75, 100},
                                                                              {100, 100},
                                                                              {100, 200},
                                                                              {150, 150},
                                                                              {200, 200}}};
inline constexpr std::array<double, 15> g_LiabilityLimitFactorTable{0.75, 1.0, 1.35, 1.6, 1.7, 1.75, 1.65, 1.8,
                                                                    1.9,  2.2, 2.3,  2.6, 2.8, 3.2,  3.6};
// Minimum liability premium by the general-liability limit; another index has the lowest.
inline constexpr unsigned kLowestLiabilityMinimum = 5'000;
inline constexpr std::array<unsigned, 15> g_LiabilityMinimumTable{
    5'000,  5'000,  5'000,   25'000,  35'000,  50'000,  25'000, 35'000,
    50'000, 75'000, 75'000, 100'000, 100'000, 150'000, 200'000};

// Limit rows the offer page offers, by the level of the limit approval granted (0 none, 1 head
// office, 2 above the agent's authority, 4 approval rule 53) and the liability kind (0 general,
// 1 employer's, 2 product and service, 4 product and service under rule 53).
struct LiabilityChoiceRow {
    int Level;
    std::array<int, 5> CountByKind;
};
inline constexpr std::array<LiabilityChoiceRow, 4> g_LiabilityLimitChoiceTable{{{0, {7, 3, 3, 0, 0}},
                                                                               {1, {15, 15, 15, 0, 0}},
                                                                               {2, {13, 13, 4, 0, 0}},
                                                                               {4, {0, 0, 4, 0, 3}}}};

// ---- First-loss glass, 9 rows ---------------------------------------------------------------------------

inline constexpr std::array<int, 9> g_GlassLimitTable{50, 100, 150, 200, 300, 400, 500, 750, 1000};
inline constexpr std::array<const char*, 9> g_GlassLimitTextTable{
    "50 000 Ft/év",  "100 000 Ft/év", "150 000 Ft/év", "200 000 Ft/év",  "300 000 Ft/év",
    "400 000 Ft/év", "500 000 Ft/év", "750 000 Ft/év", "1 000 000 Ft/év"};
inline constexpr std::array<int, 9> g_GlassFirstLossPremiumTable{10'000, 20'000, 30'000,  38'000, 55'000,
                                                                 70'000, 85'000, 120'000, 150'000};

// ---- Tariff-discount components, whole percents by the stored index ------------------------------------

inline constexpr std::array<double, 6> g_QuantityDiscountTable{0, 5, 10, 15, 20, 25};
inline constexpr std::array<double, 4> g_LoyaltyDiscountTable{0, 5, 10, 15};
inline constexpr std::array<double, 5> g_AgentDiscountTable{0, 5, 10, 15, 20};
inline constexpr std::array<double, 4> g_PriorityTradeDiscountTable{0, 10, 5, 15};
inline constexpr std::array<double, 51> g_BusinessPolicyDiscountTable = [] {
    std::array<double, 51> percents{};
    for (int i = 0; i < 51; ++i)
        percents[static_cast<std::size_t>(i)] = i;
    return percents;
}();
inline constexpr std::array<double, 3> g_SpecialistDiscountTable{0, 5, 10};
inline constexpr std::array<double, 5> g_RiskDiscountTable{0, 5, 10, 15, 20};
inline constexpr std::array<double, 2> g_DirectDebitDiscountTable{0, 5};
// The extra professional discount of the head-office note.
inline constexpr std::array<double, 3> g_ProfessionalDiscountTable{5, 10, 15};
// The term discount and the start-up discount are this much when their flag is set.
inline constexpr double kFlagDiscountPercent = 5;

// ---- Option texts ------------------------------------------------------------------------------------------

inline constexpr std::array<const char*, 4> g_PaymentFrequencyTextTable{"havi", "negyedéves", "féléves", "éves"};
inline constexpr std::array<const char*, 4> g_InterruptionPeriodTextTable{"12 hónap", "9 hónap", "6 hónap",
                                                                          "3 hónap"};
inline constexpr std::array<const char*, 3> g_ValuationBasisTextTable{"új értéken", "avult értéken",
                                                                      "könyv szerinti értéken"};
inline constexpr std::array<const char*, 3> g_SalutationTextTable{" Úr!", " Úrhölgy!", "!"};

// ---- Activities with premium rules of their own ----

// Funeral services: product liability doubled with a 10 000 Ft minimum, and offer minimums of
// 30 000 / 40 000 Ft.
inline constexpr int kFuneralActivityCode = 9303;

// ---- Cover modules -----------------------------------------------------------------------------------------

enum CoverModule {
    ModuleBasicExtended = 0,
    ModuleBurglary = 1,
    ModuleElectricalEquipment = 2,
    ModuleItemisedGlass = 3,
    ModuleComputers = 4,
    ModuleGlass = 5,
    ModuleCourierRobbery = 6,
    ModuleInterruption = 7,
    ModuleTransit = 8,
    ModuleGeneralLiability = 9,
    ModuleEmployerLiability = 10,
    ModuleProductLiability = 11,
    ModulePupilLiability = 12,
    ModuleWinery = 13,
    ModuleSolar = 14,
};

// A module's name fits a 56-byte field of the dialogs with its terminator.
struct ModuleEntry {
    const char* Name;
    double DefaultMultiplier;
};
inline constexpr std::array<ModuleEntry, 15> g_ModuleTable{{
    {"Alapfedezet/Kibővített fedezet", 0.85},
    {"Betöréses lopás és rablás", 0.6},
    {"Elektromos berendezések", 0.7},
    {"Tételes üvegbiztosítás", 1.0},
    {"Számítógépek", 0.7},
    {"Üvegbiztosítás", 1.0},
    {"Küldöttrablás", 1.0},
    {"Üzemszünet", 0.85},
    {"Szállítmány", 0.7},
    {"Felelősségbiztosítás - általános", 1.0},
    {"Felelősségbiztosítás - munkáltatói", 1.0},
    {"Felelősségbiztosítás - termék/szolgáltatói", 1.0},
    {"Felelősségbiztosítás - tanulói", 1.0},
    {"Borászati záradék", 1.0},
    {"Naperőmű", 1.0},
}};
inline constexpr ModuleEntry kNeutralModuleEntry{"", 0.0};

// ---- Step functions: the first bracket whose inclusive upper bound is not below the value -----------------

struct StepBracket {
    std::uint64_t UpTo;
    double Factor;
};
inline constexpr std::uint64_t kNoUpperBound = std::numeric_limits<std::uint64_t>::max();

// Offer-size factor of the basic and extended cover, by the property sums of all sites (eFt).
inline constexpr std::array<StepBracket, 6> g_BasicSizeFactorTable{
    {{50'000, 1.0}, {100'000, 0.9}, {150'000, 0.8}, {200'000, 0.7}, {300'000, 0.65}, {kNoUpperBound, 0.6}}};
// Offer-size factor of the burglary cover, by the burglary sums of all sites (eFt).
inline constexpr std::array<StepBracket, 5> g_BurglarySizeFactorTable{
    {{10'000, 1.0}, {50'000, 0.95}, {100'000, 0.9}, {150'000, 0.85}, {kNoUpperBound, 0.8}}};
// Liability degression by the turnover (eFt).
inline constexpr std::array<StepBracket, 19> g_TurnoverDegressionTable{{{10'000, 1.0},
                                                                      {20'000, 0.85},
                                                                      {30'000, 0.7},
                                                                      {40'000, 0.6},
                                                                      {50'000, 0.5},
                                                                      {75'000, 0.4},
                                                                      {100'000, 0.36},
                                                                      {150'000, 0.32},
                                                                      {200'000, 0.28},
                                                                      {300'000, 0.25},
                                                                      {400'000, 0.23},
                                                                      {500'000, 0.22},
                                                                      {600'000, 0.21},
                                                                      {750'000, 0.2},
                                                                      {1'000'000, 0.19},
                                                                      {1'500'000, 0.17},
                                                                      {2'000'000, 0.15},
                                                                      {3'000'000, 0.12},
                                                                      {kNoUpperBound, 0.1}}};
// Employer's liability factor by the number of employees.
inline constexpr std::array<StepBracket, 4> g_HeadcountFactorTable{
    {{25, 1.0}, {50, 0.9}, {100, 0.85}, {kNoUpperBound, 0.8}}};

template <std::size_t N>
constexpr double StepFactor(const std::array<StepBracket, N>& brackets, std::uint64_t value) {
    for (const StepBracket& bracket : brackets)
        if (value <= bracket.UpTo)
            return bracket.Factor;
    return brackets.back().Factor;
}

// Band 0..6 of a computer sum in eFt; the product with 1000 is taken in 64 bits.
constexpr std::size_t ComputerBand(ULONGLONG sumEft) {
    const std::uint64_t forints = static_cast<std::uint64_t>(sumEft) * 1000u;
    std::size_t band = 0;
    while (band < g_ComputerBandLimitTable.size() && forints > g_ComputerBandLimitTable[band])
        ++band;
    return band;
}
constexpr bool IsFreeComputerSum(ULONGLONG sumEft) {
    return static_cast<std::uint64_t>(sumEft) * 1000u <= kComputerFreeSumFt;
}
