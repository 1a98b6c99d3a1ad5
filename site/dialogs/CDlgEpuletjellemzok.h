// The characteristics of a site's building: floor area, floors, year of construction, whether it
// is permanently occupied and its structure. The numbers are edited as digit texts; OK accepts a
// year of construction only from 1000 up to the current year (or none).
#pragma once

#include "platform/gui/CComboBox.h"
#include "platform/gui/CDialog.h"

class CDlgEpuletjellemzok : public CDialog {
public:
    explicit CDlgEpuletjellemzok(CWnd* parent = nullptr);

    // Set by the caller from the site's record and copied back on OK.
    UINT m_FloorCount = 0;
    UINT m_FloorArea = 0;         // square metres
    UINT m_ConstructionYear = 0;
    int m_Structure = 0;          // wall-material index
    int m_PermanentlyOccupied = 0;  // 0 "-", 1 "igen", 2 "nem"

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    CComboBox m_StructureList;
    CComboBox m_OccupiedList;
    CString m_FloorCountText;
    CString m_FloorAreaText;
    CString m_ConstructionYearText;
};
