/*
 * Edits one module's internal multiplier inside a caller-owned array of ten. ExtraMultiplierSlot
 * picks the array slot for the module. OnInitDialog loads that slot into the value edit, plus slot
 * 5 into the second edit for the basic/extended module. OnOK writes the values back only after
 * validation and, under the "/ksz" switch, the check against the module's default. The winery and
 * solar modules also show the automatic-correction box, and the winery note is drawn in red
 * through OnCtlColor.
 */
#include "site/dialogs/CDlgExtra.h"

#include <array>

#include "document/TableAt.h"
#include "engine/TariffTables.h"
#include "platform/core/CommandLine.h"
#include "platform/core/MessageBox.h"
#include "platform/canvas/CDC.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/MessageMap.h"
#include "site/dialogs/ModuleMultiplierIds.h"

using namespace module_multiplier;

namespace {

constexpr UINT kTemplate = 529;
constexpr const char* kDropMultiplierQuestion = "A szorzó módosításai elvesznek. Kilép a módosítások mentése nélkül?";
// Module 0 edits the basic cover in the value edit and the extended cover in this slot.
constexpr int kExtendedCoverSlot = 5;

// One slot per module 0 to 14; modules 3 and 4 swap slots (4 and 3), and modules 13 and 14 reuse
// slots 6 and 7.
constexpr std::array<int, 15> kSlotOfModule{0, 1, 2, 4, 3, 0, 1, 2, 3, 4, 5, 6, 7, 6, 7};

void ShowEnabled(CWnd* control) {
    control->ShowWindow(SW_SHOW);
    control->EnableWindow(TRUE);
}

}  // namespace

// For module 3 this gives slot 4; 0 is the fallback value passed to TableAt.
int ExtraMultiplierSlot(int module) { return TableAt(kSlotOfModule, module, 0); }

CDlgExtra::CDlgExtra(CWnd* parent) : CDialog(kTemplate, parent) { AskBeforeCancelDropsWork(kDropMultiplierQuestion); }

void CDlgExtra::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, kValueId, m_Value);
    // Both multipliers must lie between 0 and 999, inclusive.
    DDV_MinMaxDouble(dx, m_Value, 0, 999);
    DDX_Text(dx, kExtraValueId, m_ExtraValue);
    DDV_MinMaxDouble(dx, m_ExtraValue, 0, 999);
    DDX_Check(dx, kAutoCalcBoxId, m_AutoCalc);
}

BOOL CDlgExtra::OnInitDialog() {
    CDialog::OnInitDialog();
    CWnd* name = GetDlgItem(kModuleNameId);
    // The bold font is a copy of the name label's font; it is kept in a member because the label
    // keeps using it after this call returns.
    LOGFONT bold = name->GetFont()->GetLogFont();
    bold.lfWeight = FW_BOLD;
    m_BoldFont.CreateFontIndirect(&bold);
    name->SetFont(&m_BoldFont);
    name->SetWindowText(m_Caption);
    if (m_Module == ModuleBasicExtended) {
        GetDlgItem(kValueCaptionId)->SetWindowText("Alap");
        GetDlgItem(kExtraCaptionId)->SetWindowText("Kibővített");
        ShowEnabled(GetDlgItem(kExtraValueId));
        ShowEnabled(GetDlgItem(kExtraCaptionId));
        // The extended cover's value is read from slot 5 before the module's own slot is loaded
        // into m_Value.
        m_ExtraValue = m_Multipliers[kExtendedCoverSlot];
    }
    m_Value = m_Multipliers[ExtraMultiplierSlot(m_Module)];
    if (m_Module == ModuleWinery || m_Module == ModuleSolar) ShowEnabled(GetDlgItem(kAutoCalcBoxId));
    if (m_Module == ModuleWinery) ShowEnabled(GetDlgItem(kWineryNoteId));
    // The base class already exchanged the constructor's values, so the loaded values are pushed
    // to the edits again here.
    UpdateData(FALSE);
    return TRUE;
}

bool CDlgExtra::RefusedBelowDefault() const {
    // The check against the default runs only when the program was started with "/ksz"; otherwise
    // every value from 0 to 999 passes.
    if (!CommandLine::HasSwitch("/ksz")) return false;
    const ModuleEntry& module = TableAt(g_ModuleTable, m_Module, kNeutralModuleEntry);
    // For the basic/extended module both values are checked; for example, with a default of 1.20,
    // either value at 1.10 is refused.
    const bool below = module.DefaultMultiplier > m_Value ||
                       (m_Module == ModuleBasicExtended && module.DefaultMultiplier > m_ExtraValue);
    if (!below) return false;
    CString message;
    message.Format("A belső szorzó értéke nem lehet kevesebb, mint az alapértelmezett érték!\n"
                   "(%s esetében az alapértelmezett szorzó: %.2f)",
                   module.Name, module.DefaultMultiplier);
    AfxMessageBox(message, MB_OK);
    return true;
}

void CDlgExtra::OnOK() {
    // UpdateData runs first so the check sees the typed values; a refusal leaves the caller's
    // array untouched.
    if (!UpdateData(TRUE) || RefusedBelowDefault()) return;
    m_Multipliers[ExtraMultiplierSlot(m_Module)] = m_Value;
    if (m_Module == ModuleBasicExtended) m_Multipliers[kExtendedCoverSlot] = m_ExtraValue;
    EndDialog(IDOK);
}

HBRUSH CDlgExtra::OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
    HBRUSH brush = CDialog::OnCtlColor(dc, control, kind);
    // Only the winery note's text is turned red; the brush from the base class is returned
    // unchanged.
    if (control && control->GetDlgCtrlID() == kWineryNoteId) dc->SetTextColor(RGB(255, 0, 0));
    return brush;
}

const MessageMap* CDlgExtra::GetMessageMap() const {
    static const MessageMap map(CDialog::GetMessageMap(), {
        ON_WM_CTLCOLOR(&CDlgExtra::OnCtlColor),
    });
    return &map;
}
