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

    // Who the cover letter is addressed to (the list of combo 1130).
    enum AddresseeKind { PartyAddressee = 0, BrokerAddressee = 1, OtherAddressee = 2 };

    CDlgKalkulacio() : COfferPage(IDD) {}

    BOOL PreTranslateMessage(MSG* msg) override;

    void CopyToDocument(bool full) override;
    void CopyFromDocument(bool full) override;
    // The addressee can be typed only for someone else; its text stays as the offer holds it.
    void UpdateControlStates() override;

    // The working copy. Texts kept in the offer:
    CString m_PartyName;       // 1067, at most 70 characters
    CString m_BrokerName;      // 1100, at most 50
    CString m_Remark;          // 1101
    int m_SalutationTitle = 0; // 1129
    CString m_AddresseeName;   // 1181, at most 70
    CString m_AddresseeFax;    // 1182, at most 20
    CString m_SalutationName;  // 1183, at most 30
    int m_AddresseeKind = 0;   // 1130
    // Texts kept in the settings:
    CString m_Clerk;                   // 1177
    CString m_Phone;                   // 1178
    CString m_Fax;                     // 1179
    CString m_Email;                   // 1180
    CString m_LeftSignatoryName;       // 1175
    CString m_LeftSignatoryPosition;   // 1176
    CString m_RightSignatoryName;      // 1173
    CString m_RightSignatoryPosition;  // 1174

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

    CMyComboBox m_AddresseeKindList;  // 1130
    CMyComboBox m_SalutationList;     // 1129
    CXPGroupBox m_NamesPanel;         // 1199
    CXPGroupBox m_CoverPanel;         // 1184
    std::array<CSeparator, 2> m_NoteSeparators;  // 1196, 1197
    std::array<CLabel, 17> m_Labels;  // in the order of kLabelStyles
};
