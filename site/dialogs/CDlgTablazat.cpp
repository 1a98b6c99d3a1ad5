/*
 * Grid editor for one of the site's three tables, chosen by kind: equipment, computers or base
 * data. OnInitDialog creates the grid, and SetUpGrid applies the column tables. LoadGrid fills the
 * grid, keeping each shown row in m_loaded, and the cell texts are then saved in m_loadedTexts.
 * Finishing a cell edit reprices an equipment row, or keeps a base-data sum column within the
 * largest sum. In site mode OK writes grid row n into table row n-1; in building mode it puts the
 * building's rows into free table rows and refuses to store anything when they do not fit. Cancel
 * asks first only when the cell texts differ from those loaded.
 */
#include "site/dialogs/CDlgTablazat.h"

#include <algorithm>
#include <new>
#include <span>
#include <vector>

#include "document/CTavrin.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/core/CException.h"
#include "platform/core/CLocaleScope.h"
#include "platform/core/MessageBox.h"
#include "site/SumLimit.h"
#include "site/dialogs/TableEditorIds.h"

using namespace table_editor;

namespace {

constexpr UINT kTemplate = 143;
constexpr int kRightStrip = 80;  // pixels beside the grid for OK and Cancel
constexpr int kGridRows = 50;    // the header row and 49 data rows
constexpr int kDataRows = kGridRows - 1;
constexpr int kHeaderHeight = 24;
// The widths and heights above are pixels of the usual dialog font, whose base units are 6 x 13;
// the grid scales them to the font the dialogs have here, and gives the header two lines.
constexpr DialogBaseUnits kDesignBaseUnits{6, 13};
// Background of the read-only computed cells, also used by SetOwnRateEditable.
constexpr COLORREF kComputedBackground = RGB(100, 230, 240);

// Equipment columns.
constexpr int kCategoryColumn = 1;
// Equipment column indices into kEquipmentColumns; column 0 holds the row numbers.
constexpr int kPiecesColumn = 2;
constexpr int kNameColumn = 3;
constexpr int kYearColumn = 4;
constexpr int kSumColumn = 5;
constexpr int kRateColumn = 6;
constexpr int kModifiedRateColumn = 7;
constexpr int kPremiumColumn = 8;
// Computer columns.
constexpr int kComputerPiecesColumn = 1;
constexpr int kComputerNameColumn = 2;
constexpr int kComputerYearColumn = 3;
constexpr int kComputerSumColumn = 4;
// Base-data columns: name, postal code, town, street, then the eight sums.
constexpr int kFirstBaseSumColumn = 5;
constexpr int kBaseSumColumns = 8;

// The category whose rate is typed by the user. Without an approval the category list stops just
// before it, offering indices 0..15.
constexpr int kOwnRateCategory = 16;
constexpr int kOffTariffApprovals[] = {27, 48};

// The most digits a number cell takes are those of the site sheet's field for the same figure:
// an amount field's nine for sums and own rates, four for counts, years and postal codes.
constexpr int kAmountDigits = 9;
constexpr int kShortDigits = 4;

// One column of a grid kind. A maxDigits of 0 is passed on unchanged for text and combo cells.
struct Column {
    const char* header;
    int width;
    GridCellType type;
    UINT align;         // DT_LEFT, DT_CENTER, DT_RIGHT; the combo cell keeps the grid's own
    bool computed;      // read-only, in the computed cells' colour
    int maxDigits = 0;  // of a number cell
};

// The rate column is read-only except in own-rate rows, where SetOwnRateEditable opens it.
constexpr Column kEquipmentColumns[] = {
    {"", 24, GridCellType::Text, DT_RIGHT, false},
    {"Kód", 54, GridCellType::Combo, DT_LEFT, false},
    {"Darab", 46, GridCellType::Numeric, DT_RIGHT, false, kShortDigits},
    {"Vagyontárgy megnevezése", 148, GridCellType::Text, DT_LEFT, false},
    {"Gy.év", 65, GridCellType::Numeric, DT_CENTER, false, kShortDigits},
    {"Bizt.össz.(eFt)", 90, GridCellType::Numeric, DT_RIGHT, false, kAmountDigits},
    {"Díjtétel (‰)", 67, GridCellType::Numeric, DT_RIGHT, true, kAmountDigits},
    {"Módosított", 65, GridCellType::Text, DT_RIGHT, true},
    {"Díj", 50, GridCellType::Text, DT_RIGHT, true},
};

constexpr Column kComputerColumns[] = {
    {"", 24, GridCellType::Text, DT_RIGHT, false},
    {"Darab", 46, GridCellType::Numeric, DT_RIGHT, false, kShortDigits},
    {"Vagyontárgy megnevezése", 384, GridCellType::Text, DT_LEFT, false},
    {"Gy.év", 65, GridCellType::Numeric, DT_CENTER, false, kShortDigits},
    {"Bizt.össz.(eFt)", 90, GridCellType::Numeric, DT_RIGHT, false, kAmountDigits},
};

constexpr Column kBaseDataColumns[] = {
    {"", 24, GridCellType::Text, DT_RIGHT, false},
    {"Megnevezés", 100, GridCellType::Text, DT_LEFT, false},
    {"Irszám", 42, GridCellType::Numeric, DT_CENTER, false, kShortDigits},
    {"Város", 100, GridCellType::Text, DT_LEFT, false},
    {"Utca", 100, GridCellType::Text, DT_LEFT, false},
    {"Épület saját", 76, GridCellType::Numeric, DT_RIGHT, false, kAmountDigits},
    {"Épület idegen", 76, GridCellType::Numeric, DT_RIGHT, false, kAmountDigits},
    {"Gépek saját", 76, GridCellType::Numeric, DT_RIGHT, false, kAmountDigits},
    {"Gépek idegen", 76, GridCellType::Numeric, DT_RIGHT, false, kAmountDigits},
    {"Készlet saját", 76, GridCellType::Numeric, DT_RIGHT, false, kAmountDigits},
    {"Készlet idegen", 76, GridCellType::Numeric, DT_RIGHT, false, kAmountDigits},
    {"Készpénz", 76, GridCellType::Numeric, DT_RIGHT, false, kAmountDigits},
    {"Mellékköltség", 76, GridCellType::Numeric, DT_RIGHT, false, kAmountDigits},
};

// Indexed by m_kind, which the constructor clamps to 0..2.
constexpr const char* kCaptions[] = {CTblEber::kTitle, CTblSzgep::kTitle, CTblAlap::kTitle};

constexpr const char* kRowsWithoutPremium =
    "A táblázatban van olyan sor amelyhez nem tartozik díj,\n(a díj nélküli sor nem kerül nyomtatásra).";
constexpr const char* kDropRowsQuestion = "A táblázatba beírt sorok elvesznek. Kilép a módosítások mentése nélkül?";
constexpr const char* kBuildingRowsDoNotFit =
    "Az épület %d sora nem fér el a táblázatban: csak %d szabad sora van.\n"
    "Kevesebb sort adjon meg, vagy töröljön sorokat a telephely vagy más épület táblázatából.";

// Any kind other than equipment or computers gives the base-data columns.
std::span<const Column> ColumnsOf(int kind) {
    switch (kind) {
    case CDlgTablazat::kEquipment: return kEquipmentColumns;
    case CDlgTablazat::kComputers: return kComputerColumns;
    default: return kBaseDataColumns;
    }
}

CString Number(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

// The off-tariff category is offered only while the offer holds approval 27 or 48.
int OfferedCategoryCount() {
    // A single granted approval is enough.
    const bool offTariff = std::ranges::any_of(kOffTariffApprovals, [](int id) { return g_OfferApprovals.GetApprovalGranted(id) != 0; });
    return offTariff ? CTavrin::GetEquipmentCategoryCount() : kOwnRateCategory;
}

}  // namespace

// A nonzero buildingMode means building mode. The kind is clamped: 5 becomes 2 (base data), and -1
// becomes 0.
CDlgTablazat::CDlgTablazat(int buildingMode, int kind, int siteIndex, int deductibleChoice, int buildingNumber,
                           CWnd* parent)
    : CDialog(kTemplate, parent),
      m_buildingMode(buildingMode),
      m_kind(std::clamp(kind, 0, 2)),
      m_siteIndex(siteIndex),
      m_deductibleChoice(deductibleChoice),
      m_buildingNumber(buildingNumber) {
    AskBeforeCancelDropsWork(kDropRowsQuestion);
}

CDlgTablazat::~CDlgTablazat() = default;

CTelephely& CDlgTablazat::Site() const { return g_Offer.Sites[static_cast<size_t>(m_siteIndex)]; }

// ---- Initialisation ----

BOOL CDlgTablazat::OnInitDialog() {
    CDialog::OnInitDialog();
    // The grid gets the client area minus the strip on the right. m_laidOutSize lets OnSize ignore
    // a notification for the same size.
    m_grid = std::make_unique<CGridCtrl>();
    CRect client;
    GetClientRect(&client);
    m_laidOutSize = CSize(client.Width(), client.Height());
    client.right -= kRightStrip;
    m_grid->Create(client, this, kGridId, WS_CHILD | WS_BORDER | WS_TABSTOP | WS_VISIBLE);
    m_grid->SetEditable(TRUE);
    m_grid->EnableDragAndDrop(TRUE);
    // If setting up runs out of memory, the failure is reported and m_setUp stays false; OK and
    // Cancel then read nothing from the grid.
    try {
        SetUpGrid();
        SetWindowText(kCaptions[m_kind]);
    } catch (const CMemoryException& failure) {
        failure.ReportError();
        return FALSE;
    } catch (const std::bad_alloc&) {
        CMemoryException().ReportError();
        return FALSE;
    }
    // The texts are saved after loading, computed cells included, so Cancel compares with the
    // loaded state rather than an empty grid.
    m_setUp = true;
    LoadGrid();
    m_loadedTexts = CellTexts();
    return TRUE;
}

void CDlgTablazat::SetUpGrid() {
    const std::span<const Column> columns = ColumnsOf(m_kind);
    m_grid->SetRowCount(kGridRows);
    m_grid->SetColumnCount(static_cast<int>(columns.size()));
    m_grid->SetFixedRowCount(1);
    m_grid->SetFixedColumnCount(1);
    const UINT headerAlign = m_kind == kBaseData ? DT_LEFT : DT_CENTER;
    std::vector<CString> categories;
    if (m_kind == kEquipment)
        for (int category = 0; category < OfferedCategoryCount(); ++category)
            categories.push_back(CTavrin::GetEquipmentCategoryName(category));
    // Widths are scaled from the design base units: for example, 90 pixels at a base width of 7
    // gives MulDiv(90, 7, 6) = 105.
    const DialogBaseUnits base = GetBaseUnits();
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        const Column& column = columns[static_cast<size_t>(c)];
        m_grid->SetColumnWidth(c, MulDiv(column.width, base.x, kDesignBaseUnits.x));
        m_grid->SetItemFormat(0, c, headerAlign | DT_WORDBREAK);
        for (int row = 1; row < kGridRows; ++row) {
            // Combo cells are left-aligned whatever their column says. Column 0 keeps its text
            // type and only shows row numbers.
            const UINT align = column.type == GridCellType::Combo ? DT_LEFT : column.align;
            m_grid->SetItemFormat(row, c, align | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
            if (c == 0) continue;
            m_grid->SetCellType(row, c, column.type);
            m_grid->SetCellMaxChars(row, c, column.maxDigits);
            if (column.type == GridCellType::Combo) m_grid->SetCellOptions(row, c, categories, "---");
            if (column.computed) {
                m_grid->SetItemState(row, c, GVIS_READONLY);
                m_grid->SetItemBkColour(row, c, kComputedBackground);
            }
        }
    }
    m_grid->SetColumnResize(TRUE);
    // The header takes the scaled 24 pixels or two lines plus 4, whichever is larger. A base
    // height of 13 gives max(24, 30) = 30; 16 gives max(30, 36) = 36.
    m_grid->SetRowHeight(0, std::max(MulDiv(kHeaderHeight, base.y, kDesignBaseUnits.y), 2 * base.y + 4));
}

// ---- Loading ----

void CDlgTablazat::LoadGrid() {
    const std::span<const Column> columns = ColumnsOf(m_kind);
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) m_grid->SetItemText(0, c, columns[static_cast<size_t>(c)].header);
    for (int row = 1; row < kGridRows; ++row) m_grid->SetItemText(row, 0, Number(row));
    CTelephely& site = Site();
    if (m_kind == kBaseData) {
        // Grid rows 1..49 show table rows 0..48, and ShowBaseDataRow keeps each row's sums in
        // m_baseSums.
        for (int row = 1; row < kGridRows; ++row) ShowBaseDataRow(row, site.BaseDataTable.Rows[static_cast<size_t>(row - 1)]);
        return;
    }
    // Both tables are viewed through CEquipmentTable, so one loop loads either of them.
    const CEquipmentTable& table = m_kind == kEquipment ? static_cast<const CEquipmentTable&>(site.EquipmentTable) : site.ComputerTable;
    int gridRow = 1;
    // Site mode shows the first 49 rows; building mode the building's rows wherever they stand.
    for (int index = 0; index < CEquipmentTable::kRowCount && gridRow < kGridRows; ++index) {
        const EquipmentRow& row = table.Rows[static_cast<size_t>(index)];
        // In site mode the first 49 rows are shown whatever their building number. In building
        // mode only rows with this number are shown, and the loop stops once 49 grid rows are
        // filled.
        if (m_buildingMode ? row.BuildingNumber != m_buildingNumber : index >= kDataRows) continue;
        ShowTableRow(gridRow++, row);
    }
    // The rows left over show as the site's own empty rows do, with their zeros.
    for (; gridRow < kGridRows; ++gridRow) ShowTableRow(gridRow, EquipmentRow{});
}

