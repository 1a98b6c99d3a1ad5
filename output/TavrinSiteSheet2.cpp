// Field texts of the second page of a site sheet: electrical equipment, computers, data recovery,
// itemised glass, the winery clause and the site's summary. The solar pages ask the same fields.
#include <optional>

#include "document/CTavrin.h"
#include "document/MoneyText.h"
#include "document/Rounding.h"
#include "document/TableAt.h"
#include "engine/SitePremiums.h"
#include "output/FieldTextFormats.h"
#include "output/SiteSheetFigures.h"
#include "output/TemplateFieldProviders.h"

namespace {

// Each row block's first field and width define its field numbers. For example, equipment rows 0
// to 3 take fields 68 to 99, eight fields each.
constexpr int kEquipmentRows = 4, kEquipmentFirstField = 68, kEquipmentRowFields = 8;
constexpr int kComputerRows = 3, kComputerFirstField = 102, kComputerRowFields = 4, kTransportFirstField = 149;
constexpr int kGlassRows = 4, kGlassFirstField = 121, kGlassRowFields = 6;
constexpr int kBackupLines = 4, kBackupFirstField = 210, kBackupLineStep = 10, kBackupLineFields = 6;
// An equipment row in this category prints 99 as its category.
constexpr int kOwnRateCategory = 16;

// A row's fields: which row (0-based) and which column of it, or -1 outside the rows.
struct RowField {
    int row = -1;
    int column = 0;
};

RowField RowFieldOf(int field, int first, int rows, int fieldsPerRow, int step) {
    const int offset = field - first;
    // The offset must lie inside rows * step and in a used column. For example, field 221 with
    // first 210, step 10 and 6 fields gives row 1, column 1. Field 217 has column 7, so it returns
    // row -1.
    if (offset < 0 || offset >= rows * step || offset % step >= fieldsPerRow) return {};
    return {offset / step, offset % step};
}

double Rnd(double x) { return static_cast<double>(RoundToInt64(x)); }

CString EquipmentText(const CTelephely& site, int row, int column) {
    const auto k = static_cast<size_t>(row);
    // The row premium is asked with a 1-based row number, while the figures below take the 0-based
    // row. A row without a premium is empty, except column 2 of the first row, which points to the
    // attached list when the equipment is kept in the table.
    if (site.GetElectricalRowPremium(row + 1) == 0) {
        const bool listed = row == 0 && column == 2 && site.EquipmentTable.HasData() && site.EquipmentInTable;
        return TextIf(listed, "lásd a mellékelt ELBER listát");
    }
    const EquipmentRowFigures f = site.GetElectricalRowFigures(row);
    switch (column) {
    // Category 16 prints as 99; any other category prints as it is.
    case 0: return IntToString(site.EquipmentCategory[k] == kOwnRateCategory ? 99 : site.EquipmentCategory[k]);
    case 1: return site.EquipmentPiecesText[k];
    case 2: return site.EquipmentName[k];
    case 3: return site.EquipmentYear[k];
    case 4: return AmountAlsoZero(site.EquipmentSum[k]);
    case 5: return FormatFixed(f.TariffRate, 2);
    case 6: return FormatFixed(f.Rate, 2);
    default: return AmountAlsoZero(f.Premium);
    }
}

CString ComputerText(const CTelephely& site, int row, int column) {
    const auto k = static_cast<size_t>(row);
    if (site.ComputerSum[k] == 0) {
        // As with equipment, only the name column of the first row refers to the attached list,
        // when the computers are kept in the table.
        const bool listed = row == 0 && column == 1 && site.ComputerTable.HasData() && site.ComputersInTable;
        return TextIf(listed, "lásd a mellékelt számítógép listát");
    }
    switch (column) {
    case 0: return site.ComputerPiecesText[k];
    case 1: return site.ComputerName[k];
    case 2: return site.ComputerYear[k];
    default: return AmountOrEmpty(site.ComputerSum[k]);
    }
}

// The combined fields 118 to 120 and 227 print when either computers or electrical equipment have
// a sum.
bool HasEquipment(const CTelephely& site) { return site.GetComputerSum() != 0 || site.GetElectricalSumInsured() != 0; }

// Fields 100, 101 and 114 to 120: the totals of electrical equipment and computers.
CString EquipmentTotalText(const CTelephely& site, int field) {
    const ULONGLONG computers = site.GetComputerSum();
    const ComputerCoverFigures f = site.GetComputerCoverFigures();
    const ULONGLONG electrical = site.GetElectricalSumInsured();
    switch (field) {
    case 100: return AmountOrEmpty(electrical);
    case 101: return TextIf(electrical != 0, AmountAlsoZero(site.GetElectricalPremium()));
    case 114: return AmountOrEmpty(computers);
    case 115: return TextIf(computers != 0, FormatFixed(f.TariffRate, 2));
    case 116: return TextIf(computers != 0, FormatFixed(f.Rate, 2));
    // The computer premium shown is the computer sum times the rate, rounded to a whole number.
    case 117: return TextIf(computers != 0, AmountOrEmpty(Rnd(computers * f.Rate)));
    case 118: return TextIf(HasEquipment(site), "10 %, de min. " + AmountText(site.GetDeductibleMinimum()) + " Ft");
    case 119: return TextIf(HasEquipment(site), AmountAlsoZero(static_cast<double>(computers) + electrical));
    case 120: return TextIf(HasEquipment(site), AmountAlsoZero(static_cast<double>(site.GetElectricalPremium()) + f.Premium));
    default: return {};
    }
}

double GlassPremium(const CTelephely& site) {
    double premium = 0;
    for (int row = 0; row < kGlassRows; ++row) premium += site.GetGlassRowFigures(row).Premium;
    return premium;
}

CString GlassText(const CTavrin& offer, const CTelephely& site, int field) {
    // Any nonzero glass cover kind suppresses all itemised glass fields, the totals included.
    if (offer.Header.GlassCoverKind != 0) return {};
    if (field == 145 || field == 146) {
        if (site.GetItemisedGlassSumInsured() == 0) return {};
        double sum = 0;
        for (int row = 0; row < kGlassRows; ++row) sum += static_cast<double>(site.GetGlassRowFigures(row).SumInsured);
        // Field 145 sums the rows' sums insured and field 146 their premiums. Both stay empty when
        // the itemised glass sum is 0.
        return AmountAlsoZero(field == 145 ? sum : GlassPremium(site));
    }
    const RowField at = RowFieldOf(field, kGlassFirstField, kGlassRows, kGlassRowFields, kGlassRowFields);
    const auto k = static_cast<size_t>(at.row);
    // The || stops before GlassKind is indexed when the field lies outside the rows. A row with
    // glass kind 0 is empty.
    if (at.row < 0 || site.GlassKind[k] == 0) return {};
    const GlassRowFigures f = site.GetGlassRowFigures(at.row);
    switch (at.column) {
    case 0: return CTelephely::GetGlassKindName(site.GlassKind[k]);
    case 1: return AmountAlsoZero(site.GlassArea[k]);
    case 2: return AmountAlsoZero(site.GlassUnitPrice[k]);
    case 3: return AmountAlsoZero(static_cast<double>(f.SumInsured));
    case 4: return IntToString(f.Rate);
    default: return AmountAlsoZero(f.Premium);
    }
}

// The winery clause of a site with a winery activity and a premium.
CString WineryText(CTelephely& site, int field) {
    CBoraszat& winery = site.Winery;
    if (field == 152) return "Borászati záradék";
    // Field 152 prints its title for every site; the other winery fields need a winery activity
    // and a nonzero premium.
    if (!CBoraszat::IsWineryActivity(site.ActivityIndex) || winery.GetPremium() == 0) return {};
    switch (field) {
    case 153: return CBoraszat::GetLimitText(winery.LimitIndex);  // eFt, as field 205 and the sums
    case 154:
    case 207: return AmountOrEmpty(winery.GetPremium());
    case 203: return "kockázati szorzó:" + FormatFixed(winery.PremiumFactor, 2);
    case 204: return AmountAlsoZero(winery.Amount) + " eFt";
    case 205: return CBoraszat::GetLimitText(winery.LimitIndex);
    // The limit rate gets the per-mille sign appended.
    case 206: return FormatFixed(CBoraszat::GetLimitRate(winery.LimitIndex), 2) + " ‰";
    default: return {};
    }
}

// Whether the sheet prints the site's data backup: each of its fields asks, so while a page is drawn
// the premium is worked out once a site.
bool PrintsDataBackup(const CTelephely& site) {
    struct Kept {
        unsigned page = 0;
        const CTelephely* site = nullptr;
        bool prints = false;
    };
    // The cached result holds one page number and one site address. A different page or site
    // recomputes it, so the data backup premium is worked out once per site per page.
    static Kept kept;
    const unsigned page = PageFieldScope::Current();
    // Page 0 means no page is being drawn, so the premium is computed on every call.
    if (page == 0) return CountedDataBackupPremium(site) != 0;
    if (kept.page != page || kept.site != &site) kept = Kept{page, &site, CountedDataBackupPremium(site) != 0};
    return kept.prints;
}

// Lines 1 and 2 show the row types 10 and 11, lines 3 and 4 the types 12 and 13; when only one of a
// pair has a premium it takes the pair's first line. 0 for an empty line.
int BackupRowTypeOnLine(const CAdatmentes& backup, int line) {
    const int first = CAdatmentes::kFirstRowType + (line / 2) * 2;
    const bool firstPriced = backup.GetRowPremium(first) != 0;
    const bool secondPriced = backup.GetRowPremium(first + 1) != 0;
    if (line % 2 == 0) return firstPriced ? first : (secondPriced ? first + 1 : 0);
    return firstPriced && secondPriced ? first + 1 : 0;
}

CString BackupText(const CTelephely& site, int field) {
    // Every backup field, field 226's total included, stays empty unless PrintsDataBackup holds
    // for the site.
    if (!PrintsDataBackup(site)) return {};
    const CAdatmentes& backup = site.DataRecovery;
    if (field == 226) return AmountOrEmpty(backup.GetTotalPremium());
    const RowField at = RowFieldOf(field, kBackupFirstField, kBackupLines, kBackupLineFields, kBackupLineStep);
    if (at.row < 0) return {};
    const int type = BackupRowTypeOnLine(backup, at.row);
    if (type == 0) return {};
    // The cover choice is read at the type's offset from the first row type, so the four types use
    // entries 0 to 3.
    const int cover = TableAt(backup.RowCover, type - CAdatmentes::kFirstRowType);
    switch (at.column) {
    case 0: return CAdatmentes::GetPackageName(type);
    case 1: return IntToString(backup.GetPieceCount(type));
    case 2: return CAdatmentes::GetCoverChoiceText(type, cover);
    case 3: return IntToString(CAdatmentes::GetPackageSumInsured(type, cover));
    // The package rate is multiplied by 1000 before it is shown with two decimals.
    case 4: return FormatFixed(CAdatmentes::GetPackageRate(type, cover) * 1000, 2);
    default: return IntToString(backup.GetRowPremium(type));
    }
}

CString CoverText(const CTelephely& site) {
    // Without basic cover the text is empty, even when extended cover is set.
    if (!site.BasicCover) return {};
    return site.ExtendedCover ? "Alap- és Kibővített fedezet" : "Alapfedezet";
}

CString EquipmentCoverText(const CTavrin& offer, int index, const CTelephely& site) {
    static constexpr std::array<const char*, 3> kCoverStates = {
        "Elektromos berendezések és számítógépek biztosítása", "Számítógépek biztosítása",
        "Elektromos berendezések biztosítása"};
    CString text = TableAt(kCoverStates, offer.GetComputerCoverState(index));
    // The backup suffix follows the same page cache as the backup fields.
    if (PrintsDataBackup(site)) text += "+Adatmentes";
    return text;
}

CString SummaryText(CTavrin& offer, int index, CTelephely& site, int field) {
    const bool burglary = site.GetBurglarySum() != 0;
    switch (field) {
    case 163: return CoverText(site);
    case 47: return AmountOrEmpty(site.GetTotalSumInsured());
    // Field 48 depends on the property sums of all sites; field 47 depends on this site's total.
    case 48: return TextIf(offer.SumSitePropertySums() != 0, AmountAlsoZero(site.GetPropertyPremium()));
    case 66: return TextIf(burglary, AmountAlsoZero(site.GetBurglaryFirstRiskSum()));
    case 67: return TextIf(burglary, AmountAlsoZero(site.GetBurglaryPremium()));
    case 164: return EquipmentCoverText(offer, index, site);
    case 227:
        return TextIf(HasEquipment(site), AmountAlsoZero(static_cast<double>(site.GetElectricalPremium()) +
                                                         site.GetComputerPremium() + CountedDataBackupPremium(site)));
    case 147: return AmountAlsoZero(GetSiteCoverPremiums(offer, index).Total);
    default: return {};
    }
}

}  // namespace

