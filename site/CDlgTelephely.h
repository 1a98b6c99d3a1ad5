// The site sheet ("Részletező_n"): one page per site of the offer, a modeless child page of the
// main window's tab control. It edits the site record of its own index, which the tab control gives
// it and renumbers when sites are inserted or deleted: the page's exchange, its helpers and every
// read of the offer use that index, whichever tab is selected, and a page whose index is not a site
// in use does nothing.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/controls/CMyComboBox.h"
#include "app/controls/CQVNCurrencyEdit.h"
#include "app/controls/ScrollForm.h"
#include "app/dialogs/PostalLookup.h"
#include "app/pages/COfferPage.h"
#include "platform/gui/CButtonST.h"
#include "platform/gui/CComboBox.h"
#include "platform/canvas/GdiObjects.h"
#include "platform/gui/CLabel.h"
#include "platform/gui/CXPGroupBox.h"
#include "site/SitePremiumTexts.h"
#include "site/SiteSheetFields.h"
#include "site/SiteSheetIds.h"
#include "site/SiteSheetRuntimeControls.h"
#include "site/SumLimit.h"

class CDlgAjanlat;
class CTelephely;

class CDlgTelephely : public COfferPage {
public:
    static constexpr UINT IDD = 521;

    explicit CDlgTelephely(int siteIndex);

    // The 0-based index of the site record this page edits.
    int GetSiteIndex() const { return m_SiteIndex; }
    void SetSiteIndex(int siteIndex) { m_SiteIndex = siteIndex; }
    // Whether the page's index names a site of the offer in use.
    bool IsSiteInUse() const;

    // =========================================================================================
    // Fields and data exchange (site/CDlgTelephely.cpp)
    // =========================================================================================

    // Working copy <-> controls, then every row of the site recomputed and shown.
    void DoDataExchange(CDataExchange* dx) override;
    void CopyToDocument(bool full) override;
    void CopyFromDocument(bool full) override;

    // The page's working copy of its site.
    SiteSheetFields m_Fields;

    // =========================================================================================
    // Refresh helpers (site/CDlgTelephelyApprovals.cpp, Rows, Activity, ModuleLabels, Record and
    // Look, by what they do). A run-time control that is missing is left
    // alone; s is a site index, taken only while it names a site in use.
    // =========================================================================================

    // After a load and an approval change: the lists, then the rows and modes from the record.
    void ApplyApprovals() override;
    // The activity, the rows enabled by their choices, and the building list's sums.
    void UpdateControlStates() override;

    // Choice lists that depend on approvals.
    void AddOffTariffCategory();
    void ExtendBasicDeductibleList();
    void ExtendBurglaryDeductibleList();

    // Multiplier buttons 600 to 606.
    void ShowModuleMultipliers(int s);
    void ShowWineryMultiplier();
    void ShowSolarMultiplier();

    // Rows held in tables and the table modes.
    void LockRowsHeldInTables(int s);
    void LoadSeveralBuildingsState(int s);
    void LoadEquipmentTableMode(int s);
    void LoadComputerTableMode(int s);
    void LoadLaptopRows(int s);
    void ClearEquipmentRows(bool enableLists);
    void ClearComputerRows(bool enable);
    void ShowBuildingListSums(bool on, int s);

    // Enabling by the chosen values.
    void EnableRowsBySelection();
    // Enables or disables the glass rows, only where the state changes.
    void EnableGlassRows(bool enable);

    // Activity.
    void ShowActivityClasses();
    // The activity button, name and class labels as the working copy has them.
    void ShowActivityCaptions();
    // Whether an activity change from oldCode to newCode goes on (1) or is cancelled (0); the codes
    // as numbers, -1 for none.
    int ConfirmActivityCodeChange(int oldCode, int newCode);
    // Electricity production (activity 3511) takes the property covers off the site; the site index
    // or -1 with the flag of the activity just chosen. Returns 0.
    int ApplyElectricityProductionRule(int s, int flag);

    // Winery.
    void LoadWineryControls(int s);
    void SetWineryEnabled(bool on);
    void EnableWineryControls(int s);

