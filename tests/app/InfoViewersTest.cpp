// The information viewers: a text shown under the caller's caption with its PDF saved beside the
// offer file, and the activity descriptions with their search that goes on from the last hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>

#include "app/dialogs/CDlgInfoEngedely.h"
#include "tests/TestOutput.h"
#include "app/dialogs/CDlgKSH.h"
#include "app/dialogs/InfoTexts.h"
#include "app/dialogs/InfoViewerIds.h"
#include "FormTestSupport.h"
#include "document/ActivityTable.h"
#include "engine/PriorityTrades.h"
#include "platform/gui/RtfReader.h"
#include "document/ShellGlobals.h"
#include "platform/core/CFile.h"
#include "platform/core/Resources.h"
#include "platform/gui/CRichEditCtrl.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/UserInput.h"
#include "platform/testing/TestServices.h"

using namespace info_viewer;

namespace {

namespace fs = std::filesystem;

// The program's resources with some files replaced or added for a while.
class FilesOverride {
public:
    explicit FilesOverride(std::map<UINT, std::string> files) : m_files(std::move(files)) {
        const ResourceTable& program = CurrentResourceTable();
        m_table = program;
        for (const DataResource& entry : program.data)
            if (entry.kind != ResourceKind::RcData || !m_files.contains(entry.id)) m_entries.push_back(entry);
        for (const auto& [id, bytes] : m_files)
            m_entries.push_back({ResourceKind::RcData, id, reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()});
        std::sort(m_entries.begin(), m_entries.end(), [](const DataResource& a, const DataResource& b) {
            return std::tuple(a.kind, a.id) < std::tuple(b.kind, b.id);
        });
        m_table.data = m_entries;
        m_installed.emplace(m_table);
    }

private:
    std::map<UINT, std::string> m_files;
    std::vector<DataResource> m_entries;
    ResourceTable m_table;
    std::optional<ResourceTableOverride> m_installed;
};

// A short description with a word twice, in two colours, and accented letters in both cases.
constexpr const char* kDescriptions =
    "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue128;}\\f0\\fs20 "
    "\\b Kereskedelem\\b0 : \\cf1 h\\'fbt\\'f5g\\'e9pek\\cf0  kereskedelme.\\par "
    "Az \\'d5RZ\\'d6TT parkol\\'f3 \\'e9s a kereskedelem.\\par}";
constexpr const char* kShoppingCentre =
    "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Bev\\'e1s\\'e1rl\\'f3k\\'f6zpont: "
    "legal\\'e1bb h\\'fasz \\'fczlet egy \\'e9p\\'fcletben.\\par}";

CRichEditCtrl& TextOf(CDialog& dialog) { return *static_cast<CRichEditCtrl*>(dialog.GetDlgItem(kText)); }

CString AllText(CDialog& dialog) {
    CString text;
    TextOf(dialog).GetTextRange(0, -1, text);
    return text;
}

// The selected text, and the colour of each of its characters.
CString Selected(CDialog& dialog) {
    LONG start = 0, end = 0;
    TextOf(dialog).GetSel(start, end);
    CString text;
    TextOf(dialog).GetTextRange(start, end, text);
    return text;
}

COLORREF ColourAt(CDialog& dialog, LONG position) {
    CRichEditCtrl& text = TextOf(dialog);
    LONG start = 0, end = 0;
    text.GetSel(start, end);
    text.SetSel(position, position + 1);
    CHARFORMAT format{};
    text.GetSelectionCharFormat(format);
    text.SetSel(start, end);
    return format.crTextColor;
}

void Search(CDialog& dialog, const char* text) {
    ui::Focus(dialog, kSearchText);
    ui::PressKey('A', /*control=*/true);
    ui::Type(dialog, kSearchText, text);
    ui::Click(dialog, kSearchButton);
}

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kNavy = RGB(0, 0, 128);

}  // namespace

