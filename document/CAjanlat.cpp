/*
 * Stores, compares and rebuilds the offer header. Serialize reads and writes the fields in a fixed
 * file order, in blocks that each start at a file version. It gives defaults to the blocks an
 * older file lacks, then AfterExchange makes the loaded values agree with each other. The
 * special-agreements text is joined from one piece per set clause bit, in a fixed order, and each
 * piece's placeholders are filled from the header's text fields.
 */
#include "document/CAjanlat.h"

#include <string>

#include "document/RecordProtocol.h"
#include "document/CSimpleDate.h"
#include "document/CTavrin.h"
#include "document/DateHelpers.h"
#include "document/FixedTerm.h"
#include "document/FlagSet.h"
#include "document/TableAt.h"
#include "engine/UnderwritingThresholds.h"
#include "platform/core/Clock.h"

// Pointers to the ten multiplier members let CountDifferences and Serialize loop over them as one
// list; this order is their order in the file from version 14 on, so reordering the array changes
// the file layout.
const std::array<double CAjanlat::*, 10> CAjanlat::Multipliers = {
    &CAjanlat::GlassMultiplier,          &CAjanlat::CourierRobberyMultiplier,   &CAjanlat::InterruptionMultiplier,
    &CAjanlat::TransitMultiplier,        &CAjanlat::GeneralLiabilityMultiplier, &CAjanlat::EmployerLiabilityMultiplier,
    &CAjanlat::ProductLiabilityMultiplier, &CAjanlat::PupilLiabilityMultiplier, &CAjanlat::ExtraMultiplier1,
    &CAjanlat::ExtraMultiplier2,
};

// Indexed by LiabilityDeductibleChoice.
static constexpr std::array<int, 3> kLiabilityDeductibleMinimums = {10000, 25000, 50000};
// Indexed by InterruptionPeriodChoice, so the default choice 3 gives 3 months.
static constexpr std::array<int, 4> kInterruptionPeriodMonths = {12, 9, 6, 3};
static constexpr int kGlassLimitChoiceCount = 9;

// FixedTermEnd is copied from FixedTermStart instead of reading the clock again, so both dates are
// always the same day even at midnight; this relies on FixedTermStart being declared first.
CAjanlat::CAjanlat() : FixedTermStart(Clock::Today()), FixedTermEnd(FixedTermStart) {}

// Assigning a newly constructed object resets every member, including both dates to today.
void CAjanlat::SetDefaults() { *this = CAjanlat(); }

CAjanlat& CAjanlat::CopyFrom(const CAjanlat& other) {
    *this = other;
    return *this;
}

int CAjanlat::CountDifferences(const CAjanlat& other) const {
    using C = CAjanlat;
    // Each listed member adds one when it differs between the two headers; the doubles in
    // Multipliers are counted below.
    int differences = record::CountDifferences(
        *this, other, &C::CourierRobberySum, &C::InterruptionBasis, &C::TransitValue1, &C::TransitValue2,
        &C::TransitValue3, &C::Turnover, &C::EmployeeCount, &C::PupilCount, &C::GlassCoverKind, &C::GlassLimitChoice,
        &C::InterruptionPeriodChoice, &C::TransitLoading, &C::TransitTheft, &C::LiabilityDeductibleChoice,
        &C::GeneralLiabilityLimitChoice, &C::EmployerLiabilityLimitChoice, &C::ProductLiabilityLimitChoice,
        &C::NoProductLiability, &C::TermDiscount, &C::StartUpDiscount, &C::LegacyHeaderInt1, &C::LegacyHeaderInt2,
        &C::LoyaltyDiscountChoice, &C::AgentDiscountChoice, &C::SpecialistDiscountChoice, &C::RiskDiscountChoice,
        &C::DirectDebitDiscountChoice, &C::TermKind, &C::FixedTermStart, &C::FixedTermEnd, &C::ShortTermChoice,
        &C::PaymentMethod, &C::PaymentFrequency, &C::ClauseFlags, &C::TransitVehicleName1, &C::TransitVehicleName2,
        &C::TransitVehicleName3, &C::TransitVehiclePlate1, &C::TransitVehiclePlate2, &C::TransitVehiclePlate3,
        &C::SpecialAgreementText, &C::SpecialAgreementFreeText, &C::RevisionReason, &C::LeadShare, &C::CoInsurerName,
        &C::CoInsurerShare, &C::AtmLimitPerClaim, &C::AtmLimitPerYear, &C::VandalismLimit, &C::ExtensionCover,
        &C::ExtensionTerritory, &C::QuantityDiscountChoice, &C::PriorityTradeDiscountChoice, &C::PaymentRule,
        &C::LegacyVandalismChoice, &C::LegacyHeaderInt3, &C::SolarLiabilityExclusion, &C::SolarInterruption);
    for (double CAjanlat::*multiplier : Multipliers) differences += record::Differs(this->*multiplier, other.*multiplier);
    return differences;
}