    // Premium labels of the modules; each returns the premium it shows.
    int IsComputerPremiumZero();
    ULONGLONG ShowDataRecoveryPremium();
    ULONGLONG ShowSolarPremium();
    ULONGLONG ShowWineryPremium();

    // Burglary: the risk location by the settlement of the postal code.
    void SetRiskLocationFromTown(int postalCode);
    // Shows the cash multiplier box while the site may apply its internal multiplier to cash, hides it otherwise.
    void UpdateCashMultiplierCheck();

    // Empties the working copy's clause text; for a site index of 0 or more, rebuilds the site's
    // clause text in the record and copies it in.
    void RefreshSiteClauseText(int siteIndex);

    // The information button's icon, colours and balloon tool tip.
    static void SetupInfoButton(CButtonST& button, LPCTSTR text);
    // The page's check boxes on the page colour, the cash multiplier box in red.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // =========================================================================================
    // Premiums of the cover rows and initialisation
    // =========================================================================================

    // The rows of the site recomputed from the working copy and shown (site/CDlgTelephelyPremiums.cpp):
    // exchange step 7 the sums, the basic and extended cover and the burglary with its share rule;
    // step 9 the equipment, the computers, the modules, the glass and the summary; step 11 the
    // contract premium in the main window's label while this is the page of the selected tab.
    void ShowCoverRows();
    void ShowEquipmentRowsToSummary();
    // Exchange steps 7 to 12.
    void ShowFigures();
    // The page after one amount typed into its edit, where it already stands: no other value of
    // the working copy changed, so only the figures worked out from it are shown (steps 5 and 7
    // to 12 of the exchange, notifications locked out as in any exchange).
    void ShowFiguresOnly();
    void ShowContractPremium();
    // Whether this is the page of the main window's selected tab.
    bool IsSelectedPage() const;

    // The page made ready before its first showing (site/CDlgTelephelyInit.cpp).
    BOOL OnInitDialog() override;
    // The page kept for a newly loaded offer made as a new page is, on the windows it has. It
    // shows nothing of its working copy until it takes the site from the offer: what it would
    // show before that, the exchange that follows shows once.
    void Renew();

protected:
    const MessageMap* GetMessageMap() const override;

    // =========================================================================================
    // Controls bound by the exchange
    // =========================================================================================

    // Every amount edit of the page: the eight sums insured, the equipment rows' sums and own
    // rates, the computer rows' sums, the glass rows' areas and unit prices, the winery amount.
    static constexpr auto kAmountIds =
        site_sheet::JoinIds(site_sheet::kPropertySumIds, site_sheet::kEquipmentSumIds, site_sheet::kOwnRateIds,
                            site_sheet::kComputerSumIds, site_sheet::kGlassAreaIds, site_sheet::kGlassPriceIds,
                            {site_sheet::kWineryAmountId});
    // The page's choice lists but the winery limit, which is a plain list and comes last.
    static constexpr auto kListIds = site_sheet::JoinIds(
        {site_sheet::kBuildingValuationListId, site_sheet::kMachineryValuationListId,
         site_sheet::kBuildingProvisionListId, site_sheet::kMachineryProvisionListId,
         site_sheet::kPropertyDeductibleListId, site_sheet::kBurglaryLocationId, site_sheet::kBurglaryDeductibleListId,
         site_sheet::kShareListId},
        site_sheet::kEquipmentCategoryIds, {site_sheet::kEquipmentDeductibleListId}, site_sheet::kGlassKindIds,
        {site_sheet::kWineryLimitListId});
    CQVNCurrencyEdit& Amount(int id);
    CComboBox* List(int id);

private:
    // ---- Refresh helpers ----
    CTelephely* OwnSite() const;
    CTelephely* SiteOf(int s) const;
    void ExtendDeductibleList(int listId, int bit, int count, CString (*text)(int), int& choice);
    void SetButtonText(int id, const CString& text);
    void SetPropertyCoverControlsEnabled(bool enable);
    void ClearEquipmentRow(size_t row);
    void ClearGlassRow(size_t row);
    // Clearing rows empties many controls at once. While clear runs, the handlers of the amounts
    // and row texts only take the amounts into the working copy; once the outermost clearing is
    // done, the page is shown once, as the amount handler shows it, if any handler held it back.
    void ClearRowsShowingOnce(const std::function<void()>& clear);
    // Whether a clearing runs and keeps the showing of the page for its end; computerSum and winery
    // when the change is of a computer row's sum or of the winery amount.
    bool HoldShowingWhileClearing(bool computerSum, bool winery);
    // The page shown after an amount changed: the exchange (whole after a clearing, which changes
    // many fields; otherwise only the figures), then the data recovery premium after a computer
    // sum and the winery multiplier after the winery amount.
    void ShowAfterAmount(bool computerSum, bool winery, bool whole);
    struct HeldShowing {
        bool ComputerSum = false;
        bool Winery = false;
    };
    int m_RowsClearing = 0;
    std::optional<HeldShowing> m_HeldShowing;
    bool m_ShowingFiguresOnly = false;
    // From a renewal until the page takes its site from the offer: no exchange runs.
    bool m_WaitingForSite = false;

