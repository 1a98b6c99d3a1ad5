// The building dialog of the further buildings: a building's name and address (with the postal
// code looked up in the directory and the settlement picker for a code of several settlements),
// its characteristics, its eight sums insured with their totals, and its rows of the site's
// equipment and computer tables through the table editor. The list sets the site, the mode and the
// building (or its proposed number) before DoModal and takes m_building back after OK. Cancel, after
// anything was typed or changed, asks first; it puts the site's equipment and computer tables back
// as they were when the dialog opened.
#pragma once

#include <algorithm>
#include <array>

#include "app/controls/CQVNCurrencyEdit.h"
#include "app/dialogs/PostalLookup.h"
#include "document/CKiterjesztett.h"
#include "document/CTblEber.h"
#include "document/CTblSzgep.h"
#include "platform/gui/CDialog.h"
#include "site/SumLimit.h"
#include "site/dialogs/FurtherBuildingIds.h"

// Whether both tables hold the same rows, in whichever order: the table editor stores a building's
// rows anew after the others' even when none of them changed.
template <class Table>
bool HoldTheSameRows(const Table& table, const Table& other) {
    return std::ranges::is_permutation(table.Rows, other.Rows);
}

class CDlgKiterjesztettR : public CDialog {
public:
    explicit CDlgKiterjesztettR(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancel() override;
    // Counts another building of the site's list in the site's sums, which this building's sums
    // may not take beyond the largest sum a site holds.
    void AddOtherBuilding(const CKiterjesztett& other);

    CKiterjesztett m_building;
    int m_buildingNumber = 0;  // of the tables and sums; in mode 1 the building's own number
    int m_siteIndex = 0;
    int m_mode = 0;            // 0 a new building, 1 a listed one

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnSumChanged(UINT id);
    void OnSumFocused(UINT id);
    void OnPostalCodeChanged();
    void OnPostalCodeKillFocus();
    LRESULT OnPostalLookup(WPARAM codeId, LPARAM);
    void OnEquipmentTable();
    void OnComputerTable();
    void OpenTable(int kind);
    void ShowTableSums();
    // Whether the table editor changed the building's rows of the site's tables.
    bool TablesChanged() const;

    std::array<CQVNCurrencyEdit, 8> m_sums;
    // The other buildings' totals of the eight sums, in the order of the edits.
    std::array<LONGLONG, 8> m_otherBuildingsSums{};
    sum_limit::EntryStart m_entryStart;
    // The postal code and its settlement; armed while the code is typed anew.
    PostalLookup m_postalLookup{building_editor::kPostalCodeId, building_editor::kTownId};
    CTblEber m_equipmentOnOpening;
    CTblSzgep m_computersOnOpening;
};
