/*
 * Copies, compares, clears and reads or writes one site's clause choices. Serialize exchanges the
 * nine oldest fields in a fixed order and then hands over to ExchangeLaterGroups, which takes each
 * later group only from a file version that carries it; the order of the exchange calls is the
 * file layout. CountDifferences and Reset cover every field, so a new field belongs in the
 * comparison and in the serialization alike.
 */
#include "document/CZaradek.h"

#include "document/RecordProtocol.h"

CZaradek& CZaradek::CopyFrom(const CZaradek& other) {
    *this = other;
    return *this;
}

int CZaradek::CountDifferences(const CZaradek& other) const {
    using C = CZaradek;
    return record::CountDifferences(
        *this, other, &C::ForeignBuildingClause, &C::OutdoorItemsClause, &C::ColdStoreClause, &C::FreeTextClause,
        &C::PrescriptionsClause, &C::LightningClause, &C::TermsDeviationClause, &C::ForeignBuildingCosts,
        &C::OutdoorItemsGroup, &C::OutdoorItemsAmount, &C::ReservedClauseText, &C::FreeText, &C::PrescriptionsAmount,
        &C::TermsDeviationPoint, &C::TermsDeviationGroup, &C::TermsDeviationItems, &C::SecurityLevelText,
        &C::RobberyLimitText, &C::StormHailLimitText, &C::FloodExclusionClause, &C::UnfinishedBuildingClause,
        &C::UnderinsuranceClause, &C::SecurityClause, &C::RobberyClause, &C::WorksOfArtClause, &C::StormHailClause,
        &C::InsufficientSecurityClause, &C::UsedVehiclesClause, &C::HighValueItemsClause);
}

void CZaradek::Reset() { *this = CZaradek(); }

void CZaradek::Serialize(CArchive& ar) {
    // This is file order, not declaration order: each text follows its flag.
    record::ExchangeAll(ar, ForeignBuildingClause, ForeignBuildingCosts, OutdoorItemsClause, OutdoorItemsGroup,
                        OutdoorItemsAmount, ColdStoreClause, ReservedClauseText, FreeTextClause, FreeText);
    ExchangeLaterGroups(ar);
}

// Each group joined the block in a later file version; a file that predates a group leaves its
// flags 0 and its texts empty.
void CZaradek::ExchangeLaterGroups(CArchive& ar) {
    // The items of a carried group are exchanged in order; otherwise the fold expression
    // value-initialises each, giving 0 for a flag and an empty text.
    auto group = [&ar](int sinceVersion, auto&... items) {
        if (record::Carries(ar, sinceVersion))
            record::ExchangeAll(ar, items...);
        else
            ((items = {}), ...);
    };
    group(6, PrescriptionsClause, PrescriptionsAmount);
    // The thresholds rise with each group. A version-25 file reads the groups up to 25 and clears
    // the storm-hail limit, the flood exclusion and the three clauses of 38.
    group(18, LightningClause, TermsDeviationClause);
    group(19, TermsDeviationPoint, TermsDeviationGroup, TermsDeviationItems);
    group(25, SecurityLevelText, RobberyLimitText, UnfinishedBuildingClause, UnderinsuranceClause, SecurityClause,
          RobberyClause, WorksOfArtClause, StormHailClause);
    group(32, StormHailLimitText);
    group(34, FloodExclusionClause);
    group(38, InsufficientSecurityClause, UsedVehiclesClause, HighValueItemsClause);
}