void CAjanlat::Serialize(CArchive& ar) {
    // The argument order is the file layout; moving a field or adding one outside a
    // version-guarded block makes older files load into the wrong members.
    record::ExchangeAll(ar, CourierRobberySum, InterruptionBasis, TransitValue1, TransitValue2, TransitValue3, Turnover,
                        EmployeeCount, PupilCount, GlassCoverKind, GlassLimitChoice, InterruptionPeriodChoice,
                        TransitLoading, TransitTheft, LiabilityDeductibleChoice, GeneralLiabilityLimitChoice,
                        EmployerLiabilityLimitChoice, ProductLiabilityLimitChoice, NoProductLiability, TermDiscount,
                        StartUpDiscount, LegacyHeaderInt1, LoyaltyDiscountChoice, AgentDiscountChoice, TermKind);
    record::ExchangeAll(ar, FixedTermStart, ShortTermChoice, PaymentMethod, PaymentFrequency);
    // From version 2 on, the plates come before the names in the file, unlike their order in the
    // class.
    if (record::Carries(ar, 2))
        record::ExchangeAll(ar, TransitVehiclePlate1, TransitVehiclePlate2, TransitVehiclePlate3, TransitVehicleName1,
                            TransitVehicleName2, TransitVehicleName3);
    if (record::Carries(ar, 4)) record::Exchange(ar, LegacyHeaderInt2);
    if (record::Carries(ar, 7)) {
        record::ExchangeAll(ar, ClauseFlags, SpecialAgreementText, SpecialAgreementFreeText, RevisionReason,
                            ExtensionCover, ExtensionTerritory, LegacyVandalismChoice, LegacyHeaderInt3,
                            SolarLiabilityExclusion, QuantityDiscountChoice, PriorityTradeDiscountChoice, PaymentRule);
    } else {
        // Files before version 7 lack these fields, so they are set here; otherwise values already
        // in the object would survive the load.
        ClauseFlags = LegacyVandalismChoice = LegacyHeaderInt3 = SolarLiabilityExclusion = PaymentRule = 0;
        for (CString* text : {&SpecialAgreementText, &SpecialAgreementFreeText, &RevisionReason, &ExtensionCover,
                              &ExtensionTerritory})
            text->Empty();
    }
    if (record::Carries(ar, 14))
        for (double CAjanlat::*multiplier : Multipliers) record::Exchange(ar, this->*multiplier);
    if (record::Carries(ar, 15)) record::ExchangeAll(ar, LeadShare, CoInsurerName, CoInsurerShare);
    if (record::Carries(ar, 23)) {
        record::ExchangeAll(ar, FixedTermEnd, SpecialistDiscountChoice, RiskDiscountChoice, DirectDebitDiscountChoice);
        // The stored value is still read so that the fields after it stay aligned; only the value
        // itself is discarded.
        if (ar.IsLoading()) SpecialistDiscountChoice = 0;
    } else {
        // Files before version 23 have no end date, so it is derived from the start.
        ReadOlderTermEnd();
    }
    if (record::Carries(ar, 32)) {
        record::ExchangeAll(ar, AtmLimitPerClaim, AtmLimitPerYear);
    } else {
        AtmLimitPerClaim.Empty();
        AtmLimitPerYear.Empty();
    }
    if (record::Carries(ar, 38))
        record::Exchange(ar, VandalismLimit);
    else
        VandalismLimit.Empty();
    if (record::Carries(ar, 70))
        record::Exchange(ar, SolarInterruption);
    else
        SolarInterruption.Reset();
    // Runs after every field is in place, because its fixes read fields from several blocks.
    AfterExchange(ar);
}

// Files before version 23 hold no end of a fixed term: it is the start plus the term's months
// (ShortTermChoice + 3) less one day.
void CAjanlat::ReadOlderTermEnd() {
    // An open-ended term needs no end date, and FixedTermEnd keeps whatever value it already
    // holds.
    if (!IsFixedTerm(TermKind)) return;
    CString start;
    // The start is passed as month/day/year text because CSimpleDate is built from text.
    start.Format("%d/%d/%d", FixedTermStart.GetMonth(), FixedTermStart.GetDay(), FixedTermStart.GetYear());
    CSimpleDate end(start, 3);
    // For example, ShortTermChoice 2 adds five months; taking one day off then gives the day
    // before the same day of the fifth month.
    end.AddMonths(ShortTermChoice + 3);
    end.SubtractDays(1);
    FixedTermEnd.SetDate(end.GetYear(), end.GetMonth(), end.GetDay());
}

