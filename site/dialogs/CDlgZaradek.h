// The clauses of one site: seventeen standard clauses with the texts and amounts some carry.
// The site sheet's "Záradékok" button fills the page from the site's clause record and runs the
// host; OK writes the page back into that record.
#pragma once

#include "document/CZaradek.h"
#include "platform/gui/CLabel.h"
#include "site/dialogs/ClausePages.h"

class CDlgZaradekV : public CClausePage {
public:
    CDlgZaradekV() : CClausePage(536) {}

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

    // The opener's copy in, and OK's copy out: every field but the reserved fourth text.
    void LoadFrom(const CZaradek& clauses);
    void StoreInto(CZaradek& clauses) const;

    int m_ActivityCode = -1;   // the site's activity as a number; -1 without one

    int m_UnfinishedBuilding = 0, m_Underinsurance = 0, m_ForeignBuilding = 0, m_TermsDeviation = 0;
    int m_OutdoorItems = 0, m_FreeText = 0, m_Prescriptions = 0, m_StormHail = 0, m_ColdStore = 0;
    int m_Security = 0, m_Robbery = 0, m_WorksOfArt = 0, m_FloodExclusion = 0;
    int m_InsufficientSecurity = 0, m_UsedVehicles = 0, m_HighValueItems = 0, m_Lightning = 0;
    CString m_ForeignBuildingCosts, m_TermsDeviationPoint, m_TermsDeviationGroup, m_TermsDeviationItems;
    CString m_OutdoorItemsGroup, m_OutdoorItemsAmount, m_FreeTextClause, m_PrescriptionsAmount;
    CString m_StormHailLimit, m_SecurityLevel, m_RobberyLimit;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnForeignBuilding();
    void OnOutdoorItems();
    void OnFreeText();
    void OnPrescriptions();
    void OnSecurity();
    void OnRobbery();
    void OnStormHail();

    CLabel m_titles[16];
};

class CDlgZaradek : public CClauseHost {
public:
    explicit CDlgZaradek(CWnd* parent = nullptr) : CClauseHost(525, m_sitePage, parent) {}

    void OnOK() override;

    CDlgZaradekV m_sitePage;
    int m_Site = 0;   // the site whose record OK writes
};
