#include "app/dialogs/CDlgKSH.h"

#include "app/dialogs/InfoTexts.h"
#include "app/dialogs/InfoViewerIds.h"
#include "document/TextHelpers.h"
#include "platform/core/CFile.h"
#include "platform/core/MessageBox.h"
#include "platform/core/Resources.h"
#include "platform/core/WaitCursor.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/MessageMap.h"

using namespace info_viewer;

namespace {

constexpr UINT kTemplate = 152;
constexpr int kLongestSearchText = 40;
constexpr LONG kTextLimit = 2'000'000;

// The search, shared by every opening of the viewer: where to search next, the last hit, whether
// it is shown in red, and the format it had before.
struct ActivitySearch {
    FINDTEXTEX find{{0, -1}, nullptr, {0, 0}};
    CHARRANGE hit{0, 0};
    bool highlighted = false;
    CHARFORMAT hitFormat{};
};
ActivitySearch g_ActivitySearch;

CHARFORMAT HighlightFormat() {
    CHARFORMAT red{};
    red.cbSize = sizeof red;
    red.dwMask = CFM_COLOR;
    red.crTextColor = RGB(255, 0, 0);
    return red;
}

}  // namespace

CDlgKSH::CDlgKSH(CWnd* parent) : CDialog(kTemplate, parent) {}

void CDlgKSH::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kText, m_Text);
    DDX_Text(dx, kSearchText, m_SearchText);
    DDV_MaxChars(dx, m_SearchText, kLongestSearchText);
}

BOOL CDlgKSH::OnInitDialog() {
    CDialog::OnInitDialog();
    CWaitCursor wait;
    m_Text.LimitText(kTextLimit);
    const std::span<const BYTE> bytes = FindRcData(kActivityDescriptionsText);
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&file), 0, &ReadMemFileCallback};
    m_Text.StreamIn(SF_RTF, stream);
    m_Text.SetSel(0, 0);  // the descriptions are read from their beginning
    // The hit is selected; it shows in its red, not under the selection's colour.
    m_Text.HideSelection(TRUE, FALSE);
    return TRUE;
}

void CDlgKSH::RestoreHit() {
    // The hit itself gets its format back, even when the user has selected other text since.
    m_Text.SetSel(g_ActivitySearch.hit);
    m_Text.SetSelectionCharFormat(g_ActivitySearch.hitFormat);
}

bool CDlgKSH::FindAndHighlight() {
    // A search reads through the long text.
    CWaitCursor wait;
    const std::string text = m_LastSearched.Utf8();
    g_ActivitySearch.find.lpstrText = text.c_str();
    const LONG found = m_Text.FindText(FR_DOWN, &g_ActivitySearch.find);
    g_ActivitySearch.find.lpstrText = nullptr;
    if (found < 0) return false;
    g_ActivitySearch.highlighted = true;
    g_ActivitySearch.hit = g_ActivitySearch.find.chrgText;
    m_Text.SetSel(g_ActivitySearch.hit);
    m_Text.GetSelectionCharFormat(g_ActivitySearch.hitFormat);
    CHARFORMAT red = HighlightFormat();
    m_Text.SetSelectionCharFormat(red);
    return true;
}

void CDlgKSH::OnBnClickedSearch() {
    if (!UpdateData(TRUE)) return;
    CString wanted = m_SearchText;
    TrimBoth(wanted);
    if (wanted.IsEmpty()) return;
    if (wanted != m_LastSearched) {
        m_LastSearched = wanted;
        g_ActivitySearch.find.chrg = {0, -1};
        if (g_ActivitySearch.highlighted) RestoreHit();
        g_ActivitySearch.highlighted = false;
    } else if (g_ActivitySearch.highlighted) {
        RestoreHit();
        g_ActivitySearch.find.chrg = {g_ActivitySearch.hit.cpMin + 1, -1};
    }
    if (FindAndHighlight()) return;
    if (!g_ActivitySearch.highlighted) {
        AfxMessageBox("Nem találtam a keresendő szöveggel egyezőt a leírásban.", MB_OK);
        return;
    }
    // Past the last hit: from the top again.
    g_ActivitySearch.find.chrg = {0, -1};
    FindAndHighlight();
}

const MessageMap* CDlgKSH::GetMessageMap() const {
    static const MessageMap map(CDialog::GetMessageMap(), {
        ON_BN_CLICKED(kSearchButton, &CDlgKSH::OnBnClickedSearch),
    });
    return &map;
}