void CDlgTablazat::ShowTableRow(int gridRow, const EquipmentRow& row) {
    // The whole row is kept, so fields the grid does not show survive the store.
    m_loaded[static_cast<size_t>(gridRow)] = row;
    if (m_kind == kEquipment) ShowEquipmentRow(gridRow, row);
    else ShowComputerRow(gridRow, row);
}

void CDlgTablazat::ShowEquipmentRow(int gridRow, const EquipmentRow& row) {
    m_grid->SetCellSelection(gridRow, kCategoryColumn, row.Category);  // a category not offered stays "---"
    m_grid->SetItemText(gridRow, kPiecesColumn, Number(row.Pieces));
    m_grid->SetItemText(gridRow, kNameColumn, row.Name);
    m_grid->SetItemText(gridRow, kYearColumn, Number(row.Year));
    m_grid->SetItemText(gridRow, kSumColumn, Number(row.SumInsured));
    // The rate cell is opened before the own rate is shown. RecomputeRow then rewrites it with
    // GetEquipmentRate's result for that own rate.
    if (row.Category == kOwnRateCategory) {
        SetOwnRateEditable(gridRow, true);
        m_grid->SetItemText(gridRow, kRateColumn, Number(row.OwnRate));
    }
    RecomputeRow(gridRow, row.Category, row.SumInsured, row.OwnRate);
}

