/*
 * Writes, through an OfferFileWriter, the record blocks of an offer file in the shape a file of a
 * given version holds them, and joins them into whole files. Each block function appends items
 * strictly in sequence and adds later items only past version thresholds, so the order of the
 * writes is the file's layout. WholeFile writes the file header, the offer items with the site
 * count added, the header block and one block per site, then the approvals, mandate and SME blocks
 * for the versions that hold them. Apart from the values carried in HeaderValues, SiteValues and
 * FileContent, items are written as zeros, empty texts or fixed defaults.
 */
#include "tests/offerfile/RecordBlockWriter.h"

#include <gtest/gtest.h>

#include "platform/core/Clock.h"

namespace testfile {

namespace {

void Texts(OfferFileWriter& writer, int count) {
    for (int i = 0; i < count; ++i) writer.Text("");
}

void Zeros(OfferFileWriter& writer, int count) {
    for (int i = 0; i < count; ++i) writer.Int(0);
}

// Today's date only supplies a valid COleDateTime; setting the null status makes the written date
// a null one.
COleDateTime NullDate() {
    COleDateTime date = Clock::Today();
    date.SetStatus(COleDateTime::null);
    return date;
}

void WriteAddress(OfferFileWriter& writer, int postalCode, const CString& name, const CString& street,
                  const CString& town) {
    writer.Int(postalCode).Text(name).Text(street).Text(town);
}

void WriteBuildingCharacteristics(OfferFileWriter& writer, int floorArea) { writer.Ints({0, 0, 0, 0, floorArea}); }

void WriteFurtherBuilding(OfferFileWriter& writer, int number) {
    // The first value is 10 × the building's number, as SiteValues notes: building 3 writes 30,
    // seven zeros, then its number 3.
    writer.Ints({10 * number, 0, 0, 0, 0, 0, 0, 0}).Int(number);
    WriteAddress(writer, 0, "", "", "");
    WriteBuildingCharacteristics(writer, 0);
}

// For a version-38 file, the fixed nine items are followed by 2 (version 6), 2 (18), 3 (19), 8
// (25), 1 (32), 1 (34) and 3 (38) further items.
void WriteClauseRecord(OfferFileWriter& writer, int version, const SiteValues& site) {
    writer.Int(0).Text("").Int(0).Text("").Text("").Int(site.coldStoreClause).Text(site.reservedClauseText);
    writer.Int(0).Text("");
    if (version >= 6) writer.Int(0).Text("");
    if (version >= 18) Zeros(writer, 2);
    if (version >= 19) Texts(writer, 3);
    // The comma operator puts both writes under the one condition, the two texts before the six
    // zeros.
    if (version >= 25) Texts(writer, 2), Zeros(writer, 6);
    if (version >= 32) Texts(writer, 1);
    if (version >= 34) Zeros(writer, 1);
    if (version >= 38) Zeros(writer, 3);
}

void WriteSolarModule(OfferFileWriter& writer) {
    writer.Ints({0, 0, 0, 0});
    Zeros(writer, 7 + 6);
    writer.Ints({0, 0, 0, 0, 1, 0, 0});  // deductibles, reserved, automatic minimum, reserved
    writer.Double(0).Double(1.0).Date(COleDateTime(0.0)).Text("");
}

// Files of versions 22 and 23 are read without their tables.
void WriteTables(OfferFileWriter& writer, const SiteValues& site) {
    // Two tables of 50 rows; only row 1 of the first table carries equipmentRowSum, every other
    // row sum is 0.
    for (int table = 0; table < 2; ++table)
        for (int row = 0; row < 50; ++row) {
            const int sum = table == 0 && row == 0 ? site.equipmentRowSum : 0;
            writer.Ints({0, 0, 0}).Text("").Int(sum).Int(0).Text("").Ints({0, 0});
        }
    // A third table of 50 rows with its own row shape follows the two above.
    for (int row = 0; row < 50; ++row) {
        writer.Text("").Int(0).Text("").Text("");
        Zeros(writer, 8 + 5 + 1);
        writer.Text("");
        Zeros(writer, 2);
    }
}

}  // namespace

void WriteHeaderBlock(OfferFileWriter& writer, int version, const HeaderValues& h) {
    // Covers, limits and discounts, then the term and payment.
    writer.Ints({0, 0, 0, 0, 0, h.turnover, 0, 0, h.glassCoverKind, h.glassLimitChoice, 3, 1, 1, 0, 1, 1,
                 h.productLimitChoice, h.noProductLiability, 0, 0, 0, 0, 0, 0});
    writer.Date(Clock::Today()).Ints({0, 1, 1});
    if (version >= 2) Texts(writer, 6);
    if (version >= 4) writer.Int(0);
    if (version >= 7) {
        writer.Int(h.clauseFlags);
        Texts(writer, 5);
        writer.Ints({0, 0, 1, 0, 0, h.paymentRule});
    }
    if (version >= 14)
        for (double multiplier : {1.0, 1.0, 0.85, 0.7, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}) writer.Double(multiplier);
    if (version >= 15) Texts(writer, 3);
    if (version >= 23) writer.Date(Clock::Today()).Ints({0, 0, 0});
    if (version >= 32) Texts(writer, 2);
    if (version >= 38) Texts(writer, 1);
    if (version >= 70) Zeros(writer, 3);
}

void WriteSiteBlock(OfferFileWriter& writer, int version, const SiteValues& site, bool predecessorFile) {
    writer.Ints({site.activity, site.buildingOwn, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Covers and options: basic and extended cover ticked, location "vidék".
    writer.Ints({1, 1, site.propertyDeductible, 0, 0, 1, 0, site.firstRiskShare});
    Zeros(writer, 12);
    writer.Double(0).Double(0).Double(0);
    writer.Ints({0, 1, 1, 1});
    Zeros(writer, 15);
    writer.Text(site.clauseText);
    Texts(writer, 25);
    // The last value is 1 exactly when the site has further buildings, so a site of two writes 2
    // then 1.
    writer.Ints({0, 0, 0, 0, site.furtherBuildings, site.furtherBuildings > 0 ? 1 : 0});
    if (version >= 6) Zeros(writer, 4);
    if (version >= 14)
        for (double multiplier : {0.85, 0.6, 0.7, 0.7, 1.0, 0.85, 1.0, 1.0, 1.0, 1.0}) writer.Double(multiplier);
    if (version >= 57) Zeros(writer, 6);
    if (version >= 20) WriteBuildingCharacteristics(writer, 120);
    // Versions 20 and below store the count above but no building records.
    if (version >= 21)
        for (int number = 1; number <= site.furtherBuildings; ++number) WriteFurtherBuilding(writer, number);
    if (version >= 40) Zeros(writer, 2);
    if (version >= 58) Zeros(writer, 4);
    if (version >= 65) Zeros(writer, 4);
    if (version >= 66) writer.Int(0).Int(0).Double(1.0);
    if (version >= 67) writer.Int(1);
    // Predecessor files of version 69 or later hold no solar module.
    if (version >= 69 && !predecessorFile) WriteSolarModule(writer);
    WriteAddress(writer, 0, "Telephely", "Fő utca 1.", "Budapest");
    if (version >= 5) WriteClauseRecord(writer, version, site);
    if (version >= 24) WriteTables(writer, site);
}

void WriteApprovalsBlock(OfferFileWriter& writer, const std::vector<ApprovalEntry>& entries) {
    // More entries than the block has fail the test; only the first kApprovalEntryCount are
    // written.
    EXPECT_LE(entries.size(), size_t{kApprovalEntryCount});
    for (size_t index = 0; index < kApprovalEntryCount; ++index) {
        // Slots past the given entries are written as a default ApprovalEntry.
        const ApprovalEntry entry = index < entries.size() ? entries[index] : ApprovalEntry{};
        writer.Int(entry.RuleId).Int(entry.Granted);
        for (int value : entry.Reserved) writer.Int(value);
        writer.Double(entry.ReservedValue);
    }
}

std::vector<BYTE> WholeFile(int version, const FileContent& content) {
    OfferFileWriter writer;
    writer.Header(version);
    std::vector<GivenItem> items = content.items;
    // Without storedSiteCount the stored count equals the number of site blocks; with two sites
    // and storedSiteCount 5 the file claims 5 sites but holds two blocks.
    items.push_back({&CTavrin::SiteCount, content.storedSiteCount.value_or(int(content.sites.size()))});
    WriteOfferItems(writer, version, With(items));
    WriteHeaderBlock(writer, version, content.header);
    for (const SiteValues& site : content.sites) WriteSiteBlock(writer, version, site, content.predecessorFile);
    if (version >= 48) WriteApprovalsBlock(writer, content.approvals);
    if (version >= 50) {
        writer.Date(NullDate()).Int(0).Text(content.mandateBankName);
        Texts(writer, 7);
        writer.Int(0).Date(NullDate()).Text("").Date(NullDate());
        Texts(writer, 3);
        writer.Double(0).Double(0);
        Zeros(writer, 4);
        writer.Date(NullDate()).Int(1);
    }
    if (version >= 53) {
        writer.Int(content.firstSmeFlag);
        // Version 56 and later hold one more zero here, 16 against 15.
        Zeros(writer, version >= 56 ? 16 : 15);
        Texts(writer, 2);
    }
    return writer.Finish();
}

}  // namespace testfile