    // ---- Data exchange ----
    void ExchangeChoices(CDataExchange* dx);
    void ExchangeTexts(CDataExchange* dx);
    void ShowAmounts(CDataExchange* dx);
    void ShowOwnRates(CDataExchange* dx);
    void SetComputerSumLimits();

    // ---- Scrolling ----
    void OnSize(UINT type, int cx, int cy);
    void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);

    int m_SiteIndex;
    std::array<CQVNCurrencyEdit, kAmountIds.size()> m_Amounts;
    std::array<CMyComboBox, kListIds.size() - 1> m_Lists;
    CComboBox m_WineryLimitList;

protected:
    ScrollForm m_ScrollForm;

    // =========================================================================================
    // Premiums of the cover rows and initialisation: what the page holds for them
    // =========================================================================================

private:
    void WriteCoverLabels(std::size_t first, std::size_t end);
    void BindDecoratedControls();
    void SetUpFramesAndLabels();
    void FillChoiceLists();
    void ShowInitialAmount(int id, int value);
    void ShowAsMade(bool makeRuntimeControls);
    std::vector<RuntimeControl> LayOutRuntimeControls();
    void CreateRuntimeControls();
    void RestoreRuntimeControls();
    void ShowRuntimeControlStates();
    void ShowInitialMultipliers();
    void OnDestroy();

    // The texts of one exchange, from its step 7 to its step 11; nothing is kept between exchanges.
    std::optional<SitePremiumTexts> m_ExchangeTexts;
    std::map<int, CXPGroupBox> m_Frames;
    std::map<int, CLabel> m_Labels;
    // The font of the run-time font label for the run-time controls, made once and living as long as they do.
    CFont m_RuntimeFont;
    // The controls made at run time, in the order they were made.
    std::vector<std::unique_ptr<CWnd>> m_RuntimeControls;
    // Where and as what they were made, for a renewal to put them back.
    std::vector<RuntimeControl> m_RuntimeLayout;

    // =========================================================================================
    // Approvals withdrawn (site/CDlgTelephelyApprovals.cpp)
    // =========================================================================================

public:
    // Whether the offer's approvals offer the off-tariff equipment category.
    static bool IsOffTariffCategoryOffered();
    // Once its approval has gone, the four category lists lose the off-tariff category and select
    // their first item; whether they lost it. The caller shows the rows again.
    bool RemoveOffTariffCategory();

    // =========================================================================================
    // Input handlers (site/CDlgTelephelyInput.cpp)
    // =========================================================================================

public:
    // The category handling of equipment rows 1 to 4 again, in that order, after an approval
    // change.
    void RefreshEquipmentCategoryRows();

    // Enter and Esc do nothing on the page, but Enter in the clause text starts a new line.
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Typed amounts: the edit's value, truncated, into the working copy, then the page re-shown
    // (by the clearing, once, while rows are cleared).
    void OnAmountChanged(UINT id);
    // The own rate of an equipment row, taken only while the row is off-tariff.
    void OnOwnRateChanged(UINT id);
    // A glass row's area or price took the focus: an entry into it begins.
    void OnGlassAmountFocused(UINT id);

    void OnCbnSelchangeEquipmentCategory1();
    void OnCbnSelchangeEquipmentCategory2();
    void OnCbnSelchangeEquipmentCategory3();
    void OnCbnSelchangeEquipmentCategory4();
    void OnCbnSelchangeLaptop1();
    void OnCbnSelchangeLaptop2();
    void OnCbnSelchangeLaptop3();
    void OnBnClickedTransportCover1();
    void OnBnClickedTransportCover2();
    void OnBnClickedTransportCover3();
    void OnCbnSelchangeGlassType1();
    void OnCbnSelchangeGlassType2();
    void OnCbnSelchangeGlassType3();
    void OnCbnSelchangeGlassType4();
    void OnCbnSelchangeBurglaryShare();
    void OnCbnSelchangeWineryLimit();
    void OnBnClickedCashInternalMultiplier();
    void OnBnClickedComputerCoverInfo();
    void OnEnChangePostalCode();
    void OnKillFocusPostalCode();