void CDlgTablazat::ShowComputerRow(int gridRow, const EquipmentRow& row) {
    m_grid->SetItemText(gridRow, kComputerPiecesColumn, Number(row.Pieces));
    m_grid->SetItemText(gridRow, kComputerNameColumn, row.Name);
    m_grid->SetItemText(gridRow, kComputerYearColumn, Number(row.Year));
    m_grid->SetItemText(gridRow, kComputerSumColumn, Number(row.SumInsured));
}

void CDlgTablazat::ShowBaseDataRow(int gridRow, const BaseDataRow& row) {
    m_grid->SetItemText(gridRow, 1, row.Name);
    m_grid->SetItemText(gridRow, 2, Number(row.PostalCode));
    m_grid->SetItemText(gridRow, 3, row.Town);
    m_grid->SetItemText(gridRow, 4, row.Street);
    // The accepted sums of this grid row, in column order; KeepBaseSumWithinLargest compares
    // raises against them.
    std::array<int, 8>& sums = m_baseSums[static_cast<size_t>(gridRow)];
    sums = {row.BuildingOwn, row.BuildingForeign, row.MachineryOwn, row.MachineryForeign,
            row.StockOwn,    row.StockForeign,    row.CashSum,      row.AdditionalCosts};
    for (int i = 0; i < kBaseSumColumns; ++i)
        m_grid->SetItemText(gridRow, kFirstBaseSumColumn + i, Number(sums[static_cast<size_t>(i)]));
}

