// The site sheet's building, table and clause buttons: the several-buildings mode with its building
// list, the equipment and computer table modes, the table editor of each table and the site's
// clauses. A mode's box, the working copy's flag and (for the table modes) the site record stay
// equal; the page's rows give way to a table while its mode is on.
#include "site/CDlgTelephely.h"

#include "document/ActivityTable.h"
#include "document/CTavrin.h"
#include "platform/core/MessageBox.h"
#include "platform/gui/CButton.h"
#include "platform/gui/CComboBox.h"
#include "site/SiteSheetControls.h"
#include "site/SiteSheetIds.h"
#include "site/dialogs/CDlgKiterjesztettL.h"
#include "site/dialogs/CDlgTablazat.h"
#include "site/dialogs/CDlgZaradek.h"

namespace {

using namespace site_sheet;

constexpr const char* kSeveralBuildingsQuestion =
    "A részletezőhöz tartozó biztosítási összegek és épületjellemzők törlésre kerülnek.\n"
    "Folytatni szeretné az adatok rögzítését a \"több épület\" üzemmódban?";
constexpr const char* kEquipmentTableQuestion =
    "A részletezőhöz tartozó elektromos berendezések biztosítási összegi törlésre kerülnek.\n"
    "Az üzemmódot akkor célszerű használni, ha több mint 4 tételt kíván rögzíteni.\n"
    "Folytatni szeretné az adatok rögzítését a táblázatos üzemmódban?";
constexpr const char* kComputerTableQuestion =
    "A részletezőhöz tartozó számítógép biztosítási összegek törlésre kerülnek.\n"
    "Az üzemmódot akkor célszerű használni, ha több mint 3 tételt kíván rögzíteni.\n"
    "Folytatni szeretné az adatok rögzítését a táblázatos üzemmódban?";
constexpr const char* kBaseDataTableQuestion =
    "A táblázatos üzemmód során a részletezőn az alapbiztosításhoz tartozó biztosítási összegek bevitele "
    "tiltásra kerül. Ezt az üzemmódot akkor célszerű használni, ha egy részletezőn több azonos tevékenységgel "
    "bíró telephelyet kíván feltüntetni.\nKívánja táblázatos adatbevitellel folytatni?";


// The labels of the equipment and computer rows' and the site's sums and premiums, which a site of
// several buildings takes from its buildings.
constexpr int kRowSumLabelIds[] = {kComputerTariffRateLabelId,    kComputerRateLabelId,
                                   kEquipmentSumLabelId,     kEquipmentPremiumLabelId,
                                   kComputerSumLabelId,           kEquipmentAndComputerSumLabelId,
                                   kComputerPremiumLabelId,       kEquipmentAndComputerPremiumLabelId};

// A box just ticked asks first; No unticks it again.
bool ConfirmedTick(CWnd& page, int boxId, const char* question, int& flag) {
    flag = IsTicked(page, boxId) ? 1 : 0;
    if (!flag || AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES) return true;
    SetTick(page, boxId, BST_UNCHECKED);
    flag = 0;
    return false;
}

int ListChoice(CWnd& page, int id) {
    const auto* list = static_cast<const CComboBox*>(page.GetDlgItem(id));
    const int choice = list ? list->GetCurSel() : 0;
    return choice < 0 ? 0 : choice;
}

}  // namespace

// ---- Several buildings ----

void CDlgTelephely::OnBnClickedSeveralBuildings() {
    CTelephely* site = OwnSite();
    if (!site || !ConfirmedTick(*this, kSeveralBuildingsBoxId, kSeveralBuildingsQuestion, m_Fields.SeveralBuildings))
        return;
    const bool on = m_Fields.SeveralBuildings != 0;
    // The site is of several buildings from the tick on: the buildings' dialogs price their rows
    // with it (the computers' rate follows the offer's computer sum, their rows included).
    site->SeveralBuildings = m_Fields.SeveralBuildings;
    EnableItem(*this, kBuildingListButtonId, on);
    if (!on) {
        for (const int id : kPropertySumIds) {
            SetDlgItemText(id, "");
            Amount(id).SetReadOnly(FALSE);
        }
    }
    ShowBuildingListSums(on, m_SiteIndex);
    if (!on) return;
    // The buildings hold the equipment, the computers and the characteristics from now on.
    site->EquipmentTable.Reset();
    site->ComputerTable.Reset();
    for (const int id : kRowSumLabelIds) SetDlgItemText(id, "0");
    site->Building.Reset();
}

void CDlgTelephely::OnBnClickedBuildingList() {
    CTelephely* site = OwnSite();
    if (!site) return;
    // The list empties the table rows of the buildings it deletes.
    const CTblEber equipment = site->EquipmentTable;
    const CTblSzgep computers = site->ComputerTable;
    CDlgKiterjesztettL list(this);
    list.m_siteIndex = m_SiteIndex;
    list.m_buildingCount = site->BuildingCount;
    if (list.DoModal() != IDOK) {
        site->EquipmentTable = equipment;
        site->ComputerTable = computers;
        return;
    }
    TakeBuildingList();
}

