/*
 * Lists a site's further buildings and lets the user add, edit and delete them on local copies in
 * m_copies. The site's Buildings vector changes only in OnOK, which rebuilds it from those copies.
 * Deleting a building, however, removes its rows from the site's equipment and computer tables at
 * once. OnInitDialog therefore snapshots both tables and OnCancel restores them. Changed compares
 * the count, the tables and each copy with the site to decide whether Cancel must ask first;
 * m_siteIndex and m_buildingCount come in from outside the dialog.
 */
#include "site/dialogs/CDlgKiterjesztettL.h"

#include <new>

#include "document/CTavrin.h"
#include "platform/core/MessageBox.h"
#include "platform/gui/DataExchange.h"
#include "site/dialogs/CDlgKiterjesztettR.h"
#include "site/dialogs/FurtherBuildingIds.h"

using namespace building_list;

namespace {

constexpr UINT kTemplate = 118;

struct ListColumn {
    const char* header;
    // Each column's width is the list's client width divided by this number; on a 600-pixel list
    // the number column gets 30 pixels and every other column 60.
    int widthDivisor;  // of the list's client width
    int format;
};
constexpr ListColumn kColumns[] = {
    {"Sorsz.", 20, LVCFMT_LEFT},           {"Telephely neve", 10, LVCFMT_LEFT},
    {"Fajlagos BÖ (eFt/m2)", 10, LVCFMT_RIGHT}, {"BÖ épület", 10, LVCFMT_RIGHT},
    {"BÖI épület", 10, LVCFMT_RIGHT},      {"BÖ gép", 10, LVCFMT_RIGHT},
    {"BÖI gép", 10, LVCFMT_RIGHT},         {"BÖ készlet", 10, LVCFMT_RIGHT},
    {"BÖI készlet", 10, LVCFMT_RIGHT},     {"BÖ készpénz", 10, LVCFMT_RIGHT},
    {"BÖ mellékktg", 10, LVCFMT_RIGHT},
};

constexpr const char* kDropChangesQuestion =
    "A listán végzett módosítások elvesznek. Kilép a módosítások mentése nélkül?";

CString Number(LONGLONG value) {
    CString text;
    text.Format("%lld", static_cast<long long>(value));
    return text;
}

}  // namespace

CDlgKiterjesztettL::CDlgKiterjesztettL(CWnd* parent) : CDialog(kTemplate, parent) {
    AskBeforeCancelDropsWork(kDropChangesQuestion);
    // Every slot starts empty, so slots past the building count hold reset records.
    for (CKiterjesztett& copy : m_copies) copy.Reset();
}

void CDlgKiterjesztettL::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kListId, m_list);
    DDX_Control(dx, kTotalAreaLabelId, m_total);
}

BOOL CDlgKiterjesztettL::OnInitDialog() {
    CDialog::OnInitDialog();
    CTelephely& site = g_Offer.Sites[static_cast<size_t>(m_siteIndex)];
    // The tables are copied before anything can touch them; Changed compares against these copies
    // and OnCancel restores them.
    m_equipmentOnOpening.CopyFrom(site.EquipmentTable);
    m_computersOnOpening.CopyFrom(site.ComputerTable);

    CRect client;
    m_list.GetClientRect(&client);
    for (int c = 0; c < static_cast<int>(std::size(kColumns)); ++c)
        m_list.InsertColumn(c, kColumns[c].header, kColumns[c].format, client.Width() / kColumns[c].widthDivisor);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT |
                            LVS_EX_TWOCLICKACTIVATE | LVS_EX_UNDERLINEHOT);
    // Only records the site holds are listed, at most 150.
    m_buildingCount = std::clamp(m_buildingCount, 0, std::min(CTelephely::kMaxBuildings, static_cast<int>(site.Buildings.size())));
    for (int i = 0; i < m_buildingCount; ++i) {
        m_copies[static_cast<size_t>(i)].CopyFrom(site.Buildings[static_cast<size_t>(i)]);
        ShowRow(i, true);
    }
    // The opening count lets Changed notice additions and deletions.
    m_countOnOpening = m_buildingCount;
    m_total.SetFontBold(TRUE);
    ShowTotalArea();
    return TRUE;
}

