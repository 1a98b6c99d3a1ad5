// The sums-insured summary and the missing-data list: the summary's rows, the PML input, and the
// print gate run as a person meets it, from the list to the print dialog or to a stop.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "FormTestSupport.h"
#include "PrintableOffer.h"
#include "SampleOffers.h"
#include "ShellFixture.h"
#include "app/controls/CZQScriptEdit.h"
#include "app/dialogs/ApprovalSheetIds.h"
#include "app/dialogs/CDlgSzumma.h"
#include "app/dialogs/SumsSummaryIds.h"
#include "app/shell/CPrintLabel.h"
#include "app/shell/MainWindowIds.h"
#include "app/shell/PageTransfer.h"
#include "app/shell/PrintGate.h"
#include "document/MoneyText.h"
#include "document/ShellGlobals.h"
#include "platform/core/CommandLine.h"
#include "output/COfferFormSource.h"
#include "output/RenderTemplateGdi.h"
#include "platform/canvas/CDC.h"
#include "platform/canvas/RecordingDevice.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/ScriptedPrintDialogs.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/UserInput.h"
#include "platform/testing/ScriptedFileDialogs.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "platform/testing/TestServices.h"

using namespace sums_summary;

namespace {

CString Text(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->GetWindowText(); }

// Where a tab-parted field of a line of the summary is drawn, its blanks left out: left and right
// edge in the view's pixels; none for a field of blanks.
struct Drawn {
    QString text;
    qreal left = 0, right = 0;
};

std::vector<std::optional<Drawn>> FieldsOf(const QTextBlock& block) {
    std::vector<std::optional<Drawn>> fields;
    const QTextLayout* layout = block.layout();
    int start = 0;
    for (const QString& field : block.text().split(u'\t')) {
        int first = 0;
        while (first < field.size() && field[first] == u' ') ++first;
        if (first == field.size()) {
            fields.emplace_back();
        } else {
            const QTextLine line = layout->lineForTextPosition(start + first);
            const int end = start + static_cast<int>(field.size());
            fields.push_back(Drawn{field.trimmed(), line.cursorToX(start + first), line.cursorToX(end)});
        }
        start += static_cast<int>(field.size()) + 1;
    }
    return fields;
}

// Each line of the summary stands on one line of the view, whole within it; every figure ends
// where its column's heading ends and begins right of what stands before it.
void ExpectFiguresInTheirColumns(QTextEdit& edit) {
    std::vector<std::optional<Drawn>> headings;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        if (!block.text().contains(u'\t')) continue;
        SCOPED_TRACE(block.text().toStdString());
        EXPECT_EQ(block.layout()->lineCount(), 1) << "one line";
        const auto fields = FieldsOf(block);
        ASSERT_EQ(fields.size(), 5u);
        if (headings.empty()) {
            headings = fields;
            for (std::size_t column = 1; column < 5; ++column) ASSERT_TRUE(headings[column].has_value());
            EXPECT_LE(headings[4]->right, edit.viewport()->width()) << "the last column within the view";
            continue;
        }
        qreal before = fields[0] ? fields[0]->right : 0;
        for (std::size_t column = 1; column < 5; ++column) {
            if (!fields[column]) continue;
            SCOPED_TRACE(fields[column]->text.toStdString());
            EXPECT_NEAR(fields[column]->right, headings[column]->right, 0.5) << "right-aligned under its heading";
            EXPECT_GT(fields[column]->left, before) << "clear of what stands before it";
            if (column > 1) {
                EXPECT_GT(fields[column]->left, headings[column - 1]->right) << "clear of the column before";
            }
            before = fields[column]->right;
        }
    }
    EXPECT_FALSE(headings.empty());
}

