// The data-recovery module of a site: two packages of two rows each; every row chooses a number of
// devices and a cover, and shows its limit, rate and premium as soon as a list changes. The caller
// copies the site's choices in and, on OK, back into the site's record.
#pragma once

#include <array>

#include "platform/gui/CComboBox.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/CLabel.h"

class CDlgAdatmentes : public CDialog {
public:
    explicit CDlgAdatmentes(CWnd* parent = nullptr);

    // By row type 10, 11, 12, 13 (index = type - 10), as CAdatmentes holds them.
    std::array<int, 4> m_Pieces{};
    std::array<int, 4> m_Cover{};
    int m_SiteIndex = 0;  // set by the caller; the dialog itself writes nothing into the offer

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    // Every list of the dialog: keep the choice and show its row's values.
    void OnCbnSelchangeRowChoice();

    std::array<CLabel, 5> m_Headings;
    std::array<CComboBox, 4> m_PieceLists;
    std::array<CComboBox, 4> m_CoverLists;
};
