// The offer header: the covers that apply to the whole offer with their limits and deductibles,
// the discounts, the term and payment options, the offer clause flags with their texts, the
// special-agreements text built from them and the offer-level internal multipliers.
#pragma once

#include <array>
#include <span>

#include "document/CNaperomuUzemszunet.h"
#include "platform/core/CArchive.h"
#include "platform/core/COleDateTime.h"
#include "platform/core/CString.h"

class CAjanlat {
public:
    // Every member at its default, both dates today.
    CAjanlat();

    void SetDefaults();
    CAjanlat& CopyFrom(const CAjanlat& other);
    int CountDifferences(const CAjanlat& other) const;
    void Serialize(CArchive& ar);

    // Rebuilds SpecialAgreementText from the clause bits, one piece per set bit, in the fixed
    // order of the printed special agreements, separated by "\r\n".
    void BuildSpecialAgreementText();
    // The same text of the clauses the user chooses in the offer's clause dialog alone: without
    // the KVX clauses (bits 7, 8, 13) that the offer page sets itself.
    CString BuildChosenClausesText() const;

    // The minimum deductible of the liability covers in forints: 10 000, 25 000 or 50 000.
    int GetLiabilityDeductibleMinimum() const;
    // Months of the business-interruption indemnity period: 12, 9, 6 or 3.
    static int InterruptionPeriodMonthsAt(int choice);
    int GetInterruptionPeriodMonths() const;
    // Whether choice names one of the nine first-loss glass limits.
    static bool IsValidGlassLimitIndex(int choice);

    // The ten internal multipliers, from GlassMultiplier to ExtraMultiplier2, in slot order; the
    // multiplier dialog copies them in and back as one array.
    static const std::array<double CAjanlat::*, 10> Multipliers;

    int CourierRobberySum = 0;            // thousand Ft
    int InterruptionBasis = 0;            // business-interruption premium basis, thousand Ft
    int TransitValue1 = 0;                // goods in transit per vehicle, thousand Ft
    int TransitValue2 = 0;
    int TransitValue3 = 0;
    int Turnover = 0;                     // net annual turnover, thousand Ft
    int EmployeeCount = 0;
    int PupilCount = 0;
    int GlassCoverKind = 0;               // 0 itemised per site, 1 one first-loss limit for all sites
    int GlassLimitChoice = 0;             // 0 to 8
    int InterruptionPeriodChoice = 3;     // 0, 1, 2, 3 for 12, 9, 6, 3 months
    int TransitLoading = 1;               // "be és kirakodás"
    int TransitTheft = 1;                 // "rablás, lopás"
    int LiabilityDeductibleChoice = 0;    // 0, 1, 2 for 10 000, 25 000, 50 000 Ft
    int GeneralLiabilityLimitChoice = 1;
    int EmployerLiabilityLimitChoice = 1;
    int ProductLiabilityLimitChoice = 1;
    int NoProductLiability = 1;
    int TermDiscount = 0;
    int StartUpDiscount = 0;
    int LegacyHeaderInt1 = 0;             // kept in the file, not used
    int LegacyHeaderInt2 = 0;             // kept in the file, not used
    int LoyaltyDiscountChoice = 0;
    int AgentDiscountChoice = 0;
    int SpecialistDiscountChoice = 0;     // always 0 after a file is read
    int RiskDiscountChoice = 0;
    int DirectDebitDiscountChoice = 0;
    int TermKind = 0;                     // 0 open-ended, 1 fixed term
    COleDateTime FixedTermStart;
    COleDateTime FixedTermEnd;
    int ShortTermChoice = 0;              // 0 to 7: whole months of a fixed term minus 3
    int PaymentMethod = 1;
    int PaymentFrequency = 1;
    int ClauseFlags = 0;                  // offer clause bits
    CString TransitVehicleName1;
    CString TransitVehicleName2;
    CString TransitVehicleName3;
    CString TransitVehiclePlate1;
    CString TransitVehiclePlate2;
    CString TransitVehiclePlate3;
    CString SpecialAgreementText;         // built from the clause bits
    CString SpecialAgreementFreeText;     // clause bit 0
    CString RevisionReason;               // clause bit 2
    CString LeadShare;                    // co-insurance, clause bit 6: our share in percent
    CString CoInsurerName;
    CString CoInsurerShare;
    CString AtmLimitPerClaim;             // clause bit 12
    CString AtmLimitPerYear;
    CString VandalismLimit;               // clause bit 14
    CString ExtensionCover;               // territorial extension, clause bit 15
    CString ExtensionTerritory;
    int QuantityDiscountChoice = 0;
    int PriorityTradeDiscountChoice = 0;
    int PaymentRule = 0;                  // 0 not chosen
    int LegacyVandalismChoice = 0;        // older index of the vandalism limit
    int LegacyHeaderInt3 = 0;             // kept in the file, not used
    int SolarLiabilityExclusion = 1;
    double GlassMultiplier = 1.0;
    double CourierRobberyMultiplier = 1.0;
    double InterruptionMultiplier = 0.85;
    double TransitMultiplier = 0.7;
    double GeneralLiabilityMultiplier = 1.0;
    double EmployerLiabilityMultiplier = 1.0;
    double ProductLiabilityMultiplier = 1.0;
    double PupilLiabilityMultiplier = 1.0;
    double ExtraMultiplier1 = 1.0;        // copied with the others, used in no premium
    double ExtraMultiplier2 = 1.0;

    // ---- Business interruption of the solar plants (document/CNaperomuUzemszunet.cpp) ----
    CNaperomuUzemszunet SolarInterruption;

    // ---- Texts that depend on the premiums of the current offer (document/CAjanlatPremiumTexts.cpp) ----
    // The solar liability exclusion while the offer has solar plants and general liability.
    CString GetSolarLiabilityClauseText() const;
    // The interruption sentence while a site lacks the extended cover.
    CString GetExtendedCoverExclusionText() const;
    // Rebuilds the current offer's OfferClauseText: the special agreements and both texts above.
    void BuildOfferClauseText();

private:
    CString SpecialAgreementPiece(int bit) const;
    CString JoinClausePieces(std::span<const int> order) const;
    void ReadOlderTermEnd();
    void AfterExchange(const CArchive& ar);
};