// Every text drawn on the paper page stands clear of the others on its line.
void ExpectRunsApart(const RecordingDevice& device) {
    std::map<LONG, std::vector<std::pair<LONG, LONG>>> lines;  // by the top: the runs' left and right edges
    for (const CanvasRecord& r : device.Texts()) {
        const LONG width = RecordingDevice::CharWidth(r.font.pixelHeight) * r.run.text.GetLength();
        lines[r.run.origin.y].emplace_back(r.run.origin.x, r.run.origin.x + width);
        if (r.run.clipped) {
            EXPECT_GE(r.run.origin.x, r.run.clip.left) << r.run.text.Utf8();
            EXPECT_LE(r.run.origin.x + width, r.run.clip.right) << r.run.text.Utf8();
        }
    }
    int figures = 0;
    for (auto& [top, runs] : lines) {
        std::ranges::sort(runs);
        for (std::size_t i = 1; i < runs.size(); ++i) EXPECT_LT(runs[i - 1].second, runs[i].first) << "at " << top;
    }
    for (const CanvasRecord& r : device.Texts()) figures += r.run.text.Find("999.9") >= 0 ? 1 : 0;
    EXPECT_GT(figures, 0) << "the figures are on the page";
}

class SumsSummary : public ::testing::Test {
protected:
    void SetUp() override {
        CommandLine::Set("corvalinde", "");
        SetUpOneSiteOffer();
    }
    void TearDown() override {
        doubles::Dialogs().Finish();
        doubles::MessageBoxes().Finish();
        doubles::FileDialogs().Finish();
    }
    CPrintLabel host;
};

// A value right-aligned in a column of that many characters.
CString Padded(int width, const char* value) {
    const CString text(value);
    return CString(U' ', width - text.GetLength()) + text;
}

// The widths of "Saját", "Idegen", "Előgond." and "Összesen": each the widest figure the column
// can show.
CString Row(const char* name, const char* own, const char* foreign, const char* provision, const char* total) {
    return CString(name) + "\t" + Padded(17, own) + "\t" + Padded(14, foreign) + "\t" + Padded(14, provision) + "\t" +
           Padded(15, total);
}

// One site with nothing insured: every amount cell reads "0", the empty cells blanks, each
// right-aligned in its column.
TEST_F(SumsSummary, ASiteWithoutSumsShowsZerosAndBlanks) {
    g_Offer.ResetAll();
    g_Offer.PartyName = "Alfa Bt.";
    const CString text = BuildSumsSummaryText(g_Offer);
    EXPECT_EQ(text.Find("Szerződő neve: Alfa Bt.\n\nA részletezők biztosítási összegeinek összegzése (eFt)\n"), 0);
    EXPECT_NE(text.Find(Row("\n", "Saját", "Idegen", "Előgond.", "Összesen")), -1) << "characters, not bytes";
    EXPECT_NE(text.Find(Row("\nKészletek, áruk:", "0", "0", " ", "0")), -1) << text.GetString();
    EXPECT_NE(text.Find(Row("\nPénz- és értékkészlet(első kock.):", "0", " ", " ", "0")), -1);
    EXPECT_NE(text.Find(Row("\n\nPML(100%):", "0", " ", " ", " ")), -1);
}

// 30 000 + 4 000 + 2 500 eFt own sums of the one-site sample, with no value provision.
TEST_F(SumsSummary, TheSummaryAddsTheSitesSums) {
    const CString text = BuildSumsSummaryText(g_Offer);
    EXPECT_NE(text.Find(Row("\nÉpületek, építmények:", "30.000", "0", "0", "30.000")), -1) << text.GetString();
    EXPECT_NE(text.Find(Row("\nÖsszesen:", "36.500", "0", " ", "36.500")), -1) << text.GetString();
}

