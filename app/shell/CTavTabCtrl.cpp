#include "app/shell/CTavTabCtrl.h"

#include <utility>

#include "app/controls/SwallowEnterEsc.h"
#include "app/pages/CDlgAjanlat.h"
#include "app/pages/CDlgCimek.h"
#include "app/pages/CDlgKalkulacio.h"
#include "app/shell/PageTransfer.h"
#include "document/CTavrin.h"
#include "platform/gui/KeyState.h"
#include "platform/gui/TabOrder.h"
#include "site/CDlgTelephely.h"

int g_CurrentTab = 0;

int GetCurrentTabIndex() { return g_CurrentTab; }

namespace {
constexpr int kFirstSiteTab = 1;
}  // namespace

CTavTabCtrl::CTavTabCtrl() {
    m_Kinds.fill(TabPageKind::Empty);
    m_Pages[0] = std::make_unique<CDlgAjanlat>();
    m_Pages[1] = std::make_unique<CDlgTelephely>(0);
    m_Pages[2] = std::make_unique<CDlgKalkulacio>();
    m_Pages[3] = std::make_unique<CDlgCimek>();
    m_Kinds[0] = TabPageKind::OfferPage;
    m_Kinds[1] = TabPageKind::SitePage;
    m_Kinds[2] = TabPageKind::CoverSheetPage;
    m_Kinds[3] = TabPageKind::GeneralDataPage;
}

CTavTabCtrl::~CTavTabCtrl() = default;

COfferPage* CTavTabCtrl::PageObject(int index) const {
    return index >= 0 && index < m_PageCount ? m_Pages[static_cast<size_t>(index)].get() : nullptr;
}

const COfferPage* CTavTabCtrl::GetPage(int index) const { return PageObject(index); }

COfferPage* CTavTabCtrl::GetPage(int index) {
    COfferPage* page = PageObject(index);
    if (page && !page->m_hWnd && m_hWnd) MakeLatePage(index);
    return page;
}

// A page made after the start is made as the start would have made it: at the display rectangle,
// hidden. The values its making writes into the offer are those an untouched offer holds already;
// made later, it leaves the offer as it is by now (a loaded offer's choices among them). A site
// page added for a loaded offer then shows the offer as the load would have shown it.
void CTavTabCtrl::MakeLatePage(int index) {
    KeepingTheOffer([this, index] {
        CreatePageWindow(index);
        PlacePage(index);
    });
    if (std::exchange(m_ShowsOfferWhenMade[static_cast<size_t>(index)], false)) ShowOfferOnPage(*this, index);
}

void CTavTabCtrl::KeepingTheOffer(const std::function<void()>& work) {
    const auto offer = std::make_unique<CTavrin>();
    offer->CopyFrom(g_Offer);
    work();
    g_Offer.CopyFrom(*offer);
}

bool CTavTabCtrl::ShowsOfferWhenMade(int index) const {
    return index >= 0 && index < m_PageCount && m_ShowsOfferWhenMade[static_cast<size_t>(index)];
}

TabPageKind CTavTabCtrl::GetKind(int index) const {
    return index >= 0 && index < kPageSlots ? m_Kinds[static_cast<size_t>(index)] : TabPageKind::Empty;
}

void CTavTabCtrl::CreatePageWindow(int index) {
    CDialog& page = *m_Pages[static_cast<size_t>(index)];
    page.Create(page.GetTemplateId(), this);
}

void CTavTabCtrl::CreatePages() {
    m_Current = kFirstSiteTab;
    // Made as the selected page, the site page writes the main window's premium label, which the
    // offer page, not made yet, would have written.
    g_CurrentTab = kFirstSiteTab;
    CreatePageWindow(m_Current);
    PlaceAllPages();
    SetCurSel(kFirstSiteTab);
    HighlightItem(kFirstSiteTab);
}

CRect CTavTabCtrl::DisplayRect() {
    if (m_FirstTab.IsRectEmpty()) GetItemRect(0, &m_FirstTab);
    CRect client;
    GetClientRect(&client);
    // Below the tabs and inside the frame, which keeps its last pixel at the right and at the
    // bottom: a page reaching past the control would hide the end of its content there.
    const int top = m_FirstTab.bottom + 5;
    return CRect(m_FirstTab.left, top, client.right - 1, client.bottom - 1);
}

void CTavTabCtrl::PlacePage(int index) {
    CDialog* page = PageObject(index);
    if (!page || !page->m_hWnd) return;
    const CRect display = DisplayRect();
    page->MoveWindow(&display);
    page->ShowWindow(SW_HIDE);
}

void CTavTabCtrl::PlaceAllPages() {
    for (int index = 0; index < m_PageCount; ++index) PlacePage(index);
    if (CDialog* current = PageObject(m_Current); current && current->m_hWnd) current->ShowWindow(SW_SHOW);
}

void CTavTabCtrl::AddSitePage(int index) {
    CString label;
    label.Format("Részletező_%1d", index);
    InsertItem(index, label);
    m_Pages[static_cast<size_t>(index)] = std::make_unique<CDlgTelephely>(index - 1);
    m_Kinds[static_cast<size_t>(index)] = TabPageKind::SitePage;
}

