// The record blocks of an offer file as files of a given version hold them, written item by item
// by the tests, and whole files made of them: the offer header, the sites with their further
// buildings, modules, clause record and tables, the mandate and the SME clause flags. Every item
// holds the default of a new record unless the values below say otherwise.
#pragma once

#include <optional>
#include <vector>

#include "tests/offerfile/OfferFileWriter.h"

namespace testfile {

struct HeaderValues {
    int turnover = 0;
    int productLimitChoice = 1;
    int noProductLiability = 1;
    int glassCoverKind = 0;
    int glassLimitChoice = 0;
    int paymentRule = 0;
    int clauseFlags = 0;
};

struct SiteValues {
    int activity = -1;
    int buildingOwn = 0;
    int propertyDeductible = 0;
    int firstRiskShare = 0;
    CString clauseText{};          // text 0 of the site
    int furtherBuildings = 0;      // each with BuildingOwn 10 × its number
    int coldStoreClause = 0;       // files before version 11 kept the revision flag here
    CString reservedClauseText{};  // and its reason here
    int equipmentRowSum = 0;       // the sum of equipment-table row 1
};

struct FileContent {
    std::vector<GivenItem> items{};  // offer-level items with other values than the list's
    HeaderValues header{};
    std::vector<SiteValues> sites = {SiteValues{}};
    std::optional<int> storedSiteCount{};  // none: as many as sites
    bool predecessorFile = false;
    std::vector<ApprovalEntry> approvals{};  // the approvals block of version 48 and later
    CString mandateBankName{};     // the mandate block of version 50 and later
    int firstSmeFlag = 0;          // the SME block of version 53 and later
};

void WriteHeaderBlock(OfferFileWriter& writer, int version, const HeaderValues& header);
void WriteSiteBlock(OfferFileWriter& writer, int version, const SiteValues& site, bool predecessorFile);
// The 300 entries of the approvals block: the given ones first, the rest free.
void WriteApprovalsBlock(OfferFileWriter& writer, const std::vector<ApprovalEntry>& entries);
// A whole offer file of version.
std::vector<BYTE> WholeFile(int version, const FileContent& content);

}  // namespace testfile
