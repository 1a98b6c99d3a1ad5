// Field texts of a site's electrical-equipment list and computer list. A page holds 46 rows; a
// table with more rows continues on a further page of the same form, so no row is lost.
#include <algorithm>

#include "document/CTavrin.h"
#include "document/MoneyText.h"
#include "document/TextHelpers.h"
#include "output/FieldTextFormats.h"

namespace {

// The per-page row count is shared with CTavrin, so the field layout and the page counts agree.
constexpr int kRowsPerPage = CTavrin::kListRowsPerPage;

// The page's row of a row field, and which column it belongs to (its first field number).
struct RowField {
    int column = 0;  // 10, 60, 110, ...
    int row = -1;    // on the page; -1 for a field that is not a row field
};

// The first column whose 46-field range holds the field wins; for example field 30 falls in column
// 10 as row 20. A field in no range gets row -1.
RowField RowOf(int field, std::initializer_list<int> columns) {
    for (int column : columns)
        if (field >= column && field < column + kRowsPerPage) return {column, field - column};
    return {};
}

CString Number(int value) { return IntToString(value); }
CString NumberOrEmpty(int value) { return value == 0 ? CString() : Number(value); }

// Rounds up and never gives fewer than one page: 0 or 46 rows give 1 page, 47 rows give 2.
int PagesFor(int rows) { return std::max(1, (rows + kRowsPerPage - 1) / kRowsPerPage); }

// The heading both lists share.
CString HeadingText(const CTavrin& offer, int site, int field) {
    // Callers check the site against the sites in use before calling.
    const CTelephely& s = offer.Sites[static_cast<size_t>(site)];
    switch (field) {
    case 1: {
        CString text;
        text.Format("az %s sorszámú Corvalinde ajánlat %d. sorszámú telephelyi részletezőjéhez",
                    static_cast<const char*>(offer.FormatOfferNumber()), site + 1);
        return text;
    }
    case 2: return offer.PartyName;
    case 3: return s.Address.Name;
    default: return {};
    }
}

// Pages are 0-based, so page 1 of 2 is the last.
bool IsLastPage(int page, int pages) { return page + 1 >= pages; }

}  // namespace

// A site without an equipment table page has no pages; any other site has at least one.
int CTavrin::GetEquipmentListPageCount(int site) const {
    if (!HasEquipmentTablePage(site)) return 0;
    return PagesFor(Sites[static_cast<size_t>(site)].EquipmentTable.CountListedRows());
}

int CTavrin::GetComputerListPageCount(int site) const {
    if (!HasComputerTablePage(site)) return 0;
    const auto& rows = Sites[static_cast<size_t>(site)].ComputerTable.Rows;
    // Counts rows up to and including the last one with data, so blank rows in between take space
    // too; a table with no data still gets one page.
    const auto last = std::find_if(rows.rbegin(), rows.rend(), [](const EquipmentRow& row) { return row.HasData(); });
    return PagesFor(static_cast<int>(rows.rend() - last));
}

CString CTavrin::GetEquipmentListFieldText(int site, int field, int page) const {
    if (site < 0 || site >= SitesInUse() || page < 0) return {};
    if (field >= 1 && field <= 3) return HeadingText(*this, site, field);
    const CTelephely& s = Sites[static_cast<size_t>(site)];
    const CTblEber& table = s.EquipmentTable;
    const int deductible = s.EquipmentDeductible;
    const double factor = s.Multiplier[SiteMultiplierSlot::ElectricalEquipment];
    // The last page is judged by the table's print rows, the same rows the entries below are read
    // from.
    const bool last = IsLastPage(page, PagesFor(table.GetPrintRowCount()));
    // The totals stand on the last page only, and are worked out only there.
    if (field == 156) return last ? "BÖ: " + AmountText(table.GetTotalSumInsured()) + " eFt" : CString();
    if (field == 157) return last ? "Díj: " + AmountText(table.GetPremiumForBuilding(0, deductible, factor)) + " Ft" : CString();

    // A row field's entry runs across pages: row 3 on page 1 is entry 49.
    const RowField at = RowOf(field, {10, CTavrin::kListNameField, 110, 210, 260, 310, 360});
    if (at.row < 0) return {};
    const int entry = at.row + kRowsPerPage * page;
    // Rows past the printed ones leave their fields empty, which is what blanks the rest of the
    // last page.
    if (entry >= table.GetPrintRowCount()) return {};
    const EquipmentRow& row = table.GetPrintRow(entry);
    switch (at.column) {
    case 10: return Number(table.GetRowCategoryCode(entry));
    case CTavrin::kListNameField: return GetTrimmed(row.Name);
    case 110: return Number(row.Year);
    case 210: return AmountText(row.SumInsured);
    case 260: return Number(row.Pieces);
    case 310: {
        CString text;
        // The rate is printed with two decimals, unlike the whole-number amounts.
        text.Format("%.2f", table.GetRowRate(entry, 0, deductible, factor));
        return text;
    }
    // The remaining column, 360, shows the row's premium.
    default: return AmountText(table.GetRowPremium(entry, 0, deductible, factor));
    }
}

CString CTavrin::GetComputerListFieldText(int site, int field, int page) const {
    if (site < 0 || site >= SitesInUse() || page < 0) return {};
    if (field >= 1 && field <= 3) return HeadingText(*this, site, field);
    const CTblSzgep& table = Sites[static_cast<size_t>(site)].ComputerTable;
    if (field == 156) {
        // The lower bound of one page makes page 0 the last page even when the site has no
        // computer page.
        if (!IsLastPage(page, std::max(1, GetComputerListPageCount(site)))) return {};
        return "Összesen: " + AmountText(table.GetTotalSumInsured()) + " eFt";
    }

    const RowField at = RowOf(field, {10, CTavrin::kListNameField, 110, 210});
    if (at.row < 0) return {};
    const int entry = at.row + kRowsPerPage * page;
    // Rows are read straight from the fixed table, blank ones included, so every limit comes from
    // the table's row count.
    if (entry >= CTblSzgep::kRowCount) return {};
    const EquipmentRow& row = table.Rows[static_cast<size_t>(entry)];
    switch (at.column) {
    // Zero pieces, years and sums print empty, so unused rows stay blank.
    case 10: return NumberOrEmpty(row.Pieces);
    case CTavrin::kListNameField: return GetTrimmed(row.Name);
    case 110: return NumberOrEmpty(row.Year);
    default: return row.SumInsured == 0 ? CString() : AmountText(row.SumInsured);
    }
}
