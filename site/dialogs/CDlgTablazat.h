// The table editor: a grid over one of a site's three 50-row tables, the electrical equipment
// (kind 0, with each row's rate, modified rate and premium), the computers (kind 1) or the base
// data of a site entered as several buildings (kind 2). In building mode it shows and replaces
// only the equipment or computer rows of one further building. OK writes the grid into the site
// of g_Offer; Cancel writes nothing, and asks first when rows were typed or changed.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "document/CEquipmentTable.h"
#include "document/CTblAlap.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/CGridCtrl.h"

class CTelephely;

class CDlgTablazat : public CDialog {
public:
    enum Kind { kEquipment = 0, kComputers = 1, kBaseData = 2 };

    // buildingMode 0 edits the site's own rows, 1 the rows of building `buildingNumber` (1..150);
    // deductibleChoice is the equipment deductible (0..2) the rates are computed with.
    CDlgTablazat(int buildingMode, int kind, int siteIndex, int deductibleChoice, int buildingNumber,
                 CWnd* parent = nullptr);
    ~CDlgTablazat() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // The grid sees every command first; what it leaves goes to the dialog.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    const MessageMap* GetMessageMap() const override;
    // Rows, columns, cell kinds and widths of the kind. Throws CMemoryException (or
    // std::bad_alloc) when memory runs out.
    virtual void SetUpGrid();

private:
    CTelephely& Site() const;
    void LoadGrid();
    void ShowTableRow(int gridRow, const EquipmentRow& row);
    void ShowEquipmentRow(int gridRow, const EquipmentRow& row);
    void ShowComputerRow(int gridRow, const EquipmentRow& row);
    void ShowBaseDataRow(int gridRow, const BaseDataRow& row);
    void SetOwnRateEditable(int gridRow, bool editable);
    bool IsOwnRateEditable(int gridRow) const;
    void RecomputeRow(int gridRow, int category, int sum, int ownRate);
    int ReadCell(int gridRow, int column) const;
    // The texts of every data cell, row by row.
    std::vector<CString> CellTexts() const;

    void StoreEquipment();
    void StoreComputers();
    void StoreBaseData();
    bool StoreEquipmentOfBuilding();
    bool StoreComputersOfBuilding();
    bool StoreBuildingRows(CEquipmentTable& table, const std::vector<int>& gridRows,
                           void (CDlgTablazat::*read)(int, EquipmentRow&) const);
    void ReadEquipmentRow(int gridRow, EquipmentRow& row) const;
    void ReadComputerRow(int gridRow, EquipmentRow& row) const;
    void WarnOfRowsWithoutPremium() const;
    LONGLONG BaseSumColumnTotal(int column) const;
    void KeepBaseSumWithinLargest(int gridRow, int column);
    bool BaseSumsWithinLargest() const;

    void OnGridEndEdit(NMHDR* header, LRESULT* result);
    void OnSize(UINT type, int cx, int cy);

    int m_buildingMode;
    int m_kind;
    int m_siteIndex;
    int m_deductibleChoice;
    int m_buildingNumber;
    std::unique_ptr<CGridCtrl> m_grid;
    // The table row each grid row was loaded from (empty rows below them).
    std::array<EquipmentRow, 50> m_loaded{};
    // The base-data sums each grid row holds as last taken: a refused entry goes back to them.
    std::array<std::array<int, 8>, 50> m_baseSums{};
    // What the data cells showed once loaded: Cancel compares the grid with it.
    std::vector<CString> m_loadedTexts;
    bool m_setUp = false;
    // The client size the grid was laid out for; showing the dialog at that size moves nothing.
    CSize m_laidOutSize;  // false after a failed set-up: OK then stores nothing
};