TEST(InfoTexts, LoadRcDataTextEndsWithTwoNuls) {
    const std::string bytes("{\\rtf1 a}\0ignored", 17);
    FilesOverride files({{900, bytes}});
    CString text("left alone");
    EXPECT_TRUE(LoadRcDataText(text, 901));
    EXPECT_EQ(text, "left alone");
    EXPECT_TRUE(LoadRcDataText(text, 900));
    EXPECT_EQ(text.GetLength(), 11);
    EXPECT_EQ(text.Utf8(), std::string("{\\rtf1 a}\0\0", 11));
}

TEST(InfoTexts, StreamCallbacksHandOutTheirBytesInPieces) {
    CString text("abcdefg");
    BYTE buffer[8] = {};
    LONG read = 0;
    EXPECT_EQ(StreamInCallback(reinterpret_cast<DWORD_PTR>(&text), buffer, 3, &read), 0u);
    EXPECT_EQ(read, 3);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 3), "abc");
    EXPECT_EQ(text, "defg");
    EXPECT_EQ(StreamInCallback(reinterpret_cast<DWORD_PTR>(&text), buffer, 8, &read), 0u);
    EXPECT_EQ(read, 4);
    EXPECT_EQ(text, "");
    EXPECT_EQ(StreamInCallback(reinterpret_cast<DWORD_PTR>(&text), buffer, 8, &read), 0u);
    EXPECT_EQ(read, 0);

    const BYTE bytes[] = {'r', 't', 'f', '!', '?'};
    CMemFile file(bytes, sizeof bytes);
    EXPECT_EQ(ReadMemFileCallback(reinterpret_cast<DWORD_PTR>(&file), buffer, 4, &read), 0u);
    EXPECT_EQ(read, 4);
    EXPECT_EQ(ReadMemFileCallback(reinterpret_cast<DWORD_PTR>(&file), buffer, 4, &read), 0u);
    EXPECT_EQ(read, 1);
    EXPECT_EQ(buffer[0], '?');
}

// The shopping-centre definition is shown under its caption and cannot be printed.
TEST(InfoViewer, ShoppingCentreDefinitionHasNoPrintButton) {
    FilesOverride files({{kShoppingCentreText, kShoppingCentre}});
    CDlgInfoEngedely viewer;
    viewer.m_Caption = "Bevásárló központ definíció";
    viewer.m_DocumentId = kShoppingCentreText;
    doubles::Dialogs().Expect(146, [](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Bevásárló központ definíció");
        EXPECT_EQ(AllText(d), "Bevásárlóközpont: legalább húsz üzlet egy épületben.");
        EXPECT_FALSE(d.GetDlgItem(kSavePdfButton)->IsWindowVisible());
        EXPECT_FALSE(d.GetDlgItem(kSavePdfButton)->IsWindowEnabled());
        ui::Click(d, IDOK);
    });
    EXPECT_EQ(viewer.DoModal(), IDOK);
}

// The program's own definition shows whole: every line inside the viewer's width.
TEST(InfoViewer, ShoppingCentreDefinitionShowsWhole) {
    CDlgInfoEngedely viewer;
    viewer.m_Caption = "Bevásárló központ definíció";
    viewer.m_DocumentId = kShoppingCentreText;
    doubles::Dialogs().Expect(146, [](CDialog& d) {
        auto* text = qobject_cast<QTextEdit*>(TextOf(d).m_hWnd->widget);
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(AllText(d).Find("5200") >= 0);
        EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0) << "the lines wrap inside the viewer";
        // Nothing but the viewer's own scroll bars stands beside the text, none over its lines.
        for (QObject* child : text->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (!widget || widget->isHidden() || widget == text->viewport()) continue;
            if (widget == text->verticalScrollBar()->parentWidget() || widget == text->horizontalScrollBar()->parentWidget())
                continue;
            EXPECT_FALSE(widget->geometry().intersects(text->viewport()->geometry())) << "something covers the text";
        }
        EXPECT_TRUE(ui::SaveScreenshot(d, CORVA_TEST_OUTPUT_DIR "/dialog_146_shopping_centre.png"));
        ui::Click(d, IDOK);
    });
    viewer.DoModal();
}

