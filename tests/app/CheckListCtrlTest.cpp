// The check-box list: the header box, the row colours, the owner's question before a check changes
// and the changes reported to the owner while g_CheckListNotify is on.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/controls/CCheckListCtrl.h"
#include "app/shell/PrintPageListIds.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/UserInput.h"

namespace {


// An owner of a list with three rows (item data 0x100, 0, 0x2300), on the page list's template.
class ListOwner : public CDialog {
public:
    ListOwner(int mode, int colouring) : CDialog(116), m_mode(mode), m_colouring(colouring) {}

    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, print_page_list::kPageList, m_list); }

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_list.InsertColumn(0, "Szabály", LVCFMT_LEFT, 200);
        m_list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
        const DWORD_PTR data[] = {0x100, 0, 0x2300};
        for (int row = 0; row < m_rows; ++row) {
            CString text;
            text.Format("%d. sor", row + 1);
            m_list.InsertItem(row, text);
            m_list.SetItemData(row, data[row]);
        }
        m_list.m_colouring = m_colouring;
        m_list.Initialize(m_mode, this);
        return TRUE;
    }

    // What a row would be painted with: the list asked as the view asks it.
    COLORREF TextColourOf(int row) {
        NMLVCUSTOMDRAW draw{};
        draw.nmcd.hdr.hwndFrom = m_list.GetSafeHwnd();
        draw.nmcd.hdr.idFrom = print_page_list::kPageList;
        draw.nmcd.hdr.code = NM_CUSTOMDRAW;
        draw.nmcd.dwDrawStage = CDDS_PREPAINT;
        const LRESULT wanted = SendMessage(WM_NOTIFY, print_page_list::kPageList, reinterpret_cast<LPARAM>(&draw));
        if (!(wanted & CDRF_NOTIFYITEMDRAW)) return kDefaultText;
        draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
        draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(row);
        draw.nmcd.lItemlParam = static_cast<LPARAM>(m_list.GetItemData(row));
        draw.clrText = kDefaultText;
        SendMessage(WM_NOTIFY, print_page_list::kPageList, reinterpret_cast<LPARAM>(&draw));
        return draw.clrText;
    }

    void ClickHeader() {
        CHeaderCtrl* header = m_list.GetHeaderCtrl();
        ASSERT_NE(header, nullptr);
        NMHEADER click{};
        click.hdr.hwndFrom = header->GetSafeHwnd();
        click.hdr.code = HDN_ITEMCLICK;
        click.iItem = 0;
        m_list.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
    }

    static constexpr COLORREF kDefaultText = RGB(1, 2, 3);
    CCheckListCtrl m_list;
    int m_rows = 3;
    std::function<bool(int row)> m_refuse = [](int) { return false; };
    std::vector<LPARAM> m_changes;
    std::vector<int> m_questions;

protected:
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map(CDialog::GetMessageMap(), {
            ON_NOTIFY(LVN_ITEMCHANGING, print_page_list::kPageList, &ListOwner::OnItemChanging),
            ON_MESSAGE(WM_CHECKLIST_CHANGED, &ListOwner::OnCheckListChanged),
        });
        return &map;
    }

private:
    void OnItemChanging(NMHDR* header, LRESULT* result) {
        const int row = reinterpret_cast<NMLISTVIEW*>(header)->iItem;
        m_questions.push_back(row);
        *result = m_refuse(row) ? TRUE : FALSE;
    }
    LRESULT OnCheckListChanged(WPARAM, LPARAM data) {
        m_changes.push_back(data);
        return 0;
    }

    int m_mode;
    int m_colouring;
};

void RunOwner(ListOwner& owner, const std::function<void(ListOwner&)>& script) {
    doubles::Dialogs().Expect(116, [&](CDialog&) {
        script(owner);
        ui::Click(owner, IDCANCEL);
    });
    owner.DoModal();
    doubles::Dialogs().Finish();
}

class CheckList : public ::testing::Test {
protected:
    void TearDown() override { g_CheckListNotify = 0; }
};

}  // namespace

TEST_F(CheckList, HeaderBoxFollowsTheRowsAndAnEmptyListOnlyTogglesIt) {
    ListOwner owner(0, 0);
    RunOwner(owner, [](ListOwner& dialog) {
        EXPECT_EQ(dialog.m_list.GetHeaderImage(), 1);
        for (int row = 0; row < 3; ++row) ui::ClickRowCheckBox(dialog, print_page_list::kPageList, row);
        EXPECT_EQ(dialog.m_list.GetHeaderImage(), 2) << "the last row ticked ticks the header";
        ui::ClickRowCheckBox(dialog, print_page_list::kPageList, 1);
        EXPECT_EQ(dialog.m_list.GetHeaderImage(), 1) << "any row cleared clears it";
    });

    ListOwner empty(0, 0);
    empty.m_rows = 0;
    RunOwner(empty, [](ListOwner& dialog) {
        dialog.ClickHeader();
        EXPECT_EQ(dialog.m_list.GetHeaderImage(), 2);
        dialog.ClickHeader();
        EXPECT_EQ(dialog.m_list.GetHeaderImage(), 1);
        EXPECT_EQ(dialog.m_list.GetItemCount(), 0);
    });

    ListOwner plain(1, 0);
    RunOwner(plain, [](ListOwner& dialog) {
        dialog.ClickHeader();
        EXPECT_EQ(dialog.m_list.GetHeaderImage(), 0) << "no header box without mode 0";
        EXPECT_FALSE(dialog.m_list.GetCheck(0));
    });
}