private:
    // The handlers' entries, chained below the page's own message map.
    const MessageMap* InputMessageMap() const;
    // The lookup of the postal code left, once the focus has settled.
    LRESULT OnPostalLookup(WPARAM codeId, LPARAM);
    // The postal code and its settlement; armed while the code is typed anew.
    PostalLookup m_PostalLookup{site_sheet::kPostalCodeId, site_sheet::kTownId};
    void EquipmentCategoryChanged(size_t row);
    void LaptopChanged(size_t row);
    void TransportCoverClicked(size_t row);
    void GlassKindChanged(size_t row);
    int* AmountField(int id);
    void OnRowTextChanged(UINT id);
    // The glass row's value when the entry being typed began.
    sum_limit::EntryStart m_entryStart;

    // =========================================================================================
    // The KVX mode (site/CDlgTelephelyKvx.cpp)
    // =========================================================================================

public:
    void ApplyKvxMode(bool on) override;
    // The activity button locked while the mode holds the site on the shopping-centre activity.
    void LockActivityForKvx(bool locked);

    // =========================================================================================
    // Module, activity and table handlers (site/CDlgTelephelyModules.cpp for the multipliers,
    // the activity and the module dialogs; site/CDlgTelephelyTables.cpp for the buildings, the
    // tables and the clauses). Each works on the page's own site and its working copy.
    // =========================================================================================

public:
    void OnBnClickedModuleMultiplier(UINT id);
    void OnBnClickedActivityCode();
    void OnBnClickedDataRecovery();
    void OnBnClickedSolarPlant();
    void OnBnClickedBuildingCharacteristics();
    void OnBnClickedSeveralBuildings();
    void OnBnClickedBuildingList();
    void OnBnClickedEquipmentTableMode();
    void OnBnClickedComputerTableMode();
    void OnBnClickedEquipmentTable();
    void OnBnClickedComputerTable();
    void OnBnClickedBaseDataTable();
    void OnBnClickedClauses();

    // What the activity button does with the picker's row (-1 for none) after OK: the question
    // about the multipliers, then the site, the offer and the page brought into line.
    void ApplyActivityChoice(int row);
    // What the building-list button does after OK: the buildings' sums, and the address of a site
    // that has none.
    void TakeBuildingList();

private:
    // The handlers' entries: the modules' chained below the page's own map, the tables' below them.
    const MessageMap* ModuleMessageMap() const;
    const MessageMap* TableMessageMap() const;
    // The offer page of the main window's tabs; null when the page stands alone.
    CDlgAjanlat* OfferPageOfTabs() const;
    // The steps of an activity change after the picker, once the new row is taken.
    void ShowChosenActivity(int newCode);
    void ApplyFuneralServicesRules(int newCode);
    void ResetWineryInputs(bool enable);
    void ResetPriorityTradeDiscount();
    // The site's winery or solar factor after the multiplier dialog with its automatic flag.
    void TakeWineryMultiplier(int autoMinimum);
    void TakeSolarMultiplier(int autoMinimum);
    // A table-mode box: the question, the button, the page rows, the record's flag and a re-read.
    void SwitchTableMode(int boxId, const char* question, int SiteSheetFields::*mode, int CTelephely::*recordMode);
};

// 1 while the site's cash may carry the burglary multiplier: head office, approval 19 in the offer,
// the site's recorded cash not 0 and its recorded activity 6512.
int IsCashInternalMultiplierAllowed(int siteIndex);