// A text without a resource shows an empty viewer.
TEST(InfoViewer, MissingTextShowsAnEmptyViewer) {
    CDlgInfoEngedely viewer;
    viewer.m_Caption = "Információk";
    viewer.m_DocumentId = 4711;
    doubles::Dialogs().Expect(146, [](CDialog& d) {
        EXPECT_EQ(AllText(d), "");
        EXPECT_TRUE(d.GetDlgItem(kSavePdfButton)->IsWindowVisible());
        ui::Click(d, IDOK);
    });
    viewer.DoModal();
}

class InfoViewerPdf : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_folder);
        fs::remove(m_folder / "engedmények.pdf");
    }
    void TearDown() override { g_OfferFilePath.Empty(); }

    // Opens the viewer on a text and presses "Nyomtatás".
    void PressPrint(int documentId) {
        CDlgInfoEngedely viewer;
        viewer.m_Caption = "Információk";
        viewer.m_DocumentId = documentId;
        doubles::Dialogs().Expect(146, [](CDialog& d) {
            ui::Click(d, kSavePdfButton);
            ui::Click(d, IDOK);
        });
        viewer.DoModal();
    }

    fs::path m_folder = TestOwnOutputFolder() / "info_viewer";
    FilesOverride m_files{{{132, std::string("%PDF-engedmenyek", 16)}, {133, "%PDF-sugo"}, {134, "%PDF-szakmak"}}};
};

// Each text proposes its own name in the folder of the offer file; any other text "info.pdf".
TEST_F(InfoViewerPdf, ProposesTheNameBesideTheOfferFile) {
    struct Case {
        const char* offerFile;
        int documentId;
        const char* proposed;
    } cases[] = {
        {"/iroda/ajanlatok/a.tvd", kDiscountsText, "/iroda/ajanlatok/Corvalinde engedmények"},
        {"/iroda/ajanlatok/a.tvd", kHelpText, "/iroda/ajanlatok/Corvalinde súgó"},
        {"/iroda/ajanlatok/a.tvd", kPriorityTradesText, "/iroda/ajanlatok/Corvalinde kiemelt szakmák"},
        {"/iroda/ajanlatok/a.tvd", 4711, "/iroda/ajanlatok/info.pdf"},
        {"a.tvd", kDiscountsText, "Corvalinde engedmények"},
        {"", kHelpText, "Corvalinde súgó"},
    };
    for (const Case& c : cases) {
        g_OfferFilePath = c.offerFile;
        doubles::FileDialogs().ExpectCancel();
        PressPrint(c.documentId);
        const FileDialogRequest& request = doubles::FileDialogs().Requests().back();
        EXPECT_EQ(request.fileName, c.proposed);
        EXPECT_FALSE(request.open);
        EXPECT_EQ(request.defExt, "pdf");
        EXPECT_TRUE(request.flags & OFN_OVERWRITEPROMPT);
        EXPECT_EQ(request.filter, "Corvalinde Info PDF (*.pdf)|*.pdf|");
    }
    EXPECT_TRUE(doubles::Shell().Opened().empty());
}

// The chosen file gets the text's PDF and is opened at once, without a question.
TEST_F(InfoViewerPdf, AWrittenPdfIsOpenedWithoutAQuestion) {
    const fs::path target = m_folder / "engedmények.pdf";
    doubles::FileDialogs().ExpectPath(CString(target.string()));
    PressPrint(kDiscountsText);
    std::ifstream written(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "%PDF-engedmenyek");
    ASSERT_EQ(doubles::Shell().Opened().size(), 1u);
    EXPECT_EQ(doubles::Shell().Opened()[0], CString(target.string()));
    EXPECT_TRUE(doubles::MessageBoxes().Shown().empty());
}

// A file that cannot be written is reported in Hungarian and nothing is opened.
TEST_F(InfoViewerPdf, AFailedWriteIsReportedAndNotOpened) {
    const fs::path target = m_folder / "nincs ilyen mappa" / "súgó.pdf";
    doubles::FileDialogs().ExpectPath(CString(target.string()));
    doubles::MessageBoxes().Expect(IDOK, "A fájl írása nem sikerült");
    PressPrint(kHelpText);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(doubles::Shell().Opened().empty());
}

