// A form's text box on paper shows the lines the PDF file shows: the same rows, at the same size
// and pitch, none cut through by the box's edge. The approval request's justification, long enough to fill
// its box, is drawn by both renderers into PDF files (the paper through the toolkit's printer) and
// read back line by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "FormTestSupport.h"
#include "SampleOffers.h"
#include "document/CTavrin.h"
#include "output/COfferFormSource.h"
#include "output/RenderTemplateGdi.h"
#include "platform/gui/CPrinterDC.h"

namespace {

constexpr int kApprovalRequest = 139;

const char* const kJustification =
    "Az ügyfél 2009 óta biztosított társaságunknál, az elmúlt tizenöt évben egyetlen kárbejelentése volt "
    "(2016-ban egy 180 000 forintos üvegkár). A telephelyen 2024-ben teljes felújítás történt: új villamos "
    "hálózat, automatikus tűzjelző rendszer, távfelügyeletre kötött riasztó és minősített biztonsági ajtók "
    "kerültek beépítésre. A raktárban tárolt áru értéke évszakonként ingadozik, a csúcsidőszakban (október és "
    "december között) eléri a 85 millió forintot, ezért kérjük a készletre vonatkozó biztosítási összeg "
    "emelését és a kockázatviselési hely kibővítését a szomszédos, azonos tulajdonban álló épületrészre. A "
    "helyszíni szemlét a területi képviselő 2026. november 20-án elvégezte, a jegyzőkönyvet és a fényképeket "
    "csatoltuk. Kérjük továbbá a tízszázalékos önrész alkalmazását a betöréses lopás fedezetére, tekintettel "
    "a kiemelt vagyonvédelmi szintre és a kármentes előzményekre.";

struct PrintedLine {
    double top = 0, bottom = 0;  // points from the page's top
    std::string text;            // the words, one blank between them
};

// The lines of the first page as poppler reads them, top to bottom.
std::vector<PrintedLine> LinesOf(const std::string& pdf) {
    const CommandResult read = RunCommand("pdftotext -bbox-layout -f 1 -l 1 '" + pdf + "' -");
    EXPECT_TRUE(read.succeeded) << pdf;
    static const std::regex line(R"re(<line xMin="[^"]*" yMin="([^"]*)" xMax="[^"]*" yMax="([^"]*)">([\s\S]*?)</line>)re");
    static const std::regex word(R"re(<word [^>]*>([^<]*)</word>)re");
    std::vector<PrintedLine> lines;
    for (std::sregex_iterator at(read.output.begin(), read.output.end(), line), end; at != end; ++at) {
        PrintedLine found{std::stod((*at)[1]), std::stod((*at)[2]), {}};
        const std::string words = (*at)[3];
        for (std::sregex_iterator w(words.begin(), words.end(), word); w != end; ++w)
            found.text += (found.text.empty() ? "" : " ") + (*w)[1].str();
        lines.push_back(found);
    }
    std::stable_sort(lines.begin(), lines.end(), [](const PrintedLine& a, const PrintedLine& b) { return a.top < b.top; });
    return lines;
}

// The lines between the box's heading and the next heading: the justification's box.
std::vector<PrintedLine> JustificationLines(const std::string& pdf) {
    const std::vector<PrintedLine> lines = LinesOf(pdf);
    auto heading = std::find_if(lines.begin(), lines.end(),
                                [](const PrintedLine& l) { return l.text == "Az engedélykérés indoklása, mellékletek"; });
    auto next = std::find_if(heading, lines.end(), [](const PrintedLine& l) { return l.text == "Engedélyezés"; });
    EXPECT_TRUE(heading != lines.end() && next != lines.end()) << pdf;
    return heading == lines.end() ? std::vector<PrintedLine>{} : std::vector<PrintedLine>(heading + 1, next);
}

std::string PaperPage(const std::string& fileName) {
    const std::string pdf = TestOutputPath(fileName);
    std::remove(pdf.c_str());
    PrinterSetup file;
    file.outputFile = pdf.c_str();
    CPrinterDC dc(file);
    // As the print host tells the job: the form fits the page, which prints at its own size.
    const PaperFormReach reach = GetPaperFormReach(kApprovalRequest);
    dc.SetFormReach(reach.right, reach.bottom);
    EXPECT_GT(dc.StartDoc("Corvalinde"), 0);
    EXPECT_GT(dc.StartPage(), 0);
    {
        CPage page(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES), &dc, MM_ANISOTROPIC, "Times New Roman",
                   1000, 1000);
        COfferFormSource source;
        PaperPageRequest request;
        request.templateId = kApprovalRequest;
        request.site = -1;
        request.sub = 1;
        RenderTemplateGdi(page, source, request);
    }
    EXPECT_GT(dc.EndPage(), 0);
    EXPECT_GT(dc.EndDoc(), 0);
    return pdf;
}

}  // namespace

TEST(PaperTextBox, TheJustificationShowsThePdfsLinesAtItsPitchNoneCut) {
    SetUpOneSiteOffer();
    g_Offer.ApprovalJustification = kJustification;
    ASSERT_GT(CString(kJustification).GetLength(), 800);
    COfferFormSource source;
    PdfPageRequest request;
    request.templateId = kApprovalRequest;
    request.sub = 1;
    const std::vector<PrintedLine> pdf = JustificationLines(RenderPdfPage(source, request, "justification_pdf.pdf"));
    const std::vector<PrintedLine> paper = JustificationLines(PaperPage("justification_paper.pdf"));
    g_Offer.ResetAll();

    // The box holds five rows of 9 points, too few for the text; six rows of 8 points, 9.6 points
    // apart, hold it whole: the whole text stands in them.
    ASSERT_EQ(pdf.size(), 6u);
    EXPECT_EQ(pdf.front().text.rfind("Az ügyfél 2009 óta", 0), 0u) << pdf.front().text;
    const std::string last = "a kármentes előzményekre.";
    EXPECT_EQ(pdf.back().text.substr(pdf.back().text.size() - last.size()), last) << pdf.back().text;
    ASSERT_EQ(paper.size(), pdf.size());
    for (size_t row = 0; row < pdf.size(); ++row) {
        EXPECT_EQ(paper[row].text, pdf[row].text) << "row " << row + 1;
        if (row == 0) continue;
        // The printer places a row on its own dots.
        EXPECT_NEAR(paper[row].top - paper[row - 1].top, 9.6, 0.7) << "row " << row + 1;
        EXPECT_NEAR(pdf[row].top - pdf[row - 1].top, 9.6, 0.3) << "row " << row + 1;
    }
    // The box is 20.5 mm high from the top of its first row: its last row ends inside it.
    constexpr double kBoxHeight = 20.5 / 25.4 * 72;
    EXPECT_LT(paper.back().bottom, paper.front().top + kBoxHeight);
}