int CTavTabCtrl::InsertSite() {
    HighlightItem(m_Current, FALSE);
    if (CDialog* current = GetPage(m_Current)) current->ShowWindow(SW_HIDE);
    const int index = MakeRoomForSitePage();
    AddSitePage(index);
    CreatePageWindow(index);
    PlacePage(index);
    SelectPage(index);
    return index;
}

int CTavTabCtrl::AppendSitePage() {
    const int index = MakeRoomForSitePage();
    AddSitePage(index);
    m_ShowsOfferWhenMade[static_cast<size_t>(index)] = true;
    return index;
}

int CTavTabCtrl::MakeRoomForSitePage() {
    const int index = ++m_SiteCount;
    ++m_PageCount;
    // The cover sheet and the general data move up one slot.
    for (int slot = m_PageCount - 1; slot > index; --slot) {
        m_Pages[static_cast<size_t>(slot)] = std::move(m_Pages[static_cast<size_t>(slot - 1)]);
        m_Kinds[static_cast<size_t>(slot)] = m_Kinds[static_cast<size_t>(slot - 1)];
        m_ShowsOfferWhenMade[static_cast<size_t>(slot)] = m_ShowsOfferWhenMade[static_cast<size_t>(slot - 1)];
    }
    return index;
}

void CTavTabCtrl::RelabelSiteTab(int index) {
    CString label;
    label.Format("Részletező_%d", index);
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = label;
    SetItem(index, &item);
}

void CTavTabCtrl::RemoveSitePage(int index) {
    if (!IsSiteTab(index) || m_SiteCount < 2) return;
    m_Pages[static_cast<size_t>(index)]->DestroyWindow();
    m_Pages[static_cast<size_t>(index)].reset();
    DeleteItem(index);
    for (int slot = index; slot < m_PageCount - 1; ++slot) {
        m_Pages[static_cast<size_t>(slot)] = std::move(m_Pages[static_cast<size_t>(slot + 1)]);
        m_Kinds[static_cast<size_t>(slot)] = m_Kinds[static_cast<size_t>(slot + 1)];
        m_ShowsOfferWhenMade[static_cast<size_t>(slot)] = m_ShowsOfferWhenMade[static_cast<size_t>(slot + 1)];
        if (m_Kinds[static_cast<size_t>(slot)] == TabPageKind::SitePage) {
            static_cast<CDlgTelephely&>(*m_Pages[static_cast<size_t>(slot)]).SetSiteIndex(slot - 1);
            RelabelSiteTab(slot);
        }
    }
    m_Kinds[static_cast<size_t>(m_PageCount - 1)] = TabPageKind::Empty;
    m_ShowsOfferWhenMade[static_cast<size_t>(m_PageCount - 1)] = false;
    --m_PageCount;
    --m_SiteCount;
    if (m_Current >= m_PageCount) m_Current = m_PageCount - 1;
}

void CTavTabCtrl::ShowPage(int index) {
    CDialog* page = GetPage(index);
    if (!page) return;
    // The new page takes the focus before the page left is hidden: a page hidden with the focus
    // inside would hand it on to the next control of the whole window first. Reached by a key (the
    // tab row's arrows, a button pressed with Space), the keyboard lands on the page's first
    // control a user can change, marked, where the next key goes on.
    CDialog* left = GetPage(m_Current);
    page->ShowWindow(SW_SHOW);
    if (!LastPressWasAKey() || !GiveKeyboardToFirstTabStop(*page)) page->SetFocus();
    if (left && left != page) left->ShowWindow(SW_HIDE);
    m_Current = index;
}

void CTavTabCtrl::SelectPage(int index) {
    SetCurSel(index);
    HighlightItem(index);
    ShowPage(index);
    g_CurrentTab = index;
}

void CTavTabCtrl::OnTcnSelchanging(NMHDR*, LRESULT* result) {
    CopyPageToDocument(*this, GetCurSel(), false);
    *result = 0;  // the change is always allowed
}

void CTavTabCtrl::OnTcnSelchange(NMHDR*, LRESULT* result) {
    g_CurrentTab = GetCurSel();
    HighlightItem(m_Current, FALSE);
    HighlightItem(g_CurrentTab);
    ActivatePage(*this, g_CurrentTab);
    ShowPage(g_CurrentTab);
    *result = 0;
}

void CTavTabCtrl::OnLButtonDown(UINT flags, CPoint point) {
    CTabCtrl::OnLButtonDown(flags, point);
    if (GetCurFocus() != m_Current) ShowPage(GetCurFocus());
}

BOOL CTavTabCtrl::PreTranslateMessage(MSG* msg) {
    if (IsEnterOrEscKeyDown(msg)) return TRUE;
    return CTabCtrl::PreTranslateMessage(msg);
}

const MessageMap* CTavTabCtrl::GetMessageMap() const {
    static const MessageMap map(CTabCtrl::GetMessageMap(), {
        ON_WM_LBUTTONDOWN(&CTavTabCtrl::OnLButtonDown),
        ON_NOTIFY_REFLECT(TCN_SELCHANGING, &CTavTabCtrl::OnTcnSelchanging),
        ON_NOTIFY_REFLECT(TCN_SELCHANGE, &CTavTabCtrl::OnTcnSelchange),
    });
    return &map;
}