void CAjanlat::AfterExchange(const CArchive& ar) {
    // Older files without a payment rule get rule 1 instead of "not chosen".
    if (record::ReadsOlderThan(ar, 51) && PaymentRule == 0) PaymentRule = 1;
    // The choice is recomputed from the two dates, so it never contradicts them even if the stored
    // index does.
    if (IsFixedTerm(TermKind)) ShortTermChoice = FixedTermIndex(FixedTermStart, FixedTermEnd);
    // Files before version 68 stored the vandalism limit as a choice of a short list.
    if (record::ReadsOlderThan(ar, 68) && LegacyVandalismChoice != 0) {
        VandalismLimit = CTavrin::GetLegacyText(LegacyVandalismChoice);
        LegacyVandalismChoice = 0;
    }
}

// The clause bits in the order their pieces stand in the special agreements.
static constexpr int kSpecialAgreementOrder[] = {1, 5, 0, 2, 6, 3, 4, 7, 8, 13, 9, 11, 12, 14, 15};
// The funeral-services clause stands only while it applies to the offer (FuneralClauseApplies).
static constexpr int kFuneralClauseBit = 11;

// The clauses the user chooses in the offer's clause dialog, in the same order; the KVX clauses
// (7, 8, 13) are the offer page's to set.
static constexpr int kChosenClauseOrder[] = {1, 5, 0, 2, 6, 3, 4, 9, 11, 12, 14, 15};

CString CAjanlat::JoinClausePieces(std::span<const int> order) const {
    CString text;
    for (int bit : order) {
        // Bit 11 is skipped while FuneralClauseApplies rejects the current offer, even when it is
        // set.
        if (!IsBitSet(ClauseFlags, bit) || (bit == kFuneralClauseBit && !FuneralClauseApplies(g_Offer))) continue;
        // The separator goes only between pieces, so there is no leading or trailing line break.
        if (!text.IsEmpty()) text += "\r\n";
        text += SpecialAgreementPiece(bit);
    }
    return text;
}

void CAjanlat::BuildSpecialAgreementText() { SpecialAgreementText = JoinClausePieces(kSpecialAgreementOrder); }

CString CAjanlat::BuildChosenClausesText() const { return JoinClausePieces(kChosenClauseOrder); }

// A string-table clause text with "%1" and "%2" replaced by the texts given, in one pass over the
// clause's own text: a "%2" the user typed into the first text stays as typed.
static CString ClauseText(UINT id, const CString& first = CString(), const CString& second = CString()) {
    CString format;
    format.LoadString(id);
    const std::string pattern = format.Utf8();
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        // Only "%1" and "%2" are placeholders; a "%" at the end or before another character is
        // copied unchanged.
        const bool placeholder = pattern[at] == '%' && at + 1 < pattern.size() && (pattern[at + 1] == '1' || pattern[at + 1] == '2');
        if (!placeholder) {
            text += pattern[at];
            continue;
        }
        // The pre-increment skips the digit. For example, the format "%1 és %2" with first "a%2"
        // and second "b" gives "a%2 és b", because the inserted text is never scanned.
        text += (pattern[++at] == '1' ? first : second).Utf8();
    }
    return CString(text);
}

CString CAjanlat::SpecialAgreementPiece(int bit) const {
    CString piece;
    switch (bit) {
        // The free text is used as it stands, without filling or formatting.
        case 0: return SpecialAgreementFreeText;
        case 1: return ClauseText(656);
        case 2:
            piece.Format("Az átdolgozás oka: %s\n", RevisionReason.GetString());
            return piece;
        case 3: return ClauseText(651);
        case 4: return ClauseText(652);
        case 5: return ClauseText(663);
        case 6:
            piece.Format("Ajánlatunk nyílt együttbiztosításként érvényes, ahol vezető biztosító: TALVOR EMBRA Biztosító "
                         "Zrt. %s%% részesedéssel, követő biztosító: %s Biztosító Zrt. %s%% részesedéssel.",
                         LeadShare.GetString(), CoInsurerName.GetString(), CoInsurerShare.GetString());
            return piece;
        case 7: return ClauseText(665);
        case 8: return ClauseText(666);
        case 9: return ClauseText(669);
        case 11: return ClauseText(671);
        case 12: return ClauseText(677, AtmLimitPerClaim, AtmLimitPerYear);
        case 13: return ClauseText(678);
        case 14: return ClauseText(683, VandalismLimit);
        case 15: return ClauseText(684, ExtensionCover, ExtensionTerritory);
        // Bit 10 and unknown bits give an empty piece, which JoinClausePieces still separates with
        // a line break.
        default: return piece;
    }
}

int CAjanlat::GetLiabilityDeductibleMinimum() const {
    return TableAt(kLiabilityDeductibleMinimums, LiabilityDeductibleChoice);
}

int CAjanlat::InterruptionPeriodMonthsAt(int choice) { return TableAt(kInterruptionPeriodMonths, choice); }

int CAjanlat::GetInterruptionPeriodMonths() const { return InterruptionPeriodMonthsAt(InterruptionPeriodChoice); }

// Accepts 0 to 8.
bool CAjanlat::IsValidGlassLimitIndex(int choice) { return choice >= 0 && choice < kGlassLimitChoiceCount; }