void CDlgTelephely::TakeBuildingList() {
    const CTelephely* site = OwnSite();
    if (!site) return;
    ShowBuildingListSums(m_Fields.SeveralBuildings != 0, m_SiteIndex);
    if (m_Fields.PostalCode != 0) return;
    // A site without an address yet takes its first building's.
    m_Fields.PostalCode = site->Address.PostalCode;
    m_Fields.Town = site->Address.Town;
    m_Fields.Street = site->Address.Street;
    UpdateData(FALSE);
}

// ---- Table modes ----

void CDlgTelephely::SwitchTableMode(int boxId, const char* question, int SiteSheetFields::*mode,
                                    int CTelephely::*recordMode) {
    CTelephely* site = OwnSite();
    if (!site || !ConfirmedTick(*this, boxId, question, m_Fields.*mode)) return;
    const bool on = m_Fields.*mode != 0;
    const bool equipment = boxId == kEquipmentTableBoxId;
    EnableItem(*this, equipment ? kEquipmentTableButtonId : kComputerTableButtonId, on);
    if (equipment) ClearEquipmentRows(!on);
    else ClearComputerRows(!on);
    site->*recordMode = m_Fields.*mode;
    UpdateData(TRUE);
}

void CDlgTelephely::OnBnClickedEquipmentTableMode() {
    SwitchTableMode(kEquipmentTableBoxId, kEquipmentTableQuestion, &SiteSheetFields::EquipmentInTable,
                    &CTelephely::EquipmentInTable);
}

void CDlgTelephely::OnBnClickedComputerTableMode() {
    SwitchTableMode(kComputerTableBoxId, kComputerTableQuestion, &SiteSheetFields::ComputersInTable,
                    &CTelephely::ComputersInTable);
}

// ---- Table editors ----

// The table holds the rows from now on, whatever the editor returned: the page's rows stay empty
// and locked.
void CDlgTelephely::OnBnClickedEquipmentTable() {
    if (!OwnSite()) return;
    CDlgTablazat editor(0, CDlgTablazat::kEquipment, m_SiteIndex, ListChoice(*this, kEquipmentDeductibleListId), 0, this);
    editor.DoModal();
    ClearEquipmentRows(false);
    UpdateData(FALSE);
}

void CDlgTelephely::OnBnClickedComputerTable() {
    if (!OwnSite()) return;
    CDlgTablazat editor(0, CDlgTablazat::kComputers, m_SiteIndex, ListChoice(*this, kEquipmentDeductibleListId), 0, this);
    editor.DoModal();
    ClearComputerRows(false);
    UpdateData(FALSE);
}

void CDlgTelephely::OnBnClickedBaseDataTable() {
    CTelephely* site = OwnSite();
    if (!site) return;
    if (!g_Offer.SiteTableInUse(m_SiteIndex, CDlgTablazat::kBaseData) &&
        AfxMessageBox(kBaseDataTableQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    for (const int id : kPropertySumIds) EnableItem(*this, id, false);
    CDlgTablazat editor(0, CDlgTablazat::kBaseData, m_SiteIndex, ListChoice(*this, kEquipmentDeductibleListId), 0, this);
    if (editor.DoModal() == IDOK) {
        // The editor keeps every column's total within the largest sum a site holds.
        SiteSheetFields& f = m_Fields;
        int* const columns[] = {&f.BuildingOwn, &f.BuildingForeign, &f.MachineryOwn, &f.MachineryForeign,
                                &f.StockOwn,    &f.StockForeign,    &f.CashSum,      &f.AdditionalCosts};
        for (size_t column = 0; column < std::size(columns); ++column)
            *columns[column] = static_cast<int>(site->BaseDataTable.SumColumn(static_cast<int>(column)));
    }
    UpdateData(FALSE);
}

// ---- Clauses ----

void CDlgTelephely::OnBnClickedClauses() {
    CTelephely* site = OwnSite();
    if (!site) return;
    CDlgZaradek dialog(this);
    dialog.m_Site = m_SiteIndex;
    dialog.m_sitePage.LoadFrom(site->Clauses);
    dialog.m_sitePage.m_ActivityCode = GetActivityCodeNumber(m_Fields.ActivityIndex);
    if (dialog.DoModal() != IDOK) return;
    RefreshSiteClauseText(m_SiteIndex);
    SetDlgItemText(kClauseTextId, m_Fields.ClauseText);
}

// ---- Message map ----

const MessageMap* CDlgTelephely::TableMessageMap() const {
    using T = CDlgTelephely;
    static const MessageMap map(InputMessageMap(), {
        ON_BN_CLICKED(kSeveralBuildingsBoxId, &T::OnBnClickedSeveralBuildings),
        ON_BN_CLICKED(kBuildingListButtonId, &T::OnBnClickedBuildingList),
        ON_BN_CLICKED(kEquipmentTableBoxId, &T::OnBnClickedEquipmentTableMode),
        ON_BN_CLICKED(kComputerTableBoxId, &T::OnBnClickedComputerTableMode),
        ON_BN_CLICKED(kEquipmentTableButtonId, &T::OnBnClickedEquipmentTable),
        ON_BN_CLICKED(kComputerTableButtonId, &T::OnBnClickedComputerTable),
        ON_BN_CLICKED(kBaseDataTableButtonId, &T::OnBnClickedBaseDataTable),
        ON_BN_CLICKED(kSiteClausesButtonId, &T::OnBnClickedClauses),
    });
    return &map;
}
