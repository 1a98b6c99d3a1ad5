// The offer page ("Ajánlat"): everything of the offer that belongs to no single site (the
// offer-level covers, the discounts, the term and payment, the clause box) with the offer's
// premium summary at its foot. A modeless child page of the main window's tab control.
//
// The page keeps a working copy of its values in the fields below. Its data exchange moves them
// to and from the controls and, in either direction, recomputes every rate, factor and premium
// label of the page and the summary; the amount edits are never read by it (their change
// handlers store the value). The class is spread over several files by what they hold:
// CDlgAjanlat.cpp (the page and its transfer to and from the offer), OfferPageExchange.cpp
// (the data exchange), OfferPageSummary.cpp (the premium summary), OfferPageInit.cpp
// (initialisation), OfferPageLists.cpp (the choice lists and control states) and
// OfferPageHandlers.cpp (the edits', lists' and boxes' changes) and OfferPageDialogHandlers.cpp
// (the buttons that open dialogs).
#pragma once

#include <array>
#include <map>
#include <memory>

#include "app/controls/CMyComboBox.h"
#include "app/controls/CQVNCurrencyEdit.h"
#include "app/controls/ScrollForm.h"
#include "app/pages/COfferPage.h"
#include "app/pages/OfferPageSummaryTexts.h"
#include "platform/canvas/GdiObjects.h"
#include "platform/core/COleDateTime.h"
#include "platform/gui/CButtonST.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CDateTimeCtrl.h"
#include "platform/gui/CLabel.h"
#include "platform/gui/CStatic.h"
#include "platform/gui/CXPGroupBox.h"

class CAjanlat;
class CTavrin;

// Product/service liability cannot be had without a turnover, nor when every activity is "0000"
// without the lessor's clause, unless approval rule 38 allows it. Only then is box 1099 "Nem köt
// termék/szolgáltatói felelősség biztosítást" locked, ticked, with its limit list greyed.
bool LocksProductLiability(const CTavrin& offer);

// The offer page's working copy, with the values a new page starts from: the three dates are the
// moment the page is made.
struct OfferPageFields {
    // Glass
    int m_GlassScope = 0;       // 0 itemised per site, 1 one first-loss limit for all sites
    int m_GlassLimit = 0;
    // Courier robbery, business interruption and its solar-plant form (amounts in eFt)
    int m_CourierSum = 0;
    int m_InterruptionBase = 0;
    int m_InterruptionPeriod = 3;  // "3 hónap"
    int m_SolarBase = 0;
    int m_SolarPeriod = 0;
    int m_SolarCoverKind = 0;
    // Goods in transit
    int m_TransitLoading = 1;
    int m_TransitTheft = 1;
    std::array<CString, 3> m_VehicleNames;
    std::array<CString, 3> m_VehiclePlates;
    std::array<int, 3> m_VehicleValues{};
    // Liability
    int m_Turnover = 0;
    int m_NoTurnover = 0;
    int m_LiabilityDeductible = 0;
    int m_GeneralLimit = 1;
    int m_Employees = 0;
    int m_EmployerLimit = 1;
    int m_ProductLimit = 1;
    int m_NoProductLiability = 1;
    int m_Pupils = 0;
    // Discounts
    int m_TermDiscount = 0;
    int m_StartUpDiscount = 0;
    int m_LoyaltyDiscount = 0;
    CString m_LoyaltyPolicyNumber;
    int m_QuantityDiscount = 0;
    int m_PriorityTradeDiscount = 0;
    int m_SpecialistDiscount = 0;
    int m_RiskDiscount = 0;
    int m_DirectDebitDiscount = 0;
    int m_BusinessPolicyDiscount = 0;
    int m_AgentDiscount = 0;
    // Term and payment
    int m_TermKind = 0;  // 0 indefinite, 1 fixed term
    int m_CoverStartKnown = 0;
    COleDateTime m_CoverStart = COleDateTime::GetCurrentTime();
    COleDateTime m_InsuranceStart = m_CoverStart;
    COleDateTime m_InsuranceEnd = m_CoverStart;
    int m_PaymentFrequency = 1;  // "Negyedéves"
    int m_PaymentMethod = 1;     // "Csekk"
    int m_PaymentRule = 0;
    int m_ShortTermIndex = 0;    // not shown: the row of the short-term reduction for a fixed term

    // What the last exchange worked out and the summary shows.
    ULONGLONG m_InterruptionLimit = 0;
    ULONGLONG m_SolarInterruptionAmount = 0;
};

class CDlgAjanlat : public COfferPage, public OfferPageFields {
public:
    static constexpr UINT IDD = 517;

    CDlgAjanlat();
    ~CDlgAjanlat() override;