class ActivityDescriptions : public ::testing::Test {
protected:
    FilesOverride m_files{{{kActivityDescriptionsText, kDescriptions}}};
};

// The descriptions are read in with the busy cursor; the search field takes 40 characters.
TEST_F(ActivityDescriptions, OpensWithTheTextAndAFortyCharacterField) {
    CDlgKSH viewer;
    doubles::Dialogs().Expect(152, [](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Tevékenységek leírása");
        EXPECT_EQ(AllText(d), "Kereskedelem: hűtőgépek kereskedelme.\rAz ŐRZÖTT parkoló és a kereskedelem.");
        EXPECT_EQ(ColourAt(d, 14), kNavy);
        ui::Type(d, kSearchText, "0123456789012345678901234567890123456789X");
        EXPECT_EQ(d.GetDlgItem(kSearchText)->GetWindowText(), "0123456789012345678901234567890123456789");
        ui::Click(d, IDCANCEL);
    });
    viewer.DoModal();
    EXPECT_EQ(doubles::BusyCursor().Begun(), 1);
    EXPECT_EQ(doubles::BusyCursor().Depth(), 0);
}

// A word found twice: the first place in red, then the second with the first back in its own
// colour, then the first again; other words are searched from the top.
TEST_F(ActivityDescriptions, SearchGoesFromHitToHitAndWrapsRound) {
    CDlgKSH viewer;
    doubles::Dialogs().Expect(152, [](CDialog& d) {
        const LONG first = 14;    // "hűtőgépek" in navy
        Search(d, "  HŰTŐGÉP ");
        EXPECT_EQ(doubles::BusyCursor().Begun(), 2) << "opening, then the search";
        EXPECT_EQ(doubles::BusyCursor().Depth(), 0);
        EXPECT_EQ(Selected(d), "hűtőgép");
        EXPECT_EQ(ColourAt(d, first), kRed);
        EXPECT_EQ(ColourAt(d, first + 7), kNavy);

        Search(d, "kereskedelem");
        EXPECT_EQ(ColourAt(d, first), kNavy) << "the former hit has its own colour back";
        EXPECT_EQ(ColourAt(d, 0), kRed);
        const CString text = AllText(d);
        const int second = text.Find("kereskedelem.");
        EXPECT_EQ(ColourAt(d, second), kBlack);

        ui::Click(d, kSearchButton);  // the same text again: the next place
        EXPECT_EQ(ColourAt(d, 0), kBlack);
        EXPECT_EQ(ColourAt(d, second), kRed);
        LONG start = 0, end = 0;
        TextOf(d).GetSel(start, end);
        EXPECT_EQ(start, second);

        ui::Click(d, kSearchButton);  // past the last one: from the top
        EXPECT_EQ(ColourAt(d, second), kBlack);
        EXPECT_EQ(ColourAt(d, 0), kRed);
        EXPECT_EQ(Selected(d), "Kereskedelem");
        ui::Click(d, IDCANCEL);
    });
    viewer.DoModal();
}

// A user who selected other text after a hit does not move the hit's colour onto it: the next
// search gives the hit itself its own colour back.
TEST_F(ActivityDescriptions, TheHitGetsItsColourBackWhereverTheSelectionMoved) {
    CDlgKSH viewer;
    doubles::Dialogs().Expect(152, [](CDialog& d) {
        Search(d, "hűtőgép");
        TextOf(d).SetSel(0, 12);  // "Kereskedelem" selected by the user
        Search(d, "parkoló");
        EXPECT_EQ(ColourAt(d, 14), kNavy) << "the former hit";
        EXPECT_EQ(ColourAt(d, 0), kBlack) << "the user's selection keeps its colour";
        EXPECT_EQ(Selected(d), "parkoló");
        ui::Click(d, IDCANCEL);
    });
    viewer.DoModal();
}

