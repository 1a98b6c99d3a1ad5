// The list of a site's further buildings: their numbers, names and sums insured, the total floor
// area, and adding, editing (double click) and deleting them in the building dialog. The list
// works on copies; its OK replaces the site's building records. A deletion empties the deleted
// building's rows of the site's equipment and computer tables at once and renumbers the later
// buildings' rows; Cancel puts both tables back as they were when the list opened, and asks first
// when the list holds anything that would be lost.
#pragma once

#include <array>

#include "app/controls/CCheckListCtrl.h"
#include "document/CKiterjesztett.h"
#include "document/CTblEber.h"
#include "document/CTblSzgep.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/CLabel.h"

class CDlgKiterjesztettL : public CDialog {
public:
    explicit CDlgKiterjesztettL(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;

    // Set by the opener: the site (0-based) and the number of its buildings.
    int m_siteIndex = 0;
    int m_buildingCount = 0;

    CCheckListCtrl m_list;

protected:
    const MessageMap* GetMessageMap() const override;
    // The site's new building records made from the working copies; throws std::bad_alloc when
    // memory runs out.
    virtual std::vector<CKiterjesztett> MakeBuildingRecords() const;

private:
    void OnAdd();
    void OnDelete();
    void OnDoubleClick(NMHDR* header, LRESULT* result);
    void ShowRow(int row, bool insert);
    void ShowTotalArea();
    // Whether the buildings or their table rows differ from what the site held when the list opened.
    bool Changed() const;

    std::array<CKiterjesztett, 150> m_copies;
    int m_editing = -1;
    int m_countOnOpening = 0;
    CLabel m_total;
    CTblEber m_equipmentOnOpening;
    CTblSzgep m_computersOnOpening;
};
