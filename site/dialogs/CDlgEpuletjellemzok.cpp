/*
 * Edits a building's characteristics. The numbers go in and out as text, converted to and from
 * unsigned values around the data exchange, and the two lists choose the structure and the
 * occupancy by index. OnInitDialog fills the lists and the texts before the base class runs the
 * first exchange. OnOK validates the fields, converts them back and checks the year of
 * construction against the current year before it closes the dialog.
 */
#include "site/dialogs/CDlgEpuletjellemzok.h"

#include "document/CTelephely.h"
#include "document/MoneyText.h"
#include "document/ProgramGlobals.h"
#include "platform/core/MessageBox.h"
#include "platform/gui/DataExchange.h"
#include "site/dialogs/BuildingCharacteristicsIds.h"

using namespace building_characteristics;

namespace {

constexpr UINT kTemplate = 531;
constexpr const char* kDropCharacteristicsQuestion = "Az épületjellemzők elvesznek. Kilép a módosítások mentése nélkül?";
// The occupied list has three entries, shown by GetYesNoText for indexes 0 to 2.
constexpr int kOccupiedChoices = 3;
constexpr UINT kEarliestYear = 1000;

CString UnsignedText(UINT value) {
    CString text;
    text.Format("%u", value);
    return text;
}

UINT UnsignedOf(const CString& text) { return static_cast<UINT>(ParseInt(text)); }

}  // namespace

CDlgEpuletjellemzok::CDlgEpuletjellemzok(CWnd* parent) : CDialog(kTemplate, parent) {
    AskBeforeCancelDropsWork(kDropCharacteristicsQuestion);
}

BOOL CDlgEpuletjellemzok::OnInitDialog() {
    // The lists are subclassed and filled before CDialog::OnInitDialog, so its first exchange can
    // select m_Structure and m_PermanentlyOccupied in lists that already hold their entries.
    m_StructureList.SubclassDlgItem(kStructureListId, this);
    m_OccupiedList.SubclassDlgItem(kOccupiedListId, this);
    for (int n = 0; n < CTelephely::GetWallMaterialCount(); ++n) m_StructureList.AddString(CTelephely::GetWallMaterialName(n));
    for (int n = 0; n < kOccupiedChoices; ++n) m_OccupiedList.AddString(CTelephely::GetYesNoText(n));
    // The texts are set here because the base class's first exchange shows them; a value of 0
    // shows as "0".
    m_FloorCountText = UnsignedText(m_FloorCount);
    m_FloorAreaText = UnsignedText(m_FloorArea);
    m_ConstructionYearText = UnsignedText(m_ConstructionYear);
    return CDialog::OnInitDialog();
}

void CDlgEpuletjellemzok::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_CBIndex(dx, kStructureListId, m_Structure);
    DDX_CBIndex(dx, kOccupiedListId, m_PermanentlyOccupied);
    DDX_Text(dx, kFloorCountId, m_FloorCountText);
    // The fields allow at most 2 characters for floors, 5 for the area (whole number only) and 4
    // for the year, which caps them at 99, 99999 and 9999.
    DDV_MaxChars(dx, m_FloorCountText, 2);
    DDX_Text(dx, kFloorAreaId, m_FloorAreaText);
    DDV_MaxChars(dx, m_FloorAreaText, 5);
    DDV_WholeNumber(dx, m_FloorAreaText);
    DDX_Text(dx, kConstructionYearId, m_ConstructionYearText);
    DDV_MaxChars(dx, m_ConstructionYearText, 4);
}

void CDlgEpuletjellemzok::OnOK() {
    // When a field fails validation the dialog stays open and the numeric members keep their old
    // values.
    if (!UpdateData(TRUE)) return;
    m_FloorCount = UnsignedOf(m_FloorCountText);
    m_ConstructionYear = UnsignedOf(m_ConstructionYearText);
    m_FloorArea = UnsignedOf(m_FloorAreaText);
    // A year of 0 means unknown and is accepted. Any other year must lie between 1000 and
    // g_CurrentYear; for example 999 is refused with the message, while 0 and 1000 pass.
    const bool known = m_ConstructionYear != 0;
    const bool inRange = m_ConstructionYear >= kEarliestYear &&
                         static_cast<long long>(m_ConstructionYear) <= g_CurrentYear;
    if (known && !inRange) {
        CString message;
        message.Format("Az épület építési évének %d és %d közé kell esnie.", static_cast<int>(kEarliestYear), g_CurrentYear);
        AfxMessageBox(message, MB_OK);
        return;
    }
    // The members already hold the converted values, so the dialog is closed with IDOK directly.
    EndDialog(IDOK);
}