void CDlgKiterjesztettL::ShowRow(int row, bool insert) {
    const CKiterjesztett& b = m_copies[static_cast<size_t>(row)];
    // Insert mode adds a new list item carrying the number; otherwise only the existing item's
    // texts are replaced.
    if (insert) m_list.InsertItem(row, Number(b.Number));
    else m_list.SetItemText(row, 0, Number(b.Number));
    m_list.SetItemText(row, 1, b.Address.Name);
    // The values follow the columns from index 2 on, the sum per area first.
    const LONGLONG values[] = {static_cast<LONGLONG>(b.GetSumPerArea()), b.BuildingOwn, b.BuildingForeign, b.MachineryOwn, b.MachineryForeign,
                               b.StockOwn,        b.StockForeign, b.CashSum,        b.AdditionalCosts};
    for (int i = 0; i < static_cast<int>(std::size(values)); ++i) m_list.SetItemText(row, i + 2, Number(values[i]));
}

void CDlgKiterjesztettL::ShowTotalArea() {
    unsigned area = 0;
    // The total is the sum of the floor areas of the listed copies only.
    for (int i = 0; i < m_buildingCount; ++i) area += static_cast<unsigned>(m_copies[static_cast<size_t>(i)].Building.FloorArea);
    CString text;
    text.Format("Terület összesen: %u nm", area);
    m_total.SetText(text);
}

// ---- Adding, editing, deleting ----

void CDlgKiterjesztettL::OnAdd() {
    CDlgKiterjesztettR building(this);
    building.m_siteIndex = m_siteIndex;
    // Mode 0 is used for a new building here and mode 1 when an existing one is edited.
    building.m_mode = 0;
    building.m_buildingNumber = m_buildingCount + 1;
    // Every listed copy is passed to the editor as one of the other buildings.
    for (int i = 0; i < m_buildingCount; ++i) building.AddOtherBuilding(m_copies[static_cast<size_t>(i)]);
    // Nothing is added unless the editor returned OK and the count is still below kMaxBuildings.
    if (building.DoModal() != IDOK || m_buildingCount >= CTelephely::kMaxBuildings) return;
    m_copies[static_cast<size_t>(m_buildingCount)].CopyFrom(building.m_building);
    ShowRow(m_buildingCount, true);
    ++m_buildingCount;
    ShowTotalArea();
}

void CDlgKiterjesztettL::OnDoubleClick(NMHDR* header, LRESULT* result) {
    *result = 0;
    // A double click outside the listed rows, where the item is -1 or past the count, does
    // nothing.
    const int row = reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
    if (row < 0 || row >= m_buildingCount) return;
    // m_editing holds the edited row while the editor is open and goes back to -1 afterwards,
    // whether or not OK was pressed.
    m_editing = row;
    CDlgKiterjesztettR building(this);
    building.m_siteIndex = m_siteIndex;
    building.m_mode = 1;
    building.m_building.CopyFrom(m_copies[static_cast<size_t>(row)]);
    // The edited building is left out of the other buildings.
    for (int i = 0; i < m_buildingCount; ++i)
        if (i != row) building.AddOtherBuilding(m_copies[static_cast<size_t>(i)]);
    if (building.DoModal() == IDOK) {
        m_copies[static_cast<size_t>(row)].CopyFrom(building.m_building);
        ShowRow(row, false);
        ShowTotalArea();
    }
    m_editing = -1;
}

void CDlgKiterjesztettL::OnDelete() {
    // Only the first selected item is deleted.
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0 || row >= m_buildingCount) return;
    m_list.DeleteItem(row);
    CTelephely& site = g_Offer.Sites[static_cast<size_t>(m_siteIndex)];
    const int number = m_copies[static_cast<size_t>(row)].Number;
    // The building's table rows leave the site right away; only the snapshots taken in
    // OnInitDialog can bring them back.
    site.EquipmentTable.RemoveBuildingRows(number);
    site.ComputerTable.RemoveBuildingRows(number);
    // Later copies move up and are renumbered; deleting row 1 of buildings 1 to 4 leaves numbers
    // 1, 2 and 3, after which the last slot is reset and the count drops to 3.
    for (int i = row; i + 1 < m_buildingCount; ++i) {
        m_copies[static_cast<size_t>(i)].CopyFrom(m_copies[static_cast<size_t>(i + 1)]);
        m_copies[static_cast<size_t>(i)].Number = i + 1;
        m_list.SetItemText(i, 0, Number(i + 1));
    }
    m_copies[static_cast<size_t>(m_buildingCount - 1)].Reset();
    --m_buildingCount;
    ShowTotalArea();
}