// Accented capitals find small letters and the other way round; a text found nowhere gives the
// message and leaves nothing red.
TEST_F(ActivityDescriptions, AccentedLettersInEitherCaseAndNothingFound) {
    CDlgKSH viewer;
    doubles::Dialogs().Expect(152, [](CDialog& d) {
        const int guarded = AllText(d).Find("ŐRZÖTT");
        Search(d, "őrzött");
        EXPECT_EQ(Selected(d), "ŐRZÖTT");
        EXPECT_EQ(ColourAt(d, guarded), kRed);
        Search(d, "HŰTŐ");
        EXPECT_EQ(Selected(d), "hűtő");

        doubles::MessageBoxes().Expect(IDOK, "Nem találtam a keresendő szöveggel egyezőt a leírásban.");
        Search(d, "nincs benne");
        for (LONG position = 0; position < TextOf(d).GetTextLength(); ++position)
            EXPECT_NE(ColourAt(d, position), kRed) << position;
        Search(d, "   ");  // blanks only: nothing happens
        ui::Click(d, IDCANCEL);
    });
    viewer.DoModal();
    ASSERT_EQ(doubles::MessageBoxes().Shown().size(), 1u);
    EXPECT_EQ(doubles::MessageBoxes().Shown()[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION)) << "no icon of its own";
}

namespace {

// Descriptions of 120 activities, far more than the viewer shows at once; row 90 holds "hűtőház".
std::string LongDescriptions() {
    std::string descriptions = "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
    for (int row = 1; row <= 120; ++row)
        descriptions += "\\b " + std::to_string(1000 + row) + "\\b0\\tab Tev\\'e9kenys\\'e9g le\\'edr\\'e1sa, " +
                        (row == 90 ? "h\\'fbt\\'f5h\\'e1z " : "") + "sor " + std::to_string(row) + ".\\par ";
    return descriptions + "}";
}

}  // namespace

// The viewer opens at the first description, with the caret before it.
TEST_F(ActivityDescriptions, OpenAtTheirBeginning) {
    FilesOverride files({{kActivityDescriptionsText, LongDescriptions()}});
    CDlgKSH viewer;
    doubles::Dialogs().Expect(152, [](CDialog& d) {
        LONG start = -1, end = -1;
        TextOf(d).GetSel(start, end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 0);
        auto* text = qobject_cast<QTextEdit*>(TextOf(d).m_hWnd->widget);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->cursorForPosition(QPoint(2, 2)).position(), 0) << "the first line shows at the top";
        ui::Click(d, IDCANCEL);
    });
    viewer.DoModal();
}

// A search screenshot: the hit in red, scrolled into view.
TEST_F(ActivityDescriptions, ScreenshotAfterASearch) {
    FilesOverride files({{kActivityDescriptionsText, LongDescriptions()}});
    CDlgKSH viewer;
    doubles::Dialogs().Expect(152, [](CDialog& d) {
        Search(d, "hűtőház");
        EXPECT_EQ(Selected(d), "hűtőház");
        EXPECT_TRUE(ui::SaveScreenshot(d, CORVA_TEST_OUTPUT_DIR "/dialog_152_search.png"));
        ui::Click(d, IDCANCEL);
    });
    viewer.DoModal();
}

