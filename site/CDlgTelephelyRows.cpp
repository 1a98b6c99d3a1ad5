// The site sheet's rows and table modes: the rows that a table holds locked, the modes' buttons
// and boxes loaded from the record, rows cleared (the page shown once after a clearing), the
// several-buildings sums, and the rows enabled by the choices made in them.
#include "site/CDlgTelephely.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "document/CTavrin.h"
#include "platform/gui/CButton.h"
#include "site/SiteSheetControls.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace site_sheet;

// Gives null when the page has no control with this id.
CButton* ButtonOf(CWnd& page, int id) { return static_cast<CButton*>(page.GetDlgItem(id)); }

}  // namespace

// The building sums come last because they may disable the table boxes and clear rows that
// EnableRowsBySelection has just enabled.
void CDlgTelephely::UpdateControlStates() {
    const CTelephely* site = OwnSite();
    if (!site) return;
    ShowActivityClasses();
    EnableRowsBySelection();
    ShowBuildingListSums(site->SeveralBuildings != 0, m_SiteIndex);
}

// ---- Rows held in tables and the table modes ----

// A table's rows replace the page's rows only while the site is in that table mode; the base-data
// table always takes the sums insured.
void CDlgTelephely::LockRowsHeldInTables(int s) {
    const CTelephely* site = SiteOf(s);
    if (!site) return;
    // Both clearings run inside one ClearRowsShowingOnce, so any showing they hold back runs once,
    // after both have finished.
    ClearRowsShowingOnce([this, site] {
        if (site->ComputerTable.HasData() && site->ComputersInTable) ClearComputerRows(false);
        if (site->EquipmentTable.HasData() && site->EquipmentInTable) ClearEquipmentRows(false);
    });
    // The base-data table locks the property sums whatever the table modes are.
    if (site->BaseDataTable.HasData())
        for (const int id : kPropertySumIds) EnableItem(*this, id, false);
}

