// The solar power plant module of a site: the sum insured, one of the two modules (electrical
// equipment or named perils) with its deductible, seven risk questions and, with named perils, six
// supplementary risks. The premiums follow every change; the automatic minimum may move the site's
// premium factor while the dialog is open (the caller puts it back on Cancel). The caller copies the
// record in and, on OK, back.
#pragma once

#include <array>

#include "app/controls/CQVNCurrencyEdit.h"
#include "document/CNaperomu.h"
#include "platform/canvas/GdiObjects.h"
#include "platform/gui/CButton.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/CLabel.h"
#include "platform/gui/CXPGroupBox.h"
#include "site/dialogs/SolarDeductibleLists.h"
#include "site/dialogs/SolarPremiumLabels.h"

class CDlgNaperomu : public CDialogEx {
public:
    explicit CDlgNaperomu(CWnd* parent = nullptr);

    // Set by the caller from the site's CNaperomu record; all but the site index copied back on OK.
    int m_SiteIndex = 0;
    int m_SumInsured = 0;  // eFt
    int m_NamedPerilsModule = 0;
    int m_ElectricalModule = 0;
    CNaperomu::RiskAnswers m_Answers{};
    CNaperomu::RiskLimits m_Limits{};
    int m_PctDeductible = 0;    // stored index
    int m_FixedDeductible = 0;  // stored index
    // What the last refresh showed, Ft.
    int m_TotalPremium = 0;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    const MessageMap* GetMessageMap() const override;

private:
    CNaperomu& Record() const;
    SolarChoices Choices() const;
    void FillDeductibleList(CComboBox& list, SolarDeductibleList kind);
    void ShowDeductibleList(CComboBox& list, bool show);
    // The module's list back on "-" with nothing stored.
    void ResetDeductible(SolarDeductibleList kind);
    void ApplyModuleState();
    void EnableSupplementaryRisks(int namedPerils);
    void FormatSolarPremiumLabel(CLabel& label, const char* caption, ULONGLONG amount, bool raised);

    void OnEnChangeSumInsured();
    void OnBnClickedRiskAnswer(UINT id);
    void OnCbnSelchangeRiskLimit(UINT id);
    void OnCbnSelchangeElectricalDeductible();
    void OnCbnSelchangeNamedPerilsDeductible();
    void OnBnClickedElectricalModule();
    void OnBnClickedNamedPerilsModule();
    void OnBnClickedOk();
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);

    int m_PctSelection = 0;
    int m_FixedSelection = 0;
    bool m_Initialised = false;

    // Made once and kept while the dialog is open.
    CFont m_BoldFont;
    CBrush m_Background;

    CQVNCurrencyEdit m_SumEdit;
    CButton m_ElectricalBox;
    CButton m_NamedPerilsBox;
    std::array<CButton, 7> m_RiskBoxes;
    CComboBox m_PctList;
    CComboBox m_FixedList;
    std::array<CComboBox, 6> m_LimitLists;
    std::array<CXPGroupBox, 2> m_Groups;
    std::array<CLabel, 8> m_Captions;
    std::array<CLabel, 3> m_PremiumLabels;
};