    // ---- Page transfer ----
    void CopyToDocument(bool full) override;
    void CopyFromDocument(bool full) override;
    void ApplyApprovals() override;
    void UpdateControlStates() override;

    BOOL OnInitDialog() override;
    // The page kept for a newly loaded offer: its controls and working copy back as the page was
    // made, scrolled to the top, then the steps of its initialisation again, so that it is what a
    // page made now would be. The caller keeps g_Offer as it is (the steps write defaults in it).
    void Renew();
    BOOL PreTranslateMessage(MSG* msg) override;

    // ---- Operations of the handlers ----
    // The multiplier dialog on the offer's ten multipliers for one module (5 glass to 12 pupils'
    // liability), only for the users who may change them; 1 when they were changed, else 0.
    int EditModuleMultiplier(int module);
    // Where the solar plants' liability exclusion stands in the clause box: its position plus 1,
    // or 0 when the box does not hold it.
    int FindClauseMarker() const;

    // ---- Choice lists and control states (OfferPageLists.cpp) ----
    void FillGlassLimitList();
    void InitLiabilityLimitLists();
    int FillLiabilityLimitLists();
    void ApplyUserModeToLiabilityLists();
    void FillPriorityTradeDiscountList();
    void FillLoyaltyDiscountList();
    void FillRiskDiscountList();
    void ShowModuleMultipliers();
    void ApplySolarBusinessInterruption();
    void UpdateTermControls();
    void EnableTermControls(bool fixed);
    void ShowTermSummaryRows(bool fixed);
    void ShowPaymentSurchargeLabel();
    void UpdateGlassLimitState();
    void EnableGlassLimit(bool firstLoss);
    void UpdateQuantityDiscount();
    static CString GetQuantityDiscountNote(int level);
    void UpdateKeyProfessionDiscount();
    void UpdateTurnoverLabels();
    void UpdateStartDateKnown();
    void UpdateBusinessPolicyDiscount();
    void UpdateDirectDebitDiscountState();
    void UpdateRiskDiscountState();
    void UpdateSpecialistDiscountState();
    void UpdatePaymentControls();
    // Run by the load before the offer is copied into the page.
    // Box 1099 and the product-liability limit locked or not as the offer in g_Offer has them
    // (LocksProductLiability); a locked box says the offer holds no product liability.
    void UpdateProductLiability();
    void ApplyFixedTermDiscountRules();

    // ---- The KVX mode (OfferPageKvx.cpp) ----
    void ApplyKvxMode(bool on) override;
    // The note on the liability premium's basis, shown only in the KVX mode.
    void ShowKvxNote(bool show);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    const MessageMap* GetMessageMap() const override;

private:
    // The page's fields in the header and the offer-level fields; the names, plates and the known
    // start of cover only with full.
    void CopyFieldsTo(CAjanlat& header, bool full) const;
    void CopyFieldsTo(CTavrin& offer, bool full) const;

    // Initialisation (OfferPageInit.cpp).
    void SetColours();
    void SetUpInfoButtons();
    void SetMultiplierCaption(int id, double multiplier);
    CRect DeductibleCaptionRect(size_t row);
    void CreateDeductibleCaptions();
    void PlaceDeductibleCaptions();
    // The steps of the initialisation that make the page's lists and states from its fields.
    void ShowAsMade();
    // A liability limit from the offer beyond the items its approvals give: the list holds the
    // items up to it, so the limit priced is the limit shown.
    void ShowLimitInList(int id, int limit);

    // Steps of the exchange (OfferPageExchange.cpp).
    void BindControls(CDataExchange* dx);
    void ExchangeListIndex(CDataExchange* dx, int id, int& index);
    void ExchangeFields(CDataExchange* dx);
    void ShowAmounts(CDataExchange* dx);
    void UpdateCourierRange();
    void UpdateTransitRanges();
    void LockProductLiability();
    void UpdatePriorityTradeList();
    void UpdateShortTermIndex();
    void ShowPremiums(const OfferPagePremiums& premiums);
    void ApplyKvxClauseBits(ULONGLONG productPremium);

    // The summary (OfferPageSummary.cpp): the premiums with the page's values standing in for the offer's.
    OfferPagePremiums PriceWithPageValues();
    // The figures of offer as the engine answers them (with the page's values standing in).
    OfferPagePremiums PriceOffer(CTavrin& offer);
    void ShowSummary(const OfferPagePremiums& premiums);
    void ShowMainWindowPremium(const OfferPagePremiums& premiums);

    // A label is written only when its text or colour changes: the exchange runs on every keystroke.
    void ShowText(int id, const CString& text);
    void ShowAmount(int id, ULONGLONG amount);
    void ShowFixed(int id, double value, int decimals);
    void ShowColoured(int id, const CString& text, bool red);
    void SetLabelColour(CLabel& label, COLORREF colour);
    CLabel* LabelFor(int id);