// Colouring off leaves the default colour; on: unchecked red with bits 8-15 set, else blue;
// checked green.
TEST_F(CheckList, RowColoursFollowTheCheckAndTheItemData) {
    ListOwner plain(1, 0);
    RunOwner(plain, [](ListOwner& dialog) {
        dialog.m_list.SetCheck(0, TRUE);
        for (int row = 0; row < 3; ++row) EXPECT_EQ(dialog.TextColourOf(row), ListOwner::kDefaultText) << row;
    });

    ListOwner coloured(1, 1);
    RunOwner(coloured, [](ListOwner& dialog) {
        EXPECT_EQ(dialog.TextColourOf(0), RGB(255, 0, 0));
        EXPECT_EQ(dialog.TextColourOf(1), RGB(0, 0, 255));
        EXPECT_EQ(dialog.TextColourOf(2), RGB(255, 0, 0));
        dialog.m_list.SetCheck(2, TRUE);
        EXPECT_EQ(dialog.TextColourOf(2), RGB(0x46, 0xAA, 0x46));
        EXPECT_TRUE(ui::SaveScreenshot(dialog, CORVA_TEST_OUTPUT_DIR "/check_list_colours.png"));
    });
}

// Nothing reaches the owner while the switch is 0, also when the header ticks every row; while it
// is on, a selection without a check change is reported with the row's item data.
TEST_F(CheckList, OwnerHearsOfEveryChangeOnlyWhileTheSwitchIsOn) {
    ListOwner owner(0, 0);
    RunOwner(owner, [](ListOwner& dialog) {
        dialog.ClickHeader();
        ui::ClickRowCheckBox(dialog, print_page_list::kPageList, 1);
        EXPECT_TRUE(dialog.m_changes.empty());

        g_CheckListNotify = 1;
        ui::ClickRow(dialog, print_page_list::kPageList, 2);
        ASSERT_FALSE(dialog.m_changes.empty());
        EXPECT_EQ(dialog.m_changes.back(), 0x2300);
        EXPECT_TRUE(dialog.m_list.GetCheck(0));
        EXPECT_FALSE(dialog.m_list.GetCheck(1)) << "a selection changes no check";

        dialog.m_changes.clear();
        dialog.m_list.SetCheck(1, TRUE);
        EXPECT_EQ(dialog.m_changes, std::vector<LPARAM>{0});
    });
}

// The owner is asked before the user's click or space bar changes a check; refused, the row keeps
// its tick and nothing is reported. The program's own changes are not asked about.
TEST_F(CheckList, OwnerMayRefuseTheUsersCheckChange) {
    ListOwner owner(0, 0);
    owner.m_refuse = [](int row) { return row == 1; };
    RunOwner(owner, [](ListOwner& dialog) {
        g_CheckListNotify = 1;
        dialog.m_list.SetCheck(1, TRUE);
        EXPECT_TRUE(dialog.m_questions.empty());
        dialog.m_changes.clear();

        ui::ClickRowCheckBox(dialog, print_page_list::kPageList, 1);
        EXPECT_TRUE(dialog.m_list.GetCheck(1)) << "refused click";
        ui::ClickRow(dialog, print_page_list::kPageList, 1);
        dialog.m_changes.clear();
        ui::PressKey(VK_SPACE);
        EXPECT_TRUE(dialog.m_list.GetCheck(1)) << "refused space bar";
        EXPECT_TRUE(dialog.m_changes.empty());
        EXPECT_EQ(dialog.m_questions, (std::vector<int>{1, 1}));

        ui::ClickRowCheckBox(dialog, print_page_list::kPageList, 0);
        EXPECT_TRUE(dialog.m_list.GetCheck(0)) << "a row the owner allows";
        ui::ClickRow(dialog, print_page_list::kPageList, 2);
        ui::PressKey(VK_SPACE);
        EXPECT_TRUE(dialog.m_list.GetCheck(2));
    });
}

// A list set up before it has a window has no header to show the box in: it sets up without one.
TEST_F(CheckList, SetUpBeforeItsWindowLeavesOutTheHeaderBox) {
    CCheckListCtrl list;
    EXPECT_EQ(list.Initialize(0, nullptr), 1);
    EXPECT_EQ(list.GetHeaderImage(), 0);
}
