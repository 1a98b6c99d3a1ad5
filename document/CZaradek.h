// The clause choices of one site ("záradékok"): which clauses apply to the site's cover, each
// with the texts that fill its sentence. The site turns them into its printed clause text.
#pragma once

#include "platform/core/CArchive.h"
#include "platform/core/CString.h"

class CZaradek {
public:
    // Every flag 0 and every text empty; Reset gives the same.
    CZaradek() = default;

    CZaradek& CopyFrom(const CZaradek& other);
    // Nonzero when any flag or text differs.
    int CountDifferences(const CZaradek& other) const;
    void Reset();
    void Serialize(CArchive& ar);

    int ForeignBuildingClause = 0;      // the building is owned by others; the sum covers own investments
    int OutdoorItemsClause = 0;         // items stored in the open are covered
    int ColdStoreClause = 0;
    int FreeTextClause = 0;             // FreeText is a clause
    int PrescriptionsClause = 0;        // prescriptions within the additional costs
    int LightningClause = 0;
    int TermsDeviationClause = 0;       // deviation from a point of the general terms
    CString ForeignBuildingCosts;       // whose costs the building's sum includes
    CString OutdoorItemsGroup;          // asset group of the items in the open
    CString OutdoorItemsAmount;         // thousand forints, digits
    CString ReservedClauseText;         // stored, copied, compared and reset; never shown
    CString FreeText;
    CString PrescriptionsAmount;        // thousand forints, digits
    CString TermsDeviationPoint;        // point of the general terms
    CString TermsDeviationGroup;        // asset group
    CString TermsDeviationItems;        // what is covered as well
    CString SecurityLevelText;          // required burglary security level
    CString RobberyLimitText;           // thousand forints
    CString StormHailLimitText;         // thousand forints
    int FloodExclusionClause = 0;
    int UnfinishedBuildingClause = 0;
    int UnderinsuranceClause = 0;
    int SecurityClause = 0;
    int RobberyClause = 0;
    int WorksOfArtClause = 0;
    int StormHailClause = 0;
    int InsufficientSecurityClause = 0;
    int UsedVehiclesClause = 0;
    int HighValueItemsClause = 0;

private:
    void ExchangeLaterGroups(CArchive& ar);
};