// Fifteen sites with every sum at 999 999 999 eFt and a value provision of a fifth: each figure
// of the summary stands whole in its column, right-aligned under its heading, clear of the column
// before it, on the screen and on paper.
TEST_F(SumsSummary, FifteenSitesWithTheLargestSumsStandInTheirColumns) {
    constexpr int kLargest = 999'999'999;
    for (int index = 0; index < 15; ++index) {
        SetUpPropertySite(index, kLargest);
        CTelephely& site = g_Offer.Sites[static_cast<std::size_t>(index)];
        for (int* sum : {&site.BuildingForeign, &site.MachineryOwn, &site.MachineryForeign, &site.StockOwn,
                         &site.StockForeign, &site.CashSum, &site.AdditionalCosts})
            *sum = kLargest;
        site.BuildingProvision = site.MachineryProvision = 4;  // 20 %
        for (std::size_t row = 0; row < 4; ++row) {
            site.EquipmentCategory[row] = 1;
            site.EquipmentSum[row] = kLargest;
        }
        site.ComputerSum = {kLargest, kLargest, kLargest};
    }
    g_Offer.SiteCount = 15;
    g_Offer.Header.InterruptionBasis = kLargest;
    g_Offer.Header.InterruptionPeriodChoice = 0;  // twelve months: the whole basis
    const CString text = BuildSumsSummaryText(g_Offer);
    // By hand: 15 x 999 999 999 = 14 999 999 985; a fifth of own and foreign, 399 999 999.6,
    // rounds to 400 000 000 a site; a building's sum with it is 2 399 999 998, 35 999 999 970 for
    // fifteen.
    EXPECT_NE(text.Find(Row("\nÉpületek, építmények:", "14.999.999.985", "14.999.999.985", "6.000.000.000",
                            "35.999.999.970")), -1) << text.GetString();

    doubles::Dialogs().Expect(142, [](CDialog& dialog) {
        EXPECT_TRUE(ui::SaveScreenshot(dialog, CORVA_TEST_OUTPUT_DIR "/dialog_142_largest_sums.png"));
        ExpectFiguresInTheirColumns(*WidgetOf<QTextEdit>(dialog.GetDlgItem(kText)));
        ui::Click(dialog, IDCANCEL);
    });
    ShowSumsSummary(host);

    RecordingDevice device{800, 1200, 100, 100};
    CDC dc{device};
    CPage page{0, 0, 800, 1200, &dc, MM_TEXT, "Times New Roman", 1000, 1000};
    COfferFormSource source;
    RenderTemplateGdi(page, source, PaperPageRequest{115});
    ExpectRunsApart(device);
}

// With 10 000 eFt of interruption basis at half of it, 5 000 eFt of interruption limit: the PML
// runs from that limit alone at 0 % to the largest site, 38 000 eFt, plus the limit at 100 %.
TEST_F(SumsSummary, PmlValueFromTheInterruptionLimitToTheLargestExposure) {
    g_Offer.Header.InterruptionBasis = 10'000;
    g_Offer.Header.InterruptionPeriodChoice = 2;
    const CString text = BuildSumsSummaryText(g_Offer);
    EXPECT_NE(text.Find(Row("\nÜzemszünet kártérítési limit:", "5.000", " ", " ", " ")), -1) << text.GetString();
    EXPECT_NE(text.Find(Row("\n\nAjánlat összesen:", "43.000", " ", " ", " ")), -1);
    EXPECT_NE(text.Find(Row("\n\nPML(100%):", "43.000", " ", " ", " ")), -1);
    const std::pair<int, const char*> cases[] = {{0, "5.000"}, {40, "20.200"}, {100, "43.000"}};
    for (const auto& [percent, shown] : cases) {
        g_Offer.PmlPercent = percent;
        doubles::Dialogs().Expect(142, [shown](CDialog& dialog) {
            EXPECT_EQ(Text(dialog, kPmlValue), shown);
            ui::Click(dialog, IDCANCEL);
        });
        ShowSumsSummary(host);
        EXPECT_EQ(g_Offer.PmlPercent, percent);
    }
}

TEST_F(SumsSummary, APmlPercentOutsideItsRangeLeavesTheOffersPercent) {
    g_Offer.PmlPercent = 40;
    doubles::Dialogs().Expect(142, [](CDialog& dialog) {
        EXPECT_EQ(Text(dialog, kPmlPercent), "40");
        EXPECT_EQ(Text(dialog, kPmlValue), FormatAmountCached(g_Offer.GetPmlAtPercent(40)));
        dialog.SetDlgItemText(kPmlPercent, "");
        ui::Type(dialog, kPmlPercent, "150");
        doubles::MessageBoxes().Expect(IDOK, "Adjon meg egy egész számot 0 és 100 között.");
        ui::Click(dialog, IDCANCEL);
    });
    ShowSumsSummary(host);
    EXPECT_EQ(g_Offer.PmlPercent, 40);
    doubles::Dialogs().Expect(142, [](CDialog& dialog) {
        EXPECT_TRUE(ui::SaveScreenshot(dialog, CORVA_TEST_OUTPUT_DIR "/dialog_142_sums_summary.png"));
        dialog.SetDlgItemText(kPmlPercent, "");
        ui::Type(dialog, kPmlPercent, "0");
        ui::Click(dialog, IDCANCEL);
    });
    ShowSumsSummary(host);
    EXPECT_EQ(g_Offer.PmlPercent, 0);
}