// ---- Equipment rates ----

void CDlgTablazat::SetOwnRateEditable(int gridRow, bool editable) {
    // An editable rate cell takes the sum cell's background so it looks like an input; a read-only
    // one takes the computed colour.
    m_grid->SetItemState(gridRow, kRateColumn, editable ? 0 : GVIS_READONLY);
    m_grid->SetItemBkColour(gridRow, kRateColumn, editable ? m_grid->GetItemBkColour(gridRow, kSumColumn) : kComputedBackground);
}

// The read-only flag is the only record of whether a row is currently priced by its own rate.
bool CDlgTablazat::IsOwnRateEditable(int gridRow) const {
    return (m_grid->GetItemState(gridRow, kRateColumn) & GVIS_READONLY) == 0;
}

void CDlgTablazat::RecomputeRow(int gridRow, int category, int sum, int ownRate) {
    // With no category selected (-1), the computed cells keep what they show.
    if (category < 0) return;
    // The rate comes from the category and own rate. The modified rate applies the site's
    // electrical multiplier and the deductible factor, and the premium comes from the sum and the
    // modified rate. The rate is shown with no decimals and the modified rate with two.
    const double rate = CTavrin::GetEquipmentRate(category, static_cast<unsigned>(ownRate));
    const double modified = CTelephely::CalcModifiedRate(Site().Multiplier[SiteMultiplierSlot::ElectricalEquipment], rate,
                                                         CTavrin::GetEquipmentDeductibleFactor(m_deductibleChoice));
    const ULONGLONG premium = CTblEber::CalcRowPremium(sum, modified);
    CString text;
    text.Format("%.0f", rate);
    m_grid->SetItemText(gridRow, kRateColumn, text);
    text.Format("%.2f", modified);
    m_grid->SetItemText(gridRow, kModifiedRateColumn, text);
    text.Format("%llu", static_cast<unsigned long long>(premium));
    m_grid->SetItemText(gridRow, kPremiumColumn, text);
    // The premium column widens to fit the new text.
    m_grid->FitColumnToText(kPremiumColumn, text);
    m_grid->RedrawRow(gridRow);
}