// Equipment fields 68 to 99 and computer fields 102 to 113 are claimed here; any other field gives
// no value.
std::optional<CString> SiteSheetRowText(const CTelephely& site, int field) {
    if (const RowField at = RowFieldOf(field, kEquipmentFirstField, kEquipmentRows, kEquipmentRowFields, kEquipmentRowFields);
        at.row >= 0)
        return EquipmentText(site, at.row, at.column);
    if (const RowField at = RowFieldOf(field, kComputerFirstField, kComputerRows, kComputerRowFields, kComputerRowFields);
        at.row >= 0)
        return ComputerText(site, at.row, at.column);
    return std::nullopt;
}

// The method is not const because the winery and summary texts take the site and offer as
// non-const.
CString CTavrin::GetSiteSheet2FieldText(int site, int field) {
    if (SiteAt(site) == nullptr) return {};
    CTelephely& sheet = Sites[static_cast<size_t>(site)];
    // The row fields are tried first, so a field inside a row block never reaches the branches
    // below.
    if (std::optional<CString> row = SiteSheetRowText(sheet, field)) return *row;
    if (field >= kTransportFirstField && field < kTransportFirstField + kComputerRows) {
        const auto k = static_cast<size_t>(field - kTransportFirstField);
        // Fields 149 to 151 carry the transport note of computer rows 0 to 2, and only for a row
        // with a sum.
        return TextIf(sheet.ComputerSum[k] != 0 && sheet.ComputerTransport[k],
                      "a tétel laptop szállítási fedezetet is tartalmaz");
    }
    if (field == 100 || field == 101 || (field >= 114 && field <= 120)) return EquipmentTotalText(sheet, field);
    if (field >= 121 && field <= 146) return GlassText(*this, sheet, field);
    if ((field >= 152 && field <= 154) || (field >= 203 && field <= 207)) return WineryText(sheet, field);
    // Field 227 lies in the backup range but belongs to the summary, so it is excluded here.
    if (field >= 210 && field <= 245 && field != 227) return BackupText(sheet, field);
    switch (field) {
    case 200: return MultiplierNote(sheet.Multiplier[SiteMultiplierSlot::ElectricalEquipment]);
    case 201: return MultiplierNote(sheet.Multiplier[SiteMultiplierSlot::Computers]);
    case 202: return MultiplierNote(sheet.Multiplier[SiteMultiplierSlot::ItemisedGlass]);
    // Fields not claimed above go to SummaryText, which leaves unknown fields empty.
    default: return SummaryText(*this, site, sheet, field);
    }
}
