// The SME clauses of the offer: sixteen standard clauses with their whole texts and a box each.
// The offer page's "KKV Záradékok" button fills the page from the offer (LoadFromOffer) and runs
// the host; OK writes flags 0 to 15 and the two texts back. The shopping-centre flag follows the
// sites' activities and is not shown.
#pragma once

#include "document/CTavrin.h"
#include "site/dialogs/ClausePages.h"

class CDlgZaradekKKVV : public CClausePage {
public:
    static constexpr int kShownFlags = 16;

    CDlgZaradekKKVV() : CClausePage(539) {}

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

    void LoadFromOffer(const CTavrin& offer);
    void StoreIntoOffer(CTavrin& offer) const;

    int m_Flags[kShownFlags] = {};
    CString m_OutdoorAmount;   // thousand forints
    CString m_OutdoorGroup;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnOutdoorItems();

    CLabel m_titles[17];
    CLabel m_notice;
};

class CDlgZaradekKKV : public CClauseHost {
public:
    explicit CDlgZaradekKKV(CWnd* parent = nullptr) : CClauseHost(538, m_smePage, parent) {}

    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

    CDlgZaradekKKVV m_smePage;
    int m_SeparatePage = 0;   // bound to the hidden box; nothing reads it
};