int CDlgTablazat::ReadCell(int gridRow, int column) const { return AfxAtol(m_grid->GetItemText(gridRow, column)); }

// Edits in the header row or outside the grid rows are ignored. Base data goes to the limit check,
// and computer rows need nothing recomputed. Equipment reprices only after an edit of the
// category, sum or rate.
void CDlgTablazat::OnGridEndEdit(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* cell = reinterpret_cast<NM_GRIDVIEW*>(header);
    const int row = cell->iRow;
    if (row < 1 || row >= kGridRows) return;
    if (m_kind == kBaseData) {
        KeepBaseSumWithinLargest(row, cell->iColumn);
        return;
    }
    if (m_kind != kEquipment) return;
    if (cell->iColumn != kCategoryColumn && cell->iColumn != kSumColumn && cell->iColumn != kRateColumn) return;
    const int category = m_grid->GetCellSelection(row, kCategoryColumn);
    const bool ownRate = category == kOwnRateCategory;
    // Moving into or out of the own-rate category opens or closes the rate cell before the values
    // are read.
    if (ownRate != IsOwnRateEditable(row)) SetOwnRateEditable(row, ownRate);
    const int sum = ReadCell(row, kSumColumn);
    // A row just moved to the own-rate category reads the rate cell's current text as its own
    // rate. If the cell showed the computed rate 5, the own rate becomes 5.
    const int rate = IsOwnRateEditable(row) ? ReadCell(row, kRateColumn) : 0;
    RecomputeRow(row, category, sum, ownRate ? rate : 0);
}

