// The cover-sheet page ("Fedlap"): the parties' names, the cover letter's addressee and salutation,
// a remark, and the clerk and the two signatories. A modeless child page of the main window's tab
// control. The names, the addressee and the remark belong to the offer; the clerk and signatory
// texts belong to the user: "Mentés" keeps them in "Corvalinde.fd" for the next offers, and every
// copy of the page into the offer hands them to the program's cover-sheet settings.
#pragma once

#include <array>

#include "app/controls/CMyComboBox.h"
#include "app/controls/CSeparator.h"
#include "app/pages/COfferPage.h"
#include "platform/gui/CLabel.h"
#include "platform/gui/CXPGroupBox.h"

class CFedlap;
class CTavrin;

class CDlgKalkulacio : public COfferPage {
public:
    static constexpr UINT IDD = 105;

    // Who the cover letter is addressed to: the items of the addressee-kind list.
    enum AddresseeKind { PartyAddressee = 0, BrokerAddressee = 1, OtherAddressee = 2 };

    CDlgKalkulacio() : COfferPage(IDD) {}

    BOOL PreTranslateMessage(MSG* msg) override;

    void CopyToDocument(bool full) override;
    void CopyFromDocument(bool full) override;
    // The addressee can be typed only for someone else; its text stays as the offer holds it.
    void UpdateControlStates() override;

    // The working copy, each field under its control's name in CoverSheetIds.h. Texts kept in the offer:
    CString m_PartyName;  // at most 70 characters
    CString m_BrokerName;  // at most 50 characters
    CString m_Remark;
    int m_SalutationTitle = 0;
    CString m_AddresseeName;  // at most 70 characters
    CString m_AddresseeFax;  // at most 20 characters
    CString m_SalutationName;  // at most 30 characters
    int m_AddresseeKind = 0;
    // Texts kept in the settings:
    CString m_Clerk;
    CString m_Phone;
    CString m_Fax;
    CString m_Email;
    CString m_LeftSignatoryName;
    CString m_LeftSignatoryPosition;
    CString m_RightSignatoryName;
    CString m_RightSignatoryPosition;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnBnClickedSave();
    void OnEnChangePartyName();
    void OnEnChangeBrokerName();
    void OnCbnSelchangeAddresseeKind();

    void StoreSettingsInto(CFedlap& settings) const;
    void LoadSettingsFrom(const CFedlap& settings);
    void StyleControls();

    CMyComboBox m_AddresseeKindList;
    CMyComboBox m_SalutationList;
    CXPGroupBox m_NamesPanel;
    CXPGroupBox m_CoverPanel;
    std::array<CSeparator, 2> m_NoteSeparators;
    std::array<CLabel, 17> m_Labels;  // in the order of kLabelStyles
};