// A percent written with a decimal comma or point is no whole number: closing and printing refuse
// it with the framework's message and leave the offer's percent, never taking 55 for "5,5".
TEST_F(SumsSummary, APmlPercentWithDecimalsIsRefusedNotJoined) {
    for (const char* typed : {"5,5", "5.5"}) {
        SCOPED_TRACE(typed);
        g_Offer.PmlPercent = 40;
        const CString shownBefore = FormatAmountCached(g_Offer.GetPmlAtPercent(40));
        doubles::Dialogs().Expect(142, [&](CDialog& dialog) {
            dialog.SetDlgItemText(kPmlPercent, "");
            ui::Type(dialog, kPmlPercent, typed);
            EXPECT_EQ(Text(dialog, kPmlPercent), typed) << "the separator stays where it was typed";
            doubles::MessageBoxes().ExpectExactly(IDOK, "Adjon meg egy egész számot.");
            ui::Click(dialog, kPrintButton);
            doubles::MessageBoxes().Finish();
            EXPECT_EQ(Text(dialog, kPmlValue), shownBefore);
            doubles::MessageBoxes().ExpectExactly(IDOK, "Adjon meg egy egész számot.");
            ui::Click(dialog, IDCANCEL);
        });
        ShowSumsSummary(host);
        EXPECT_EQ(g_Offer.PmlPercent, 40);
    }
}