// ---- Base-data sums ----

// Each sum column adds up to one of the site's sums.
LONGLONG CDlgTablazat::BaseSumColumnTotal(int column) const {
    // The total is summed in LONGLONG, so 49 nine-digit entries, up to about 4.9e10, cannot
    // overflow.
    LONGLONG total = 0;
    for (int gridRow = 1; gridRow < kGridRows; ++gridRow) total += ReadCell(gridRow, column);
    return total;
}

// An entry raised so that its column's total would go beyond the largest sum is refused: the cell
// shows what it held before.
void CDlgTablazat::KeepBaseSumWithinLargest(int gridRow, int column) {
    // Columns outside the eight sums are ignored. A value that is lower or equal is accepted
    // without a check. A raise is checked by the column's total, which already includes the typed
    // value.
    const int sum = column - kFirstBaseSumColumn;
    if (sum < 0 || sum >= kBaseSumColumns) return;
    int& taken = m_baseSums[static_cast<size_t>(gridRow)][static_cast<size_t>(sum)];
    const int typed = ReadCell(gridRow, column);
    if (typed <= taken || sum_limit::Fits(BaseSumColumnTotal(column))) {
        taken = typed;
        return;
    }
    // The cell shows its last accepted value again, and m_baseSums keeps that value.
    m_grid->SetItemText(gridRow, column, Number(taken));
    m_grid->RedrawRow(gridRow);
    sum_limit::SayRefused();
}

// A sum moved between cells by dragging is not typed: OK looks at the totals once more.
bool CDlgTablazat::BaseSumsWithinLargest() const {
    // All eight columns are checked; any one beyond the largest sum fails the whole check.
    for (int sum = 0; sum < kBaseSumColumns; ++sum)
        if (!sum_limit::Fits(BaseSumColumnTotal(kFirstBaseSumColumn + sum))) return false;
    return true;
}

// Row by row, every data cell except the row-number column is included, so a recomputed cell also
// counts as a change.
std::vector<CString> CDlgTablazat::CellTexts() const {
    std::vector<CString> texts;
    for (int gridRow = 1; gridRow < kGridRows; ++gridRow)
        for (int column = 1; column < m_grid->GetColumnCount(); ++column) texts.push_back(m_grid->GetItemText(gridRow, column));
    return texts;
}

// ---- OK and Cancel ----

// Esc, "Mégse" and the close box drop what was typed only when the user says so ("Nem" is the
// answer Enter gives); a cell still being typed counts.
void CDlgTablazat::OnCancel() {
    // EndEditing commits a cell that is still open, so its text is compared and its end-edit
    // handler runs.
    if (m_setUp) m_grid->EndEditing();
    if (!MayDropWork(m_setUp && CellTexts() != m_loadedTexts)) return;
    EndDialog(IDCANCEL);
}

void CDlgTablazat::OnOK() {
    // Refusing here keeps the dialog open, with nothing stored.
    if (m_setUp && m_kind == kBaseData && !BaseSumsWithinLargest()) {
        sum_limit::SayRefused();
        return;
    }
    if (m_setUp) {
        bool stored = true;
        switch (m_kind) {
        // Storing in site mode always succeeds. In building mode it can fail for lack of room; the
        // dialog then stays open and the table is unchanged.
        case kEquipment: stored = m_buildingMode ? StoreEquipmentOfBuilding() : (StoreEquipment(), true); break;
        case kComputers: stored = m_buildingMode ? StoreComputersOfBuilding() : (StoreComputers(), true); break;
        default: StoreBaseData(); break;
        }
        if (!stored) return;
        // The warning comes after storing and does not stop OK.
        if (m_kind == kEquipment) WarnOfRowsWithoutPremium();
    }
    CDialog::OnOK();
}

