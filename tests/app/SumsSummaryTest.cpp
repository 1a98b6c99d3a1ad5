// The sums-insured summary and the missing-data list: the summary's rows, the PML input, and the
// print gate run as a person meets it, from the list to the print dialog or to a stop.
#include <gtest/gtest.h>

#include <filesystem>

#include "SampleOffers.h"
#include "ShellFixture.h"
#include "app/controls/CZQScriptEdit.h"
#include "app/dialogs/CDlgSzumma.h"
#include "app/shell/CPrintLabel.h"
#include "app/shell/PrintGate.h"
#include "document/MoneyText.h"
#include "document/ShellGlobals.h"
#include "platform/core/CommandLine.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/UserInput.h"
#include "platform/testing/ScriptedFileDialogs.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "platform/testing/TestServices.h"

namespace {

CString Text(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->GetWindowText(); }

class SumsSummary : public ::testing::Test {
protected:
    void SetUp() override {
        CommandLine::Set("corvalinde", "");
        SetUpOneSiteOffer();
    }
    void TearDown() override {
        doubles::Dialogs().Finish();
        doubles::MessageBoxes().Finish();
    }
    CPrintLabel host;
};

// One site with nothing insured: every amount cell reads "0", the empty cells one blank, each
// right-aligned in 11 characters.
TEST_F(SumsSummary, ASiteWithoutSumsShowsZerosAndBlanks) {
    g_Offer.ResetAll();
    g_Offer.PartyName = "Alfa Bt.";
    const CString text = BuildSumsSummaryText(g_Offer);
    const CString zero = "          0";
    const CString blank = "           ";
    EXPECT_EQ(text.Find("Szerződő neve: Alfa Bt.\n\nA részletezők biztosítási összegeinek összegzése (eFt)\n"), 0);
    EXPECT_NE(text.Find("\n\t      Saját\t     Idegen\t   Előgond.\t   Összesen"), -1) << "11 characters, not bytes";
    EXPECT_NE(text.Find("\nKészletek, áruk:\t" + zero + "\t" + zero + "\t" + blank + "\t" + zero), -1);
    EXPECT_NE(text.Find("\nPénz- és értékkészlet(első kock.):\t" + zero + "\t" + blank + "\t" + blank + "\t" + zero), -1);
    EXPECT_NE(text.Find("\n\nPML(100%):\t" + zero), -1);
}

// 30 000 + 4 000 + 2 500 eFt own sums of the one-site sample, with no value provision.
TEST_F(SumsSummary, TheSummaryAddsTheSitesSums) {
    const CString text = BuildSumsSummaryText(g_Offer);
    EXPECT_NE(text.Find("\nÉpületek, építmények:\t     30.000\t          0\t          0\t     30.000"), -1) << text.GetString();
    EXPECT_NE(text.Find("\nÖsszesen:\t     36.500\t          0\t           \t     36.500"), -1) << text.GetString();
}

TEST_F(SumsSummary, APmlPercentOutsideItsRangeLeavesTheOffersPercent) {
    g_Offer.PmlPercent = 40;
    doubles::Dialogs().Expect(142, [](CDialog& dialog) {
        EXPECT_EQ(Text(dialog, 1246), "40");
        EXPECT_EQ(Text(dialog, 1248), FormatAmountCached(g_Offer.GetPmlAtPercent(40)));
        dialog.SetDlgItemText(1246, "");
        ui::Type(dialog, 1246, "150");
        doubles::MessageBoxes().Expect(IDOK, "Enter an integer between 0 and 100.");
        ui::Click(dialog, IDCANCEL);
    });
    ShowSumsSummary(host);
    EXPECT_EQ(g_Offer.PmlPercent, 40);
    doubles::Dialogs().Expect(142, [](CDialog& dialog) {
        EXPECT_TRUE(ui::SaveScreenshot(dialog, CORVA_TEST_OUTPUT_DIR "/dialog_142_sums_summary.png"));
        dialog.SetDlgItemText(1246, "");
        ui::Type(dialog, 1246, "0");
        ui::Click(dialog, IDCANCEL);
    });
    ShowSumsSummary(host);
    EXPECT_EQ(g_Offer.PmlPercent, 0);
}

TEST_F(SumsSummary, TheMissingDataListGivesItsBreaksBackWhenTheUserGoesOn) {
    CString list;
    for (int line = 1; line <= 12; ++line) list.AppendFormat("%d. adat\n", line);
    CDlgSzumma dialog(&host, CDlgSzumma::MissingData);
    dialog.SetMissingData(FoldMissingDataText("Alfa Bt.", "532900123", list));
    doubles::Dialogs().Expect(142, [](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Hiányzó adatok");
        EXPECT_EQ(Text(d, IDOK), "Tovább a nyomtatási oldalra...");
        EXPECT_EQ(Text(d, 1157), "Adathiány-lista nyomtatása...");
        EXPECT_FALSE(d.GetDlgItem(1246)->IsWindowVisible());
        CRect print, goOn;
        d.GetDlgItem(1157)->GetWindowRect(&print);
        d.GetDlgItem(IDOK)->GetWindowRect(&goOn);
        EXPECT_LT(print.right, goOn.left) << "the widened buttons stay apart";
        EXPECT_NE(Text(d, 530).Find("1. adat 2. adat"), -1) << "folded breaks show as blanks";
        EXPECT_TRUE(ui::SaveScreenshot(d, CORVA_TEST_OUTPUT_DIR "/dialog_142_missing_data.png"));
        ui::Click(d, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(g_Offer.MissingDataText, list) << "all twelve breaks back, the header gone";
}

// The one-site sample's off-tariff equipment needs an approval nobody granted.
TEST_F(SumsSummary, ThePrintButtonStopsAtTheFirstFailingCheck) {
    doubles::Dialogs().Expect(142, [](CDialog& d) { ui::Click(d, IDOK); });
    doubles::MessageBoxes().Expect(IDOK, "Van olyan korlátozó feltétel, amely nem került feloldásra (lásd ZIZ), "
                                         "engedélyeztesse szakreferensével.");
    RunPrintGate(host);
    EXPECT_EQ(doubles::Dialogs().Shown(), std::vector<UINT>{142}) << "no print dialog";
}

TEST_F(SumsSummary, ClosingTheListEndsThePrintQuietly) {
    doubles::Dialogs().Expect(142, [](CDialog& d) { ui::Click(d, IDCANCEL); });
    RunPrintGate(host);
    EXPECT_TRUE(doubles::MessageBoxes().Shown().empty());
}

// ---- The colouring rich edit ----

// The control on the summary dialog's rich edit, with the summary's settings, read back piece by
// piece.
class Colouring : public ::testing::Test {
protected:
    void Run(const char* text, const std::function<void(CZQScriptEdit&)>& check) {
        CDlgSzumma dialog(nullptr, CDlgSzumma::SumsSummary);
        dialog.m_Text = text;
        doubles::Dialogs().Expect(142, [&](CDialog& d) {
            CZQScriptEdit& edit = *static_cast<CZQScriptEdit*>(d.GetDlgItem(530));
            check(edit);
            ui::Click(d, IDCANCEL);
        });
        dialog.DoModal();
        doubles::Dialogs().Finish();
    }
    static COLORREF ColourAt(CZQScriptEdit& edit, int start, int end) {
        edit.SetSel(start, end);
        CHARFORMAT format{};
        format.cbSize = sizeof format;
        const DWORD consistent = edit.GetSelectionCharFormat(format);
        return (consistent & CFM_COLOR) ? format.crTextColor : RGB(1, 2, 3);
    }
};

constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

TEST_F(Colouring, CommentsStringsAndNumbers) {
    // "a 'megjegyzés\n\"nyitott\nrem 12.5x"
    Run("a 'megjegyzés\n\"nyitott\nrem 12.5x", [](CZQScriptEdit& edit) {
        EXPECT_EQ(ColourAt(edit, 0, 2), kBlack);
        EXPECT_EQ(ColourAt(edit, 2, 13), kGreen) << "from the apostrophe to the end of the line";
        EXPECT_EQ(ColourAt(edit, 14, 22), kMagenta) << "an unclosed quote runs to the end of its line";
        EXPECT_EQ(ColourAt(edit, 23, 27), kBlack) << "rem is plain with empty word lists";
        EXPECT_EQ(ColourAt(edit, 27, 31), kMagenta) << "12.5 is one number";
        EXPECT_EQ(ColourAt(edit, 31, 32), kBlack) << "a letter behind a number is plain";
    });
}

TEST(ScriptScan, WordsOfTheListsAndTheCommentKeyword) {
    CZQScriptEdit edit;
    edit.SetCaseSensitive(0);
    edit.SetCommentChar(U'\'');
    edit.SetCommentKeyword("rem");
    edit.AddConstants("Igaz Hamis rem");
    edit.AddKeywords("Ha Akkor");
    EXPECT_EQ(edit.IsConstant("igaz"), 0);
    EXPECT_EQ(edit.IsKeyword("AKKOR"), 3);
    EXPECT_EQ(edit.IsKeyword("Ak"), -1);
    const auto tokens = edit.Scan(U"ha igaz rem x\nhamis ő9");
    ASSERT_EQ(tokens.size(), 4u);
    EXPECT_EQ(tokens[0].kind, ScriptToken::Keyword);
    EXPECT_EQ(tokens[1].kind, ScriptToken::Constant);
    EXPECT_EQ(tokens[2].kind, ScriptToken::Comment) << "the listed comment keyword starts a comment";
    EXPECT_EQ(tokens[2].start, 8);
    EXPECT_EQ(tokens[2].end, 13);
    EXPECT_EQ(tokens[3].kind, ScriptToken::Constant);
}


// The main window's "BÖ" and "&Nyomtatás..." buttons open the dialog in its two modes.
class MainWindowSummary : public shell_test::ShellTest {};

TEST_F(MainWindowSummary, TheSummaryAndThePrintButtonsOpenTheirDialogs) {
    RunMainWindow([](CDialog& window) {
        SetUpOneSiteOffer();
        doubles::Dialogs().Expect(142, [](CDialog& summary) {
            EXPECT_EQ(summary.GetWindowText(), "Biztosítási összegek összegzése");
            EXPECT_EQ(Text(summary, 530).Find("Szerződő neve: Minta Kereskedelmi Kft."), 0);
            ui::Click(summary, IDCANCEL);
        });
        ui::Click(window, 1101);
        doubles::Dialogs().Expect(142, [](CDialog& missing) {
            EXPECT_EQ(missing.GetWindowText(), "Hiányzó adatok");
            ui::Click(missing, IDCANCEL);
        });
        ui::Click(window, 1000);
        window.EndDialog(IDCANCEL);
    });
}

}  // namespace
