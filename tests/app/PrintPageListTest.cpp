// The page list of the printed full offer: its rows follow the paper schedule, and OK stores one
// selection flag a row.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SampleOffers.h"
#include "app/shell/CDlgPrintLista.h"
#include "app/shell/PrintPageListIds.h"
#include "document/ShellGlobals.h"
#include "engine/CEngedelyezes.h"
#include "output/PaperOfferPages.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/UserInput.h"

namespace {

std::vector<std::string> ScheduledPageNames() {
    CPrintPage pages;
    SchedulePaperOfferPages(g_Offer, pages);
    std::vector<std::string> names;
    for (int page = 0; page < pages.GetSize(); ++page) names.emplace_back(GetPaperPageName(pages, page));
    return names;
}

// Two sites, the first with its equipment listed, the second with 10 further buildings (two list
// pages) and its computers listed; clause page, pledgor, direct debit with a payer, an approval
// and the data-exchange information asked for.
void SetUpOfferWithEveryPage() {
    SetUpOneSiteOffer();
    SetUpPropertySite(1, 20'000);
    g_Offer.SiteCount = 2;
    CTelephely& second = g_Offer.Sites[1];
    second.SeveralBuildings = 1;
    second.BuildingCount = 10;
    second.Buildings.resize(10);
    for (int b = 0; b < 10; ++b) second.Buildings[b].Number = b + 1;
    g_Offer.Sites[0].EquipmentTable.Rows[0].SumInsured = 100;
    g_Offer.Sites[0].EquipmentInTable = 1;
    second.ComputerTable.Rows[0].Name = "laptop";
    second.ComputersInTable = 1;
    g_OfferApprovals.AddGrantedApproval(1);
    g_Offer.OfferClausePage = 1;
    g_Offer.HasLoanBeneficiary = 1;
    g_Offer.Header.PaymentMethod = 0;
    g_Offer.Mandate.PayerChoice = 1;
    g_IncludeDataExchangeInfo = 1;
}

// Opens the page list, lets the script work on it and returns what the dialog ended with.
INT_PTR RunPageList(const std::function<void(CDlgPrintLista&)>& script) {
    doubles::Dialogs().Expect(116, [&](CDialog& dialog) { script(static_cast<CDlgPrintLista&>(dialog)); });
    CDlgPrintLista list;
    const INT_PTR result = list.DoModal();
    doubles::Dialogs().Finish();
    return result;
}

std::vector<std::string> RowTexts(CListCtrl& list, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < list.GetItemCount(); ++row) texts.emplace_back(list.GetItemText(row, column));
    return texts;
}

}  // namespace

class PrintPageList : public ::testing::Test {
protected:
    void TearDown() override {
        g_IncludeDataExchangeInfo = 0;
        g_OfferApprovals.ClearApprovals();
        g_PrintPageSelection.clear();
        g_PrintPageSelectionMade = 0;
    }
};

TEST_F(PrintPageList, OneSiteOfferListsSixPagesNumberedFromOne) {
    SetUpOneSiteOffer();
    g_Offer.Header.PaymentMethod = 1;
    RunPageList([](CDlgPrintLista& dialog) {
        const std::vector<std::string> names = {"Ajánlat (1.old)", "Részletező_1 (1.old)", "Részletező_1 (2.old)",
                                                "Ajánlat (2.old)", "Ajánlat (3.old)", "Nyilatkozat"};
        EXPECT_EQ(RowTexts(dialog.m_list, 1), names);
        EXPECT_EQ(RowTexts(dialog.m_list, 0), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
        for (int row = 0; row < 6; ++row) EXPECT_FALSE(dialog.m_list.GetCheck(row)) << row;
        EXPECT_EQ(dialog.m_list.GetHeaderImage(), 1);
        ui::Click(dialog, IDCANCEL);
    });
}

// Every kind of page the printer can schedule has its row, in print order.
TEST_F(PrintPageList, EveryPageKindHasItsRowInPrintOrder) {
    SetUpOfferWithEveryPage();
    const std::vector<std::string> expected = {
        "Ajánlat (1.old)", "Részletező_1 (1.old)", "Részletező_1 (2.old)", "Részletező_2 (1.old)",
        "Részletező_2 (2.old)", "Ajánlat (2.old)", "Ajánlat (3.old)", "Záradék", "Nyilatkozat", "Zálogkötelezetti",
        "Inkasszó megbízás (Pénzintézet)", "Inkasszó megbízás (Ügyfél)", "Inkasszó megbízás (TALVOR EMBRA)",
        "Részletező_1 (ELBER lista)", "Részletező_2 (Több épület lista 1)", "Részletező_2 (Több épület lista 2)",
        "Részletező_2 (SZGÉP lista)", "Engedélykérő lap", "Tájékoztató a biztosítók közötti adatcseréről"};
    EXPECT_EQ(ScheduledPageNames(), expected);
}

// The ticks become the selection, one flag a row: a longer selection left from an earlier offer
// does not survive, and nothing is selected past the listed pages.
TEST_F(PrintPageList, OkStoresOneFlagPerRow) {
    SetUpOneSiteOffer();
    g_Offer.Header.PaymentMethod = 1;
    g_PrintPageSelection.assign(40, 1);
    EXPECT_EQ(RunPageList([](CDlgPrintLista& dialog) {
                  ui::ClickRowCheckBox(dialog, print_page_list::kPageList, 0);
                  ui::ClickRowCheckBox(dialog, print_page_list::kPageList, 3);
                  ui::Click(dialog, IDOK);
              }),
              IDOK);
    EXPECT_EQ(g_PrintPageSelection, (std::vector<int>{1, 0, 0, 1, 0, 0}));
    EXPECT_FALSE(IsPrintPageSelected(6));
    EXPECT_FALSE(IsPrintPageSelected(-1));

    RunPageList([](CDlgPrintLista& dialog) { ui::Click(dialog, IDOK); });
    EXPECT_EQ(g_PrintPageSelection, std::vector<int>(6, 0));
}

// The header box ticks and clears every row, and follows the rows' own ticks.
TEST_F(PrintPageList, HeaderBoxTicksAllRowsAndFollowsThem) {
    SetUpOneSiteOffer();
    g_Offer.Header.PaymentMethod = 1;
    RunPageList([](CDlgPrintLista& dialog) {
        CCheckListCtrl& list = dialog.m_list;
        auto clickHeader = [&] {
            CHeaderCtrl* header = list.GetHeaderCtrl();
            ASSERT_NE(header, nullptr);
            NMHEADER click{};
            click.hdr.hwndFrom = header->GetSafeHwnd();
            click.hdr.code = HDN_ITEMCLICK;
            click.iItem = 0;
            list.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
        };
        clickHeader();
        EXPECT_EQ(list.GetHeaderImage(), 2);
        EXPECT_TRUE(ui::SaveScreenshot(dialog, CORVA_TEST_OUTPUT_DIR "/dialog_116_page_list.png"));
        for (int row = 0; row < list.GetItemCount(); ++row) EXPECT_TRUE(list.GetCheck(row)) << row;
        ui::ClickRowCheckBox(dialog, print_page_list::kPageList, 2);
        EXPECT_EQ(list.GetHeaderImage(), 1);
        ui::ClickRowCheckBox(dialog, print_page_list::kPageList, 2);
        EXPECT_EQ(list.GetHeaderImage(), 2);
        clickHeader();
        for (int row = 0; row < list.GetItemCount(); ++row) EXPECT_FALSE(list.GetCheck(row)) << row;
        ui::Click(dialog, IDOK);
    });
    EXPECT_EQ(g_PrintPageSelection, std::vector<int>(6, 0));
}