// The row of the grid as the table keeps it: what the grid does not show (the spare text, a
// category the list does not offer) stays as the row was loaded.
void CDlgTablazat::ReadEquipmentRow(int gridRow, EquipmentRow& row) const {
    // No selection (-1) keeps the loaded category. The own rate is read only while the row is in
    // the own-rate category and its cell is open. In site mode, BuildingNumber becomes 0.
    const int category = m_grid->GetCellSelection(gridRow, kCategoryColumn);
    if (category >= 0) row.Category = category;
    if (row.Category == kOwnRateCategory && IsOwnRateEditable(gridRow)) row.OwnRate = ReadCell(gridRow, kRateColumn);
    row.Pieces = ReadCell(gridRow, kPiecesColumn);
    row.Name = m_grid->GetItemText(gridRow, kNameColumn);
    row.Year = ReadCell(gridRow, kYearColumn);
    row.SumInsured = ReadCell(gridRow, kSumColumn);
    row.SiteKey = m_siteIndex;
    row.BuildingNumber = m_buildingMode ? m_buildingNumber : 0;
}

void CDlgTablazat::ReadComputerRow(int gridRow, EquipmentRow& row) const {
    row.Pieces = ReadCell(gridRow, kComputerPiecesColumn);
    row.Name = m_grid->GetItemText(gridRow, kComputerNameColumn);
    row.Year = ReadCell(gridRow, kComputerYearColumn);
    row.SumInsured = ReadCell(gridRow, kComputerSumColumn);
    row.SiteKey = m_siteIndex;
    row.BuildingNumber = m_buildingMode ? m_buildingNumber : 0;
}

// Each row starts from its loaded copy, so fields the grid does not show are kept. Table rows from
// index 49 onward are left untouched.
void CDlgTablazat::StoreEquipment() {
    for (int gridRow = 1; gridRow < kGridRows; ++gridRow) {
        EquipmentRow row = m_loaded[static_cast<size_t>(gridRow)];
        ReadEquipmentRow(gridRow, row);
        Site().EquipmentTable.Rows[static_cast<size_t>(gridRow - 1)] = row;
    }
}

void CDlgTablazat::StoreComputers() {
    for (int gridRow = 1; gridRow < kGridRows; ++gridRow) {
        EquipmentRow row = m_loaded[static_cast<size_t>(gridRow)];
        ReadComputerRow(gridRow, row);
        Site().ComputerTable.Rows[static_cast<size_t>(gridRow - 1)] = row;
    }
}

// Only rows with a nonzero premium belong to the building; rows without a premium are not stored.
// For computers, a row needs a positive sum.
bool CDlgTablazat::StoreEquipmentOfBuilding() {
    std::vector<int> rows;
    for (int gridRow = 1; gridRow < kGridRows; ++gridRow)
        if (ReadCell(gridRow, kPremiumColumn) != 0) rows.push_back(gridRow);
    return StoreBuildingRows(Site().EquipmentTable, rows, &CDlgTablazat::ReadEquipmentRow);
}

bool CDlgTablazat::StoreComputersOfBuilding() {
    std::vector<int> rows;
    for (int gridRow = 1; gridRow < kGridRows; ++gridRow)
        if (ReadCell(gridRow, kComputerSumColumn) > 0) rows.push_back(gridRow);
    return StoreBuildingRows(Site().ComputerTable, rows, &CDlgTablazat::ReadComputerRow);
}

