// The main window's tab control and the offer's pages in it: tab 0 the offer page, tabs 1 to n the
// site sheets (tab i edits site record i - 1), then the cover sheet and the general data. Tab index
// and page index are the same number. Exactly one page is shown: the page of the selected tab.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/gui/CRect.h"
#include "platform/gui/CTabCtrl.h"

class COfferPage;

enum class TabPageKind : int { Empty = -1, OfferPage = 0, SitePage = 1, CoverSheetPage = 2, GeneralDataPage = 3 };

class CTavTabCtrl : public CTabCtrl {
public:
    static constexpr int kPageSlots = 19;
    // The offer page, at most this many sites, the cover sheet and the general data.
    static constexpr int kMaxSites = 15;

    // The four pages of a one-site offer, without windows yet.
    CTavTabCtrl();
    ~CTavTabCtrl() override;

    // Makes the shown page's window once the main window has inserted the four tabs: the first
    // site's page, shown, its tab selected. Each other page makes its window when it is first
    // asked for (GetPage), so that the start waits only for what it shows.
    void CreatePages();
    // Puts every page at the display rectangle, hidden, and shows the current one there.
    void PlaceAllPages();
    // Puts one page at the display rectangle, hidden.
    void PlacePage(int index);

    // A new site page after the last one, for a loaded offer: the cover sheet and the general data
    // move up one slot. Its window is made when the page is first shown or asked for, and the page
    // then shows the offer as the load shows it on the pages it finds made (ShowOfferOnPage). Its
    // index. The caller checks the limit.
    int AppendSitePage();
    // Whether the page at the index waits to be made for the loaded offer: the load leaves it to
    // its making.
    bool ShowsOfferWhenMade(int index) const;
    // A new site after the last one, selected and shown; its index. The caller checks the limit.
    int InsertSite();
    // Removes the site page at the index with its tab; later pages move down one slot and site
    // pages are renumbered and relabelled. The site records are the caller's.
    void RemoveSitePage(int index);
    // Shows the page of the selected tab in place of the current one.
    void ShowPage(int index);
    // Selects and highlights the tab and shows its page.
    void SelectPage(int index);

    // The page at the index with its window made, or null.
    COfferPage* GetPage(int index);
    // The page object alone, whose window may not be made yet: for telling pages apart.
    const COfferPage* GetPage(int index) const;
    TabPageKind GetKind(int index) const;
    int GetCurrent() const { return m_Current; }
    int GetPageCount() const { return m_PageCount; }
    int GetSiteCount() const { return m_SiteCount; }
    bool IsSiteTab(int index) const { return index >= 1 && index <= m_SiteCount; }

    // Runs work on the pages that may write into g_Offer as a page's making does (its lists'
    // choices, its defaults), and puts the offer back as it was: a page made or renewed for an
    // offer shows the offer, it does not change it.
    void KeepingTheOffer(const std::function<void()>& work);

    // Enter and Esc do nothing on the tabs.
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnLButtonDown(UINT flags, CPoint point);
    void OnTcnSelchanging(NMHDR* header, LRESULT* result);
    void OnTcnSelchange(NMHDR* header, LRESULT* result);
    CRect DisplayRect();
    int MakeRoomForSitePage();
    void AddSitePage(int index);
    void CreatePageWindow(int index);
    void MakeLatePage(int index);
    COfferPage* PageObject(int index) const;
    void RelabelSiteTab(int index);

    std::array<std::unique_ptr<COfferPage>, kPageSlots> m_Pages;
    std::array<TabPageKind, kPageSlots> m_Kinds;
    std::array<bool, kPageSlots> m_ShowsOfferWhenMade{};
    int m_Current = 0;
    int m_PageCount = 4;
    int m_SiteCount = 1;
    CRect m_FirstTab;  // tab 0's rectangle, taken once
};

// The index of the selected tab.
extern int g_CurrentTab;
int GetCurrentTabIndex();