namespace {

// The program's own information texts: each opening heading, phrases with the long accented
// letters ő and ű or with percents from the tariff's tables, and the PDF saved for it.
struct OwnText {
    int documentId;
    const char* caption;
    const char* heading;
    const char* phrases[2];
    UINT pdfId;
};
constexpr OwnText kOwnTexts[] = {
    {kHelpText, "Corvalinde 2009 Információk", "Corvalinde 2009 – Súgó", {"előbb megkérdezi", "a tűz-, betöréses lopás-"}, 133},
    {kDiscountsText, "Információk az engedményekről", "Információk az engedményekről",
     {"Választható mértéke 5%, 10%, 15%, 20% vagy 25%. A mértéke", "10% feletti, 15% és 20% mértékű kockázati engedményhez"}, 132},
    {kPriorityTradesText, "Kiemelt szakmák listája", "Kiemelt szakmák listája",
     {"az engedményekről szóló tájékoztatót", "a magasabb mértékű engedményhez"}, 134},
};

std::string FirstParagraph(const RtfDocument& document) {
    std::string text;
    for (const RtfRun& run : document.paragraphs.at(0).runs) text += run.text;
    return text;
}

// Each priority trade as the text names it: its code and the name of the activity table.
std::vector<std::string> PriorityTradeLines() {
    std::vector<std::string> lines;
    for (const PriorityTrade& trade : g_PriorityTradeTable) {
        char code[8];
        std::snprintf(code, sizeof code, "%04d", trade.Code);
        const auto row = std::find_if(g_ActivityTable.begin(), g_ActivityTable.end(),
                                      [&](const ActivityRow& r) { return std::string(r.Code) == code; });
        lines.push_back(std::string(code) + " – " + (row != g_ActivityTable.end() ? row->Name : "?"));
    }
    return lines;
}

// The text with every run of blanks and line ends as one blank, so that a phrase the PDF wraps
// over two lines is still found.
std::string Flowing(const std::string& text) {
    std::string flowing;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\f' || c == '\r';
        if (!blank) flowing += c;
        else if (!flowing.empty() && flowing.back() != ' ') flowing += ' ';
    }
    return flowing;
}

}  // namespace

// Help, discounts and priority trades open under their captions with their own texts, the long
// accented letters whole and every placeholder of the sources filled; the priority trades name all
// 41 codes. The discounts viewer's screenshot is kept.
TEST(InfoViewer, OwnTextsOpenWithTheirCaptionsAndTexts) {
    for (const OwnText& own : kOwnTexts) {
        SCOPED_TRACE(own.documentId);
        CDlgInfoEngedely viewer;
        viewer.m_Caption = own.caption;
        viewer.m_DocumentId = own.documentId;
        doubles::Dialogs().Expect(146, [&](CDialog& d) {
            EXPECT_EQ(d.GetWindowText(), own.caption);
            const CString text = AllText(d);
            EXPECT_EQ(text.Find(own.heading), 0) << text.GetString();
            EXPECT_LT(text.Find("{{"), 0) << "a placeholder left unfilled";
            for (const char* phrase : own.phrases) EXPECT_GE(text.Find(phrase), 0) << phrase;
            EXPECT_TRUE(d.GetDlgItem(kSavePdfButton)->IsWindowVisible());
            if (own.documentId == kDiscountsText) {
                EXPECT_TRUE(ui::SaveScreenshot(d, CORVA_TEST_OUTPUT_DIR "/dialog_146_discounts.png"));
            }
            if (own.documentId == kPriorityTradesText) {
                const std::vector<std::string> lines = PriorityTradeLines();
                EXPECT_EQ(lines.size(), 41u);
                for (const std::string& line : lines) EXPECT_GE(text.Find(line.c_str()), 0) << line;
            }
            ui::Click(d, IDOK);
        });
        viewer.DoModal();
    }
}

// The main window's help: the viewer on the help text under the program's title.
TEST(InfoViewer, HelpViewerOfTheMainWindow) {
    doubles::Dialogs().Expect(146, [](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Corvalinde 2009 Információk");
        EXPECT_EQ(AllText(d).Find("Corvalinde 2009 – Súgó"), 0);
        ui::Click(d, IDOK);
    });
    ShowHelpViewer(nullptr);
}