// The building's rows replace its old ones in rows that hold no data, so that the rows of the site
// and of the other buildings stay as they are. When they do not fit, nothing changes.
bool CDlgTablazat::StoreBuildingRows(CEquipmentTable& table, const std::vector<int>& gridRows,
                                     void (CDlgTablazat::*read)(int, EquipmentRow&) const) {
    // Free rows are the empty ones plus this building's own rows, which are about to be cleared.
    // For example, 5 empty rows and 3 of the building's give 8; storing 9 grid rows is refused
    // with "9" and "8" in the message.
    const auto free = std::ranges::count_if(table.Rows, [this](const EquipmentRow& row) {
        return !row.HasData() || row.BuildingNumber == m_buildingNumber;
    });
    if (static_cast<long>(gridRows.size()) > free) {
        CString message;
        message.Format(kBuildingRowsDoNotFit, static_cast<int>(gridRows.size()), static_cast<int>(free));
        AfxMessageBox(message, MB_OK);
        return false;
    }
    // Clearing happens only after the room check, so a refusal leaves the table as it was. Each
    // row goes into the next empty row at or after the previous one's place, filling the earliest
    // gaps in grid order.
    table.ClearBuildingRows(m_buildingNumber);
    auto target = table.Rows.begin();
    for (const int gridRow : gridRows) {
        target = std::find_if(target, table.Rows.end(), [](const EquipmentRow& row) { return !row.HasData(); });
        EquipmentRow row = m_loaded[static_cast<size_t>(gridRow)];
        (this->*read)(gridRow, row);
        *target = row;
    }
    return true;
}

// Shows at most one message, for the first row that has a category above 0 or a positive sum but a
// zero premium.
void CDlgTablazat::WarnOfRowsWithoutPremium() const {
    for (int gridRow = 1; gridRow < kGridRows; ++gridRow) {
        const bool priced = ReadCell(gridRow, kPremiumColumn) != 0;
        const bool filled = m_grid->GetCellSelection(gridRow, kCategoryColumn) > 0 || ReadCell(gridRow, kSumColumn) > 0;
        if (!priced && filled) {
            AfxMessageBox(kRowsWithoutPremium, MB_OK);
            return;
        }
    }
}

// All 49 rows are overwritten from the grid, directly in table rows 0..48.
void CDlgTablazat::StoreBaseData() {
    for (int gridRow = 1; gridRow < kGridRows; ++gridRow) {
        BaseDataRow& row = Site().BaseDataTable.Rows[static_cast<size_t>(gridRow - 1)];
        row.Name = m_grid->GetItemText(gridRow, 1);
        row.PostalCode = ReadCell(gridRow, 2);
        row.Town = m_grid->GetItemText(gridRow, 3);
        row.Street = m_grid->GetItemText(gridRow, 4);
        int* sums[] = {&row.BuildingOwn, &row.BuildingForeign, &row.MachineryOwn, &row.MachineryForeign,
                       &row.StockOwn,    &row.StockForeign,    &row.CashSum,      &row.AdditionalCosts};
        for (int i = 0; i < 8; ++i) *sums[i] = ReadCell(gridRow, kFirstBaseSumColumn + i);
    }
}

// ---- Window ----

void CDlgTablazat::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // Nothing happens before the grid exists, or when the size equals the last one laid out;
    // otherwise the grid is resized to the new client size.
    if (!m_grid || !m_grid->GetSafeHwnd() || (cx == m_laidOutSize.cx && cy == m_laidOutSize.cy)) return;
    m_laidOutSize = CSize(cx, cy);
    m_grid->MoveWindow(0, 0, cx, cy);
}

BOOL CDlgTablazat::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The grid gets each command first; only commands it does not handle, IDOK and IDCANCEL among
    // them, reach the dialog.
    if (m_grid && m_grid->GetSafeHwnd() && m_grid->OnCommand(wParam, lParam)) return TRUE;
    return CDialog::OnCommand(wParam, lParam);
}

const MessageMap* CDlgTablazat::GetMessageMap() const {
    static const MessageMap map(CDialog::GetMessageMap(), {
        ON_NOTIFY(GVN_ENDLABELEDIT, kGridId, &CDlgTablazat::OnGridEndEdit),
        ON_WM_SIZE(&CDlgTablazat::OnSize),
    });
    return &map;
}