TEST_F(SumsSummary, TheMissingDataListGivesItsBreaksBackWhenTheUserGoesOn) {
    CString list;
    for (int line = 1; line <= 12; ++line) list.AppendFormat("%d. adat\n", line);
    CDlgSzumma dialog(&host, CDlgSzumma::MissingData);
    dialog.SetMissingData(FoldMissingDataText("Alfa Bt.", "532900123", list));
    doubles::Dialogs().Expect(142, [](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Hiányzó adatok");
        EXPECT_EQ(Text(d, IDOK), "Tovább a nyomtatási oldalra...");
        EXPECT_EQ(Text(d, kPrintButton), "Adathiány-lista nyomtatása...");
        EXPECT_FALSE(d.GetDlgItem(kPmlPercent)->IsWindowVisible());
        CRect print, goOn;
        d.GetDlgItem(kPrintButton)->GetWindowRect(&print);
        d.GetDlgItem(IDOK)->GetWindowRect(&goOn);
        EXPECT_LT(print.right, goOn.left) << "the widened buttons stay apart";
        EXPECT_NE(Text(d, kText).Find("1. adat 2. adat"), -1) << "folded breaks show as blanks";
        EXPECT_TRUE(ui::SaveScreenshot(d, CORVA_TEST_OUTPUT_DIR "/dialog_142_missing_data.png"));
        ui::Click(d, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(g_Offer.MissingDataText, list) << "all twelve breaks back, the header gone";
}

// Twelve lines as the report writes them, each behind its line break and with a word of its own,
// so that no line is part of another.
CString TwelveLines() {
    const char* const words[] = {"alma", "barack", "citrom", "dinnye", "eper", "füge",
                                 "gesztenye", "hárs", "ibolya", "jácint", "kökény", "levendula"};
    CString list;
    for (const char* word : words) list.AppendFormat("\nhiányzik: %s", word);
    return list;
}

// Printing the list gives it back with every folded break: the stored list, the offer's list and
// the PDF file each hold the twelve lines, every one exactly once, while the dialog still shows
// them folded.
TEST_F(SumsSummary, TheMissingDataListPrintsWithEveryBreakBack) {
    const CString list = TwelveLines();
    const std::filesystem::path pdf = std::filesystem::path(CORVA_TEST_OUTPUT_DIR) / "SumsSummary_missing_data.pdf";
    std::filesystem::remove(pdf);
    doubles::FileDialogs().ExpectPath(CString(pdf.string().c_str()));
    CDlgSzumma dialog(&host, CDlgSzumma::MissingData);
    dialog.SetMissingData(FoldMissingDataText("Alfa Bt.", "532900123", list));
    doubles::Dialogs().Expect(142, [&](CDialog& d) {
        ui::Click(d, kPrintButton);
        EXPECT_EQ(g_Offer.MissingDataText, list);
        EXPECT_NE(Text(d, kText).Find("hiányzik: alma hiányzik: barack"), -1) << "still folded on the screen";
        ui::Click(d, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_StoredList, list);
    ASSERT_EQ(doubles::FileDialogs().Requests().size(), 1u);
    EXPECT_EQ(doubles::FileDialogs().Requests()[0].fileName.Right(15), " hianylista.pdf");
    EXPECT_EQ(doubles::FileDialogs().Requests()[0].filter, "Hiánylista PDF (*.pdf)|*.pdf|");
    EXPECT_EQ(host.PrintMode, PrintMode::MissingDataList);

    std::istringstream text(PdfText(pdf.string()));
    std::map<std::string, int> seen;
    for (std::string line; std::getline(text, line);) {
        const auto first = line.find_first_not_of(" \f");
        if (first != std::string::npos) ++seen[line.substr(first, line.find_last_not_of(' ') - first + 1)];
    }
    std::istringstream lines(list.Utf8());
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;   // the list starts with its line break
        EXPECT_EQ(seen[line], 1) << line;
        ++count;
    }
    EXPECT_EQ(count, 12);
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
            CZQScriptEdit& edit = *static_cast<CZQScriptEdit*>(d.GetDlgItem(kText));
            check(edit);
            ui::Click(d, IDCANCEL);
        });
        dialog.DoModal();
        doubles::Dialogs().Finish();
    }
    // The look of every character but the line breaks, a letter each: p plain, g green, m
    // magenta, b blue, k bold black.
    static std::string Looks(CZQScriptEdit& edit) {
        CString text;
        edit.GetTextRange(0, edit.GetTextLength(), text);
        std::string looks;
        for (int position = 0; position < text.GetLength(); ++position) {
            if (text.GetAt(position) == U'\r') continue;
            edit.SetSel(position, position + 1);
            CHARFORMAT format{};
            edit.GetSelectionCharFormat(format);
            const bool bold = (format.dwEffects & CFE_BOLD) != 0;
            const COLORREF colour = format.crTextColor;
            looks += colour == RGB(0, 128, 0) && !bold     ? 'g'
                     : colour == RGB(255, 0, 255) && !bold ? 'm'
                     : colour == RGB(0, 0, 255) && !bold   ? 'b'
                     : colour == RGB(0, 0, 0)              ? (bold ? 'k' : 'p')
                                                           : '?';
        }
        return looks;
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

// Cutting the closing quote of the first line leaves its string open to the line's end; pasting
// it into the open string of the second line closes that one. Both lines are coloured again.
TEST_F(Colouring, PasteAfterCutColoursBothPlaces) {
    Run("\"ab\" cd\n\"ef gh", [](CZQScriptEdit& edit) {
        edit.SetReadOnly(FALSE);
        ASSERT_EQ(ColourAt(edit, 4, 7), kBlack);
        ASSERT_EQ(ColourAt(edit, 8, 14), kMagenta);
        edit.SetSel(3, 4);
        edit.SendMessage(WM_CUT);
        edit.SetSel(10, 10);   // behind "ef" of the second line, one character earlier now
        edit.SendMessage(WM_PASTE);
        CString text;
        edit.GetTextRange(0, edit.GetTextLength(), text);
        ASSERT_EQ(text, "\"ab cd\r\"ef\" gh");
        EXPECT_EQ(ColourAt(edit, 0, 6), kMagenta) << "the place of the cut: an open string to the line's end";
        EXPECT_EQ(ColourAt(edit, 7, 11), kMagenta) << "the pasted quote closes the string";
        EXPECT_EQ(ColourAt(edit, 11, 14), kBlack) << "and the rest of its line is plain again";
    });
}

// A text of several hundred lines, coloured at once when it is shown: every character of every
// line has its own look, the lines read in one piece and those further down alike.
TEST_F(Colouring, EveryCharacterOfALongTextTakesItsLook) {
    struct Line {
        const char* text;
        std::string looks;
    };
    const Line lines[] = {
        {"a 'megjegyzés 12", "pp" + std::string(14, 'g')},
        {"\"idézet\" 12.5x rem", "mmmmmmmm" "p" "mmmm" "p" "pppp"},
        {"9 \"nyitott", "mp" + std::string(8, 'm')},
    };
    CString text;
    std::string expected;
    for (int line = 0; line < 600; ++line) {
        if (line > 0) text += "\n";
        text += lines[line % 3].text;
        expected += lines[line % 3].looks;
    }
    Run(text.Utf8().c_str(), [&](CZQScriptEdit& edit) { EXPECT_EQ(Looks(edit), expected); });
}

// With word lists, each word of a list takes its list's spelling and look, a constant blue and
// a keyword bold, and the comment keyword starts a comment.
TEST_F(Colouring, WordsOfTheListsTakeTheirSpellingAndLook) {
    Run("", [](CZQScriptEdit& edit) {
        edit.AddConstants("Igaz Hamis rem");
        edit.AddKeywords("Ha Akkor");
        edit.SetWindowText("ha IGAZ akkor x\nHAMIS 3 REM 5");
        CString text;
        edit.GetTextRange(0, edit.GetTextLength(), text);
        EXPECT_EQ(text, "Ha Igaz Akkor x\rHamis 3 REM 5");
        EXPECT_EQ(Looks(edit), "kk" "p" "bbbb" "p" "kkkkk" "p" "p" "bbbbb" "p" "m" "p" "ggggg");
    });
}

// Deleting the blank between a word and a number makes one word of them: the digits that were
// a number turn plain, though the word's first letter was plain already.
TEST_F(Colouring, ANumberJoinedToAWordTurnsPlain) {
    Run("x 12", [](CZQScriptEdit& edit) {
        edit.SetReadOnly(FALSE);
        ASSERT_EQ(Looks(edit), "ppmm");
        ui::Focus(*edit.GetParent(), kText);
        edit.SetSel(1, 1);
        ui::PressKey(VK_DELETE);
        EXPECT_EQ(edit.GetWindowText(), "x12");
        EXPECT_EQ(Looks(edit), "ppp");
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


// The main window's "BÖ" and "&Nyomtatás..." buttons over the offer its pages hold: the offer is
// shown in the pages as a loaded one is, and each button takes it back from them first.
class MainWindowPrinting : public shell_test::ShellTest {
protected:
    static void ShowInPages(CDialog& window) {
        CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
        for (int index = 0; index < tabs.GetPageCount(); ++index) CopyDocumentToPage(tabs, index, true);
    }
    void TearDown() override {
        doubles::Dialogs().Finish();
        doubles::MessageBoxes().Finish();
        ShellTest::TearDown();
    }
};

TEST_F(MainWindowPrinting, TheSummaryShowsTheOfferThePagesHold) {
    RunMainWindow([](CDialog& window) {
        SetUpOneSiteOffer();
        ShowInPages(window);
        g_Offer.MissingDataText = "a previous list";
        // Only a full transfer brings the site clause flags up to date: no site is a pharmacy.
        g_Offer.SmeClauseFlags.Flags[12] = 1;
        doubles::Dialogs().Expect(142, [](CDialog& summary) {
            EXPECT_EQ(g_Offer.SmeClauseFlags.Flags[12], 0) << "the pages were copied in full";
            EXPECT_EQ(summary.GetWindowText(), "Biztosítási összegek összegzése");
            EXPECT_EQ(Text(summary, kText).Find("Szerződő neve: Minta Kereskedelmi Kft."), 0);
            EXPECT_NE(Text(summary, kText).Find("Épületek, építmények:\t" + Padded(17, "30.000")), -1);
            EXPECT_EQ(g_Offer.MissingDataText, "") << "opening the summary empties the missing-data text";
            ui::Click(summary, IDCANCEL);
        });
        ui::Click(window, main_window::kSumsSummaryButton);
        window.EndDialog(IDCANCEL);
    });
}

// A person presses "&Nyomtatás...", goes on from the missing-data list, reads the reminder of the
// uninsured cash and reaches the print dialog.
TEST_F(MainWindowPrinting, ThePrintButtonReachesThePrintDialog) {
    RunMainWindow([](CDialog& window) {
        SetUpPrintableOffer();
        ShowInPages(window);
        g_Offer.SmeClauseFlags.Flags[12] = 1;
        doubles::Dialogs().Expect(142, [](CDialog& missing) {
            EXPECT_EQ(g_Offer.SmeClauseFlags.Flags[12], 0) << "the pages were copied in full";
            EXPECT_EQ(missing.GetWindowText(), "Hiányzó adatok");
            EXPECT_NE(Text(missing, kText).Find("Szerződő neve: Minta Kereskedelmi Kft."), -1);
            EXPECT_NE(Text(missing, kText).Find("Ajánlatszám: 532900123"), -1) << Text(missing, kText).GetString();
            ui::Click(missing, IDOK);
        });
        doubles::MessageBoxes().ExpectExactly(IDOK, "Az alábbi vagyontárgyakra nem adott meg biztosítási összeget:\n"
                                                    "\nkészpénz a(z) 1. részletezőn;");
        doubles::Dialogs().Expect(522, [](CDialog& print) { ui::Click(print, IDCANCEL); });
        const std::size_t before = doubles::Dialogs().Shown().size();
        ui::Click(window, main_window::kPrintButton);
        EXPECT_EQ(std::vector<UINT>(doubles::Dialogs().Shown().begin() + before, doubles::Dialogs().Shown().end()),
                  (std::vector<UINT>{142, 522}));
        EXPECT_EQ(g_Offer.OfferReference, "5329001233");
        window.EndDialog(IDCANCEL);
    });
}

// The same offer without its intermediary stops at that check's message: no print dialog.
TEST_F(MainWindowPrinting, ThePrintButtonStopsAtTheFirstFailingCheck) {
    RunMainWindow([](CDialog& window) {
        SetUpPrintableOffer();
        g_Offer.BrokerName = "";
        ShowInPages(window);
        doubles::Dialogs().Expect(142, [](CDialog& missing) { ui::Click(missing, IDOK); });
        doubles::MessageBoxes().ExpectExactly(
            IDOK, "A nyomtatáshoz a szerződő és a biztosításközvetítő nevének megadása kötelező (lásd Fedlap)!");
        const std::size_t before = doubles::Dialogs().Shown().size();
        ui::Click(window, main_window::kPrintButton);
        EXPECT_EQ(std::vector<UINT>(doubles::Dialogs().Shown().begin() + before, doubles::Dialogs().Shown().end()),
                  std::vector<UINT>{142}) << "no print dialog";
        ASSERT_FALSE(doubles::MessageBoxes().Shown().empty());
        EXPECT_EQ(doubles::MessageBoxes().Shown().back().type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION))
            << "OK, no icon of its own: the framework's default";
        window.EndDialog(IDCANCEL);
    });
}

// A new offer, never saved and without a party name, names what it prints after itself: beside
// it in the program's folder, "Corvalinde1" before each document's own ending. The summary's and the
// approval sheet's "Nyomtatás..." propose it in the print dialog, the missing-data list's print in
// its file dialog.
TEST_F(MainWindowPrinting, ANewOfferWithoutAPartyNameNamesItsFilesAfterItself) {
    StartFromFolder("");
    ExpectMainWindow([](CDialog& window) {
        doubles::PrintDialogs().ExpectCancel();
        doubles::Dialogs().Expect(142, [](CDialog& summary) {
            ui::Click(summary, kPrintButton);
            ui::Click(summary, IDCANCEL);
        });
        ui::Click(window, main_window::kSumsSummaryButton);

        doubles::PrintDialogs().ExpectCancel();
        doubles::Dialogs().Expect(527, [](CDialog& sheet) {
            ui::Click(sheet, approval_sheet::kPrintButton);
            ui::Click(sheet, approval_sheet::kCloseButton);
        });
        ui::Click(window, main_window::kApprovalsButton);

        doubles::FileDialogs().ExpectCancel();
        doubles::Dialogs().Expect(142, [](CDialog& missing) {
            ui::Click(missing, kPrintButton);
            ui::Click(missing, IDCANCEL);
        });
        ui::Click(window, main_window::kPrintButton);
        window.EndDialog(IDCANCEL);
    });
    app.InitInstance();
    const CString named = (folder / "Corvalinde1").string().c_str();
    EXPECT_EQ(doubles::PrintDialogs().Proposed(),
              (std::vector<CString>{named + " összegzés.pdf", named + " engedélykérés.pdf"}));
    ASSERT_EQ(doubles::FileDialogs().Requests().size(), 1u);
    EXPECT_EQ(doubles::FileDialogs().Requests()[0].fileName, named + " hianylista.pdf");
    doubles::PrintDialogs().Finish();
    doubles::FileDialogs().Finish();
}

}  // namespace
