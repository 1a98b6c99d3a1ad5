// The clauses of the whole offer: the clause bits of the offer header, the texts and limits some
// clauses carry, and the solar plants' liability clause. The offer page's "Záradékok" button
// fills the page from the offer (LoadFromOffer) and runs the host; OK checks the vandalism clause
// and writes the page back into the offer.
#pragma once

#include "document/CTavrin.h"
#include "site/dialogs/ClausePages.h"

class CDlgZaradekAjanlatV : public CClausePage {
public:
    CDlgZaradekAjanlatV() : CClausePage(533) {}

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

    // Bit n of the offer's clause bits is m_Bits[n]; the solar clause only while the offer has
    // solar premiums.
    void LoadFromOffer(CTavrin& offer);
    // Into the offer in the order the offer keeps them; the solar flag only with solar premiums.
    void StoreIntoOffer(CTavrin& offer) const;

    int m_Bits[16] = {};
    int m_SolarClause = 0;
    CString m_FreeText, m_RevisionReason, m_LeadShare, m_CoInsurerName, m_CoInsurerShare;
    CString m_AtmPerClaim, m_AtmPerYear, m_VandalismLimit, m_ExtensionCover, m_ExtensionTerritory;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnFreeText();
    void OnRevision();
    void OnAtm();
    void OnVandalism();
    void OnExtension();

    CLabel m_titles[13];
    CLabel m_notice;
    CEdit m_limitEdit;
};

class CDlgZaradekAjanlat : public CClauseHost {
public:
    explicit CDlgZaradekAjanlat(CWnd* parent = nullptr) : CClauseHost(526, m_offerPage, parent) {}

    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

    CDlgZaradekAjanlatV m_offerPage;
    int m_SeparatePage = 0;   // print the clauses on a sheet of their own
};