    void SelectListItem(int id, int index);
    void EnableControl(int id, bool enable);
    void ShowControl(int id, bool show);
    bool IsControlEnabled(int id) const;
    void TrimList(CComboBox& list, int keep);
    void ExtendOrTrimList(CComboBox& list, bool extend, int count, CString (*text)(int));

    // ---- Handlers of the page's edits, lists, boxes and pickers (OfferPageHandlers.cpp) ----
    int* AmountField(int id);
    // Takes the amount edit's value into its field; false before the page is set up.
    bool StoreAmount(int id);
    void OnAmountChanged(UINT id);
    void OnEnChangeCourierRobberySum();
    void OnEnChangeInterruptionBase();
    void OnEnChangeVehicle1Value();
    void OnEnChangeVehicle2Value();
    void OnEnChangeVehicle3Value();
    void OnEnChangeEmployees();
    void OnEnChangeStudents();
    void OnEnChangeSolarInterruptionBase();
    void OnEnChangeTurnover();
    // Lists, boxes and the start date that only re-read the page (the shared OnFieldChanged and
    // OnDateNotify), each under its own name.
    void OnCbnSelchangeInterruptionPeriod();
    void OnBnClickedTermDiscount();
    void OnBnClickedStartupDiscount();
    void OnCbnSelchangeLoyaltyDiscount();
    void OnCbnSelchangeRepresentativeDiscount();
    void OnCbnSelchangeSpecialistDiscount();
    void OnCbnSelchangeRiskDiscount();
    void OnCbnSelchangeDirectDebitDiscount();
    void OnDtnCloseupStartDate(NMHDR* header, LRESULT* result);
    void OnCbnSelchangeSolarInterruptionPeriod();
    void OnCbnSelchangeSolarInterruptionModule();
    void OnCbnSelchangeQuantityDiscount();
    void OnCbnSelchangeBusinessPolicyDiscount();
    void OnCbnSelchangeGeneralLiabilityLimit();
    void OnCbnSelchangeEmployerLiabilityLimit();
    void OnCbnSelchangeProductLiabilityLimit();
    // A liability limit above the general limit is refused: the previous index comes back in the
    // page, the offer and the list. True when the new index was kept.
    bool AcceptLimitBelowGeneral(int id, int& field, int& stored, const char* refusal);
    void OnBnClickedTermKind();
    void OnBnClickedGlassScope();
    void OnCbnSelchangePaymentMethod();
    void OnCbnSelchangePaymentFrequency();
    void OnBnClickedStartDateKnown();

    // ---- Handlers that open dialogs (OfferPageDialogHandlers.cpp) ----
    void OnMultiplierClicked(size_t slot);
    void OnBnClickedGlassMultiplier();
    void OnBnClickedCourierRobberyMultiplier();
    void OnBnClickedInterruptionMultiplier();
    void OnBnClickedTransitMultiplier();
    void OnBnClickedGeneralLiabilityMultiplier();
    void OnBnClickedEmployerLiabilityMultiplier();
    void OnBnClickedProductLiabilityMultiplier();
    void OnBnClickedStudentLiabilityMultiplier();
    void OnBnClickedDiscountInfo();
    void OnBnClickedPriorityTradeInfo();
    void OnBnClickedInterruptionBaseInfo();
    void OnBnClickedDirectDebit();
    void OnBnClickedSmeClauses();
    void OnBnClickedClauses();

    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnSize(UINT type, int width, int height);
    void OnDestroy();

    bool m_Initialised = false;
    ScrollForm m_Scroll;
    CBrush m_Background;

    // Controls bound on the first exchange.
    std::array<CQVNCurrencyEdit, 9> m_AmountEdits;  // in the order of offer_page::kAmountEdits
    std::array<CMyComboBox, 16> m_Lists;            // offer_page::kLists
    std::array<CComboBox, 3> m_PlainLists;          // offer_page::kPlainLists
    std::array<CDateTimeCtrl, 3> m_Pickers;
    std::array<CButtonST, 3> m_InfoButtons;
    std::array<CButton, 8> m_MultiplierButtons;     // by slot
    CButton m_NoTurnoverBox;
    CButton m_StartKnownBox;
    CButton m_ClausesButton;
    CStatic m_KvxBaseNote;
    std::map<int, CXPGroupBox> m_Groups;
    std::map<int, CLabel> m_Labels;
    // The deductible captions beside the transit rates, made at initialisation.
    std::array<std::unique_ptr<CStatic>, 3> m_DeductibleCaptions;
};