namespace {

// A mode's button is enabled and its box ticked while the record's flag is set.
void LoadMode(CWnd& page, int flag, int buttonId, int boxId) {
    EnableItem(page, buttonId, flag != 0);
    SetTick(page, boxId, flag ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace

void CDlgTelephely::LoadSeveralBuildingsState(int s) {
    if (const CTelephely* site = SiteOf(s))
        LoadMode(*this, site->SeveralBuildings, kBuildingListButtonId, kSeveralBuildingsBoxId);
}

void CDlgTelephely::LoadEquipmentTableMode(int s) {
    if (const CTelephely* site = SiteOf(s))
        LoadMode(*this, site->EquipmentInTable, kEquipmentTableButtonId, kEquipmentTableBoxId);
}

void CDlgTelephely::LoadComputerTableMode(int s) {
    if (const CTelephely* site = SiteOf(s))
        LoadMode(*this, site->ComputersInTable, kComputerTableButtonId, kComputerTableBoxId);
}

void CDlgTelephely::LoadLaptopRows(int s) {
    const CTelephely* site = SiteOf(s);
    if (!site) return;
    // Each of the three laptop rows follows its kind. Kinds 0 and 1 disable and untick the
    // transport box, kind 2 enables it with the record's tick, and any other kind leaves the box
    // as it was. The list and the page fields are set in every case.
    for (size_t row = 0; row < 3; ++row) {
        CComboBox* kinds = List(kLaptopListIds[row]);
        CButton* transport = ButtonOf(*this, kTransportBoxIds[row]);
        if (!kinds || !transport) continue;
        const int kind = site->ComputerKind[row];
        if (kind == 0 || kind == 1) {
            transport->EnableWindow(FALSE);
            transport->SetCheck(BST_UNCHECKED);
        } else if (kind == 2) {
            transport->EnableWindow(TRUE);
            transport->SetCheck(site->ComputerTransport[row] ? BST_CHECKED : BST_UNCHECKED);
        }
        kinds->SetCurSel(kind);
        m_Fields.ComputerKind[row] = kind;
        // The page field takes the record's transport flag even when the box has just been
        // unticked for kind 0 or 1.
        m_Fields.ComputerTransport[row] = site->ComputerTransport[row];
    }
}

// The row must be below 4. Pieces, name, year and sum are disabled, while the category list's
// enabled state is left to the caller.
void CDlgTelephely::ClearEquipmentRow(size_t row) {
    m_Fields.EquipmentCategory[row] = 0;
    m_Fields.EquipmentPiecesText[row].Empty();
    m_Fields.EquipmentName[row].Empty();
    m_Fields.EquipmentYear[row].Empty();
    m_Fields.EquipmentSum[row] = 0;
    if (CComboBox* list = List(kEquipmentCategoryIds[row])) list->SetCurSel(0);
    for (const int id : {kEquipmentPiecesIds[row], kEquipmentNameIds[row], kEquipmentYearIds[row]}) {
        SetDlgItemText(id, "");
        EnableItem(*this, id, false);
    }
    Amount(kEquipmentSumIds[row]).SetValue(0);
    EnableItem(*this, kEquipmentSumIds[row], false);
}

void CDlgTelephely::ClearEquipmentRows(bool enableLists) {
    ClearRowsShowingOnce([this, enableLists] {
        for (size_t row = 0; row < 4; ++row) {
            ClearEquipmentRow(row);
            // Only the category list follows the argument; the rest of the row stays disabled
            // until a category is chosen and EnableRowsBySelection runs.
            EnableItem(*this, kEquipmentCategoryIds[row], enableLists);
        }
    });
}

void CDlgTelephely::ClearComputerRows(bool enable) {
    ClearRowsShowingOnce([this, enable] {
        for (size_t row = 0; row < 3; ++row) {
            m_Fields.ComputerPiecesText[row].Empty();
            m_Fields.ComputerName[row].Empty();
            m_Fields.ComputerYear[row].Empty();
            m_Fields.ComputerSum[row] = 0;
            for (const int id : {kComputerPiecesIds[row], kComputerNameIds[row], kComputerYearIds[row]}) {
                SetDlgItemText(id, "");
                // Unlike the equipment rows, here the argument enables or disables the row's
                // fields themselves.
                EnableItem(*this, id, enable);
            }
            Amount(kComputerSumIds[row]).SetValue(0);
            EnableItem(*this, kComputerSumIds[row], enable);
        }
    });
}

// Nested clearings share one depth counter, and only the outermost call runs the held showing.
// Example: LockRowsHeldInTables raises the depth to 1, and ClearComputerRows inside it raises it
// to 2. The inner call returns with depth 1, so the outer call shows once.
void CDlgTelephely::ClearRowsShowingOnce(const std::function<void()>& clear) {
    {
        // The destructor lowers the depth even if the clearing throws, so the counter cannot stay
        // raised.
        struct Nesting {
            int& depth;
            ~Nesting() { --depth; }
        } nesting{++m_RowsClearing};
        clear();
    }
    if (m_RowsClearing > 0 || !m_HeldShowing) return;
    // The held request is taken out before showing, so the next clearing starts with none held.
    const HeldShowing held = *std::exchange(m_HeldShowing, std::nullopt);
    ShowAfterAmount(held.ComputerSum, held.Winery, true);
}

// Returns false outside a clearing, so the caller shows at once. During a clearing the requests
// are merged by OR; for example, (true, false) then (false, true) holds both.
bool CDlgTelephely::HoldShowingWhileClearing(bool computerSum, bool winery) {
    if (m_RowsClearing == 0) return false;
    HeldShowing& held = m_HeldShowing ? *m_HeldShowing : m_HeldShowing.emplace();
    held.ComputerSum = held.ComputerSum || computerSum;
    held.Winery = held.Winery || winery;
    return true;
}

void CDlgTelephely::ShowBuildingListSums(bool on, int s) {
    const CTelephely* site = SiteOf(s);
    if (!site) return;
    // Leaving several-buildings mode makes the sums editable again and re-enables the table boxes
    // it disabled.
    if (!on) {
        for (const int id : kPropertySumIds)
            if (Amount(id).GetStyle() & ES_READONLY) Amount(id).SetReadOnly(FALSE);
        for (const int id : {kComputerTableBoxId, kEquipmentTableBoxId})
            if (GetDlgItem(id) && !IsItemEnabled(*this, id)) EnableItem(*this, id, true);
        return;
    }
    int* sums[] = {&m_Fields.BuildingOwn, &m_Fields.MachineryOwn, &m_Fields.StockOwn, &m_Fields.CashSum,
                   &m_Fields.AdditionalCosts, &m_Fields.BuildingForeign, &m_Fields.MachineryForeign,
                   &m_Fields.StockForeign};
    // The building dialog and the load keep every sum's total within the largest sum a site holds.
    for (size_t i = 0; i < std::size(kPropertySumIds); ++i) {
        // The sums are numbered from 1 in the order of kPropertySumIds, and the sums array above
        // must keep that same order of eight fields.
        const LONGLONG total = site->SumOverBuildings(static_cast<int>(i) + 1);
        *sums[i] = static_cast<int>(total);
        CString text;
        text.Format("%lld", static_cast<long long>(total));
        SetDlgItemText(kPropertySumIds[i], text);
        Amount(kPropertySumIds[i]).SetReadOnly(TRUE);
    }
    // The building list holds the equipment and computers: the page's tables give way.
    auto leaveTableMode = [this](int boxId, int buttonId, int& mode) {
        // False when the box is already disabled, so the rows are cleared only on the first switch
        // into the mode.
        if (!IsItemEnabled(*this, boxId)) return false;
        EnableItem(*this, boxId, false);
        EnableItem(*this, buttonId, false);
        SetTick(*this, boxId, BST_UNCHECKED);
        mode = 0;
        return true;
    };
    if (leaveTableMode(kComputerTableBoxId, kComputerTableButtonId, m_Fields.ComputersInTable)) ClearComputerRows(false);
    if (leaveTableMode(kEquipmentTableBoxId, kEquipmentTableButtonId, m_Fields.EquipmentInTable)) ClearEquipmentRows(false);
}

// ---- Enabling by the chosen values ----

void CDlgTelephely::EnableRowsBySelection() {
    for (size_t row = 0; row < 4; ++row) {
        const int category = m_Fields.EquipmentCategory[row];
        for (const int id : {kEquipmentSumIds[row], kEquipmentPiecesIds[row], kEquipmentNameIds[row],
                             kEquipmentYearIds[row]})
            EnableItem(*this, id, category != 0);
        // The own rate is editable only for the own-rate category; every other category makes it
        // read-only.
        Amount(kOwnRateIds[row]).SetReadOnly(category != kOwnRateCategory);
    }
    // Glass area and price are enabled only when the glass cover kind is 0 and the row has a glass
    // kind chosen.
    const bool itemisedGlass = g_Offer.Header.GlassCoverKind == 0;
    for (size_t row = 0; row < 4; ++row)
        for (const int id : {kGlassAreaIds[row], kGlassPriceIds[row]})
            EnableItem(*this, id, itemisedGlass && m_Fields.GlassKind[row] != 0);
    // Reads the controls back into the page fields after the enabling has been set.
    UpdateData(TRUE);
}

void CDlgTelephely::EnableGlassRows(bool enable) {
    for (size_t row = 0; row < 4; ++row) {
        const bool listEnabled = IsItemEnabled(*this, kGlassKindIds[row]);
        // Acts only on a change of state. Enabling restores area and price only for rows that have
        // a kind, while disabling turns off the whole row.
        if (enable && !listEnabled) {
            EnableItem(*this, kGlassKindIds[row], true);
            if (m_Fields.GlassKind[row] > 0) {
                EnableItem(*this, kGlassAreaIds[row], true);
                EnableItem(*this, kGlassPriceIds[row], true);
            }
        } else if (!enable && listEnabled) {
            for (const int id : {kGlassKindIds[row], kGlassAreaIds[row], kGlassPriceIds[row]})
                EnableItem(*this, id, false);
        }
    }
}

void CDlgTelephely::ClearGlassRow(size_t row) {
    m_Fields.GlassKind[row] = 0;
    m_Fields.GlassArea[row] = 0;
    m_Fields.GlassUnitPrice[row] = 0;
    // List row 0 matches the zero kind stored above.
    if (CComboBox* list = List(kGlassKindIds[row])) list->SetCurSel(0);
    for (const int id : {kGlassAreaIds[row], kGlassPriceIds[row]}) {
        Amount(id).SetValue(0);
        EnableItem(*this, id, false);
    }
}