// The help says what the program does, in its lines as the viewer shows them (a list item after a
// dash and a tab): the direct-debit mandate opens from "Inkasszó" on
// "Ajánlat", not from "Általános adatok", which holds the contracting party's bank; head office and
// the senior specialists change the internal multipliers, the senior specialists none below its
// default and not the solar plant's, which only head office changes; "BÖ" sums the sums insured of
// all the sites together, not site by site.
TEST(InfoViewer, TheHelpSaysWhereTheMandateOpensAndWhoChangesTheMultipliers) {
    doubles::Dialogs().Expect(146, [](CDialog& d) {
        const QStringList lines = ToQt(AllText(d)).split(QRegularExpression(QStringLiteral("[\\r\\n]")));
        const auto lineStarting = [&lines](const char* start) {
            for (const QString& line : lines)
                if (line.startsWith(QString::fromUtf8(start))) return line.toStdString();
            return std::string();
        };
        EXPECT_EQ(lineStarting("–\tAjánlat:"),
                  "–\tAjánlat: az ajánlat egészére vonatkozó fedezetek (üvegbiztosítás első kockázati összegre, küldöttrablás, "
                  "üzemszünet, szállítmány, általános, munkáltatói, termék- és szolgáltatói, valamint tanulói "
                  "felelősségbiztosítás), a tartam, a díjfizetés módja és üteme, az engedmények, valamint az ajánlat díjának "
                  "teljes összesítése a minimumdíjakkal és a részletdíjjal. Inkasszó fizetési mód esetén az „Inkasszó” gomb "
                  "nyitja meg a csoportos beszedési megbízás adatait.");
        EXPECT_EQ(lineStarting("–\tÁltalános adatok:"),
                  "–\tÁltalános adatok: a szerződő adatai (pénzintézeti adataival együtt), a biztosított és a képviselő adatai, "
                  "a korábbi biztosítások és károk, valamint a zálogjogosult.");
        EXPECT_EQ(lineStarting("–\tBÖ:"),
                  "–\tBÖ: az ajánlat biztosítási összegeinek összesítője: az összes részletező összegei együtt, "
                  "vagyoncsoportonként (saját, idegen, előgondoskodás és összesen), az elektromos berendezések, a "
                  "számítógépek, az üzemszünet kártérítési limitje és az ajánlat teljes összege, a PML (a legnagyobb "
                  "valószínű kár) megadásával és az ajánlat átlagos nettó díjtételével.");
        EXPECT_EQ(lineStarting("A program alapesetben"),
                  "A program alapesetben üzletkötői jogosultsággal indul. A szakreferensi, kiemelt szakreferensi és "
                  "ZIZ-jogosultság csak a hozzá tartozó jelszó megadása után lép életbe. A ZIZ-felhasználók és a kiemelt "
                  "szakreferensek a fedezetek belső kockázati szorzóját is módosíthatják, a naperőműét azonban csak a "
                  "ZIZ-felhasználók; a kiemelt szakreferens az alapértelmezett szorzónál kisebb értéket nem adhat meg.");
        ui::Click(d, IDOK);
    });
    ShowHelpViewer(nullptr);
}

// Each text's PDF, saved through "Nyomtatás", is a sound PDF that opens with the heading the viewer
// shows; the priority trades' PDF names every code with its name.
TEST(InfoViewer, SavedPdfsMatchTheirTexts) {
    for (const OwnText& own : kOwnTexts) {
        SCOPED_TRACE(own.documentId);
        const std::string path = TestOutputPath("info_" + std::to_string(own.pdfId) + ".pdf");
        std::filesystem::remove(path);
        doubles::FileDialogs().ExpectPath(CString(path));
        CDlgInfoEngedely viewer;
        viewer.m_DocumentId = own.documentId;
        doubles::Dialogs().Expect(146, [](CDialog& d) {
            ui::Click(d, kSavePdfButton);
            ui::Click(d, IDOK);
        });
        viewer.DoModal();
        ASSERT_TRUE(std::filesystem::exists(path));
        EXPECT_TRUE(QpdfCheckClean(path));
        const std::span<const BYTE> rtf = FindRcData(static_cast<UINT>(own.documentId));
        const std::string heading = FirstParagraph(ReadRtf({reinterpret_cast<const char*>(rtf.data()), rtf.size()}));
        EXPECT_EQ(heading, own.heading);
        const std::string text = Flowing(PdfText(path));
        EXPECT_EQ(text.find(heading), 0u) << text;
        for (const char* phrase : own.phrases) EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
        if (own.documentId == kPriorityTradesText) {
            for (const std::string& line : PriorityTradeLines()) EXPECT_NE(text.find(line), std::string::npos) << line;
        }
    }
}