// ---- OK and Cancel ----

std::vector<CKiterjesztett> CDlgKiterjesztettL::MakeBuildingRecords() const {
    // All records are built before the site is touched, so a failed allocation leaves the site's
    // records as they were.
    std::vector<CKiterjesztett> records(static_cast<size_t>(m_buildingCount));
    for (int i = 0; i < m_buildingCount; ++i) records[static_cast<size_t>(i)].CopyFrom(m_copies[static_cast<size_t>(i)]);
    return records;
}

void CDlgKiterjesztettL::OnOK() {
    std::vector<CKiterjesztett> records;
    try {
        records = MakeBuildingRecords();
    } catch (const std::bad_alloc&) {
        AfxMessageBox("Hibás memória hivatkozás!", MB_OK);  // the old records stay
        return;
    }
    CTelephely& site = g_Offer.Sites[static_cast<size_t>(m_siteIndex)];
    site.Buildings = std::move(records);
    site.BuildingCount = m_buildingCount;
    // The first building fills the site's address, floor area and occupancy only where the site
    // holds 0 for them.
    if (m_buildingCount > 0) {
        const CKiterjesztett& first = site.Buildings.front();
        if (site.Address.PostalCode == 0) site.Address.CopyFrom(first.Address);
        if (site.Building.FloorArea == 0) site.Building.FloorArea = first.Building.FloorArea;
        if (site.Building.PermanentlyOccupied == 0) site.Building.PermanentlyOccupied = first.Building.PermanentlyOccupied;
    }
    CDialog::OnOK();
}

// The site's records stay as they were until OK; its tables take the editor's rows at once.
bool CDlgKiterjesztettL::Changed() const {
    // A different count or changed tables settle the answer before any record is compared.
    const CTelephely& site = g_Offer.Sites[static_cast<size_t>(m_siteIndex)];
    if (m_buildingCount != m_countOnOpening || !HoldTheSameRows(site.EquipmentTable, m_equipmentOnOpening) ||
        !HoldTheSameRows(site.ComputerTable, m_computersOnOpening))
        return true;
    // This loop runs only when the count equals the opening count, which was clamped to the site's
    // vector size, so each index lies inside site.Buildings.
    for (int i = 0; i < m_buildingCount; ++i)
        if (m_copies[static_cast<size_t>(i)].CountDifferences(site.Buildings[static_cast<size_t>(i)]) != 0) return true;
    return false;
}

// "Mégse" is the default button, so Enter reaches it as well as Esc, the close box and a click:
// work done on the list is dropped only when the user says so, and a second Enter keeps it.
void CDlgKiterjesztettL::OnCancel() {
    // The answer from Changed is passed on, so the question is asked only for work that would be
    // lost.
    if (!MayDropWork(Changed())) return;
    CTelephely& site = g_Offer.Sites[static_cast<size_t>(m_siteIndex)];
    // The restored tables undo the table-row removals made by deletions.
    site.EquipmentTable.CopyFrom(m_equipmentOnOpening);
    site.ComputerTable.CopyFrom(m_computersOnOpening);
    EndDialog(IDCANCEL);
}

const MessageMap* CDlgKiterjesztettL::GetMessageMap() const {
    // The add and delete buttons and a double click on the list are the only handlers this dialog
    // adds.
    static const MessageMap map(CDialog::GetMessageMap(), {
        ON_BN_CLICKED(kAddButtonId, &CDlgKiterjesztettL::OnAdd),
        ON_BN_CLICKED(kDeleteButtonId, &CDlgKiterjesztettL::OnDelete),
        ON_NOTIFY(NM_DBLCLK, kListId, &CDlgKiterjesztettL::OnDoubleClick),
    });
    return &map;
}
