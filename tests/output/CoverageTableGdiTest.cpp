// The cover letter's coverage table and trailer on paper, drawn on the recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RecordedTexts.h"
#include "SampleOffers.h"
#include "document/CFedlap.h"
#include "document/ShellGlobals.h"
#include "output/CoverageTableGdi.h"
#include "platform/canvas/RecordingDevice.h"
#include "platform/testing/TestServices.h"

namespace {

// Print colour 0 is set to this tint in `SetUp`. Filled polygons are compared against it to show
// that label cells take that colour.
constexpr COLORREF kTint = RGB(254, 249, 240);

// A page of 8 x 12 inches at 100 pixels per inch: an inch is 100 pixels, no centring applies, an
// 8-point text is 11 pixels high with characters 5 pixels wide and lines 13 pixels apart.
class CoverageTableGdiTest : public ::testing::Test {
protected:
    // Print colour 0 is the label cell fill. Setting it to a non-black tint makes fills appear in
    // the recording.
    void SetUp() override {
        SetUpParties();
        g_CoverSheetSettings.PrintColours[0] = kTint;
    }
    // Tests change the offer, the cover settings and the program title and version. Every one is
    // cleared so none leaks into the next test.
    void TearDown() override {
        g_Offer.ResetAll();
        g_CoverSheetSettings.Clear();
        g_AppTitle.Empty();
        g_AppVersion.Empty();
    }

    std::vector<CanvasRecord> Runs(const std::string& text) const { return RunsOf(device, text); }
    CanvasRecord Run(const std::string& text) const { return OnlyRunOf(device, text); }
    // The run that starts with the text.
    CanvasRecord RunStarting(const std::string& text) const {
        // Returns the first recorded run whose UTF-8 text starts with the given text. If there is
        // none, it records a non-fatal failure and returns an empty record so the test can go on.
        for (const CanvasRecord& r : device.Texts())
            if (r.run.text.Utf8().starts_with(text)) return r;
        ADD_FAILURE() << "no run starts with: " << text;
        return {};
    }
    // True when the part occurs anywhere inside any recorded text run, not only at its start.
    bool Drawn(const std::string& part) const {
        return std::ranges::any_of(device.Texts(), [&](const CanvasRecord& r) {
            return r.run.text.Utf8().find(part) != std::string::npos;
        });
    }
    // Outlines are recorded as hollow polygons. Keeping only non-hollow ones leaves just the
    // filled label cells.
    std::vector<CanvasRecord> Fills() const {
        std::vector<CanvasRecord> fills;
        for (const CanvasRecord& r : device.Records(CanvasRecord::Kind::Polygon))
            if (!r.brush.hollow) fills.push_back(r);
        return fills;
    }
    static int Width(const CanvasRecord& r) {
        // The recording device gives every character the same width for a pixel height. For
        // example, 20 characters at 11 pixels high, 5 pixels each, make 100 pixels.
        return r.run.text.GetLength() * RecordingDevice::CharWidth(r.font.pixelHeight);
    }

    // 800 by 1200 pixels at 100 pixels per inch is the 8 by 12 inch page the class comment
    // describes.
    RecordingDevice device{800, 1200, 100, 100};
    CDC dc{device};
    // The page covers the whole device in `MM_TEXT`, so page positions are device pixels.
    CPage page{0, 0, 800, 1200, &dc, MM_TEXT, "Ariel", 1000, 1000};
};

void OnlyBasicCover() {
    // Site 0 gets a building sum and a class rate but no extended cover, so only the basic cover
    // row has a premium.
    CTelephely& site = g_Offer.Sites[0];
    site.BuildingOwn = 10'000;
    site.ClassRate[0] = 1.0;
    site.ExtendedCover = 0;
}

TEST_F(CoverageTableGdiTest, BasicCoverAloneIsOneTintedFramedRowUnderTheLogo) {
    OnlyBasicCover();

    // The table starts at 4.607 in. One line of 0.13275 in plus the 0.03 in row gap gives the
    // returned bottom.
    EXPECT_NEAR(DrawCoverageTableGdi(&page), 4.607 + 0.13275 + 0.03, 1e-9);

    const auto images = device.Records(CanvasRecord::Kind::Image);
    ASSERT_EQ(images.size(), 1u);
    // In pixels at 100 per inch: the logo's left edge is 0.4 in and its bottom 0.85 in.
    EXPECT_EQ(images[0].dest.left, 40);
    EXPECT_EQ(images[0].dest.bottom, 85);
    EXPECT_EQ(images[0].imageSize, (SIZE{1063, 143})) << "the program's logo";

    const CanvasRecord label = Run("Alapfedezet");
    // 4.607 in is 460.7 pixels, truncated to 460, which is where the frame corner stands (91,
    // 460); the text starts one pixel further in, at (92, 461).
    EXPECT_EQ(label.run.origin, (POINT{92, 461})) << "one unit inside the label cell";
    EXPECT_EQ(label.font.weight, FW_BOLD);
    EXPECT_EQ(label.font.pixelHeight, 11);
    const CanvasRecord description = RunStarting("tűz, villámcsapás");
    EXPECT_EQ(description.run.origin, (POINT{366, 461}));
    EXPECT_TRUE(description.font.italic);
    EXPECT_FALSE(Drawn("Kibővített"));

    const std::vector<CanvasRecord> fills = Fills();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].brush.colour, kTint);
    const auto outlines = device.Records(CanvasRecord::Kind::Polygon);
    EXPECT_TRUE(std::ranges::any_of(outlines, [](const CanvasRecord& r) {
        return r.brush.hollow && r.points[0] == POINT{91, 460};
    })) << "frame round the label cell";
}

TEST_F(CoverageTableGdiTest, EveryCoverKindGetsItsFixedNumberOfLines) {
    SetUpEveryCoverOffer();

    const double bottom = DrawCoverageTableGdi(&page);

    struct Row {
        const char* label;
        int lines;
    } rows[] = {{"Alapfedezet", 1}, {"Kibővített fedezet", 6}, {"Betöréses lopás és rablás", 1},
                {"Elektomos berendezések és számítógépek", 4}, {"Üveg", 1}, {"Küldöttrablás", 2},
                {"Üzemszünet", 3}, {"Szállítmány", 6}, {"Felelősség", 8}};
    // Each row's text starts one pixel below its truncated top. The 1e-9 keeps a sum landing a
    // hair under a whole pixel from dropping a pixel. For example, row 2's top is 4.607 + 0.13275
    // + 0.03 = 4.76975 in, giving pixel 476 + 1 = 477.
    double top = 4.607;
    for (const Row& row : rows) {
        const std::vector<CanvasRecord> runs = Runs(row.label);
        ASSERT_FALSE(runs.empty()) << row.label;
        EXPECT_EQ(runs[0].run.origin.y, static_cast<int>(top * 100 + 1e-9) + 1) << row.label;
        EXPECT_EQ(runs[0].font.weight, FW_BOLD) << row.label;
        top += row.lines * 0.13275 + 0.03;
    }
    // The returned bottom must equal the top after the last row: every row's lines and gaps added
    // together.
    EXPECT_NEAR(bottom, top, 1e-9);

    // Rows of sub-rows: the transit label in each of its sub-rows, the liability label once, the
    // sub-labels 0.75 in into the label cell in regular type.
    EXPECT_EQ(Runs("Szállítmány").size(), 3u);
    // Unlike transit, the liability label is drawn once for all its sub-rows.
    EXPECT_EQ(Runs("Felelősség").size(), 1u);
    for (const char* sub : {"tételes", "alapfedezet", "be- és kirakodás", "rablás, lopás", "általános/bérlői",
                            "munkáltatói", "tanulói"}) {
        const CanvasRecord run = Run(sub);
        // 0.75 in is 75 pixels at 100 per inch, measured from the label text's left edge at 92.
        EXPECT_EQ(run.run.origin.x, 92 + 75) << sub;
        EXPECT_EQ(run.font.weight, FW_NORMAL) << sub;
    }
    // First-loss glass text is drawn only when the glass cover kind and limit choice set in the
    // next test ask for it.
    EXPECT_FALSE(Drawn("első kockázatra"));

    // The CR LF of a two-part description is one line break on paper.
    const CanvasRecord before = Run("vezetékesvíz-");
    const CanvasRecord after = RunStarting("károk, tűzoltó");
    // 13 pixels is one line of 8-point text, so the CR LF became a single break and no blank line.
    EXPECT_EQ(after.run.origin.y - before.run.origin.y, 13);
}

TEST_F(CoverageTableGdiTest, FirstLossGlassTakesTwoLines) {
    SetUpEveryCoverOffer();
    // Glass cover kind 1 with limit choice 2 makes the glass row two lines, with the first-loss
    // text on the label's own line.
    g_Offer.Header.GlassCoverKind = 1;
    g_Offer.Header.GlassLimitChoice = 2;
    DrawCoverageTableGdi(&page);
    const int glassTop = Run("Üveg").run.origin.y;
    EXPECT_EQ(Run("első kockázatra").run.origin.y, glassTop);
    // The glass top back in inches plus two lines gives its bottom. The next row starts one gap
    // lower, within one pixel of rounding.
    const double glassBottom = (glassTop - 1) / 100.0 + 2 * 0.13275;
    EXPECT_NEAR(Run("Küldöttrablás").run.origin.y, (glassBottom + 0.03) * 100 + 1, 1);
}

TEST_F(CoverageTableGdiTest, OfferWithoutPremiumsGetsOnlyTheLogo) {
    // With only the parties set and no extended cover on any site, nothing has a premium. The
    // table returns its top unchanged and draws only the logo.
    for (CTelephely& site : g_Offer.Sites) site.ExtendedCover = 0;
    EXPECT_DOUBLE_EQ(DrawCoverageTableGdi(&page), 4.607);
    EXPECT_TRUE(device.Texts().empty());
    EXPECT_EQ(device.Records(CanvasRecord::Kind::Image).size(), 1u);
}

TEST_F(CoverageTableGdiTest, BlackPrintColourLeavesTheLabelCellsUnfilled) {
    OnlyBasicCover();
    // A black print colour means no fill at all, while the outlines are still drawn.
    g_CoverSheetSettings.PrintColours[0] = RGB(0, 0, 0);
    DrawCoverageTableGdi(&page);
    EXPECT_TRUE(Fills().empty());
    EXPECT_FALSE(device.Records(CanvasRecord::Kind::Polygon).empty()) << "the frame is still drawn";
}

// ---- Trailer ----

TEST_F(CoverageTableGdiTest, TrailerWithRemarkSignaturesAndFooter) {
    SetUpOneSiteOffer();
    // The remark holds a "%", a "~" and one 300-character word that has to be broken to fit the
    // frame.
    g_Offer.CoverLetterRemark = "Önrész 10% ~ 50 eFt. " + CString(U'x', 300);
    g_AppTitle = "Corvalinde";
    g_AppVersion = "1.37";
    // A fixed clock makes the stamp in the footer text predictable.
    doubles::TestClock().Set(COleDateTime(2026, 3, 4, 9, 0, 0));

    const double end = DrawCoverTrailerGdi(&page, 6.0, 2, 3);

    const CanvasRecord building = Run("Épületek vagyonértékelési módja:");
    EXPECT_EQ(building.run.origin, (POINT{60, 616}));
    EXPECT_EQ(building.font.weight, FW_BOLD);
    const std::vector<CanvasRecord> bases = Runs("új értéken");
    ASSERT_EQ(bases.size(), 2u) << "buildings and machinery";
    EXPECT_TRUE(bases[0].font.italic && bases[1].font.italic);
    EXPECT_TRUE(Drawn("Gépek/berendezések vagyonértékelési módja:"));
    EXPECT_EQ(Run("Megjegyzés (ajánlatkéréstől való eltérés, stb.):").font.weight, FW_BOLD);

    // The remark as typed, "%" once and "~" printed, its long word broken inside the frame.
    const CanvasRecord remark = RunStarting("Önrész");
    EXPECT_EQ(remark.run.text.Utf8(), "Önrész 10% ~ 50 eFt.");
    int remarkCharacters = 0;
    for (const CanvasRecord& r : device.Texts()) {
        // Only runs beginning with "x" are pieces of the long word. Their lengths must add up to
        // 300, and every piece must stay between x = 92 and 761.
        if (r.run.text.Find('x') != 0) continue;
        remarkCharacters += r.run.text.GetLength();
        EXPECT_GE(r.run.origin.x, 92);
        EXPECT_LE(r.run.origin.x + Width(r), 761);
    }
    EXPECT_EQ(remarkCharacters, 300);

    for (const char* sentence : {"A biztosítási szerződés értékkövetéses rendszerű.",
                                 "Díjkalkulációnk a fenti dátumtól számított 30 napig érvényes."}) {
        EXPECT_EQ(Run(sentence).run.origin.x, 91) << sentence;
    }
    const CanvasRecord attachment = Run("Melléklet: Corvalinde díjkalkuláció");
    EXPECT_TRUE(attachment.font.italic);
    // The returned end lies 1.2 in below the bottom of the attachment line, within about one
    // pixel.
    const int attachmentBottom = attachment.run.origin.y + 16;  // 9 points: 13 pixels, lines 16 apart
    EXPECT_NEAR(end, attachmentBottom / 100.0 + 1.2, 0.011);

    // Names centred in their columns 0.4 in under the attachment line, positions 0.2 in lower.
    const CanvasRecord left = Run("Dr. Nagy Ferenc");
    const CanvasRecord right = Run("Szabó Éva");
    // Each name's centre must lie within 3 pixels of its column's midpoint: 92 to 426 on the left,
    // 427 to 670 on the right.
    EXPECT_NEAR(left.run.origin.x + Width(left) / 2.0, (92 + 426) / 2.0, 3);
    EXPECT_NEAR(right.run.origin.x + Width(right) / 2.0, (427 + 670) / 2.0, 3);
    // 20 pixels is the 0.2 in drop from a name to its position.
    EXPECT_EQ(Run("igazgató").run.origin.y - left.run.origin.y, 20);
    EXPECT_EQ(Run("üzletkötő").font.pixelHeight, 13);

    EXPECT_EQ(Run("Minta Kereskedelmi Kft. (260304)").run.origin, (POINT{51, 1100}));
    EXPECT_EQ(Run("Corvalinde V1.37").font.pixelHeight, 8);
    const CanvasRecord pageNumber = Run("2. oldal, összesen: 3 ");
    // The page number's right edge is at 776 pixels, 0.24 in from the page's right edge.
    EXPECT_EQ(pageNumber.run.origin.x + Width(pageNumber), 776) << "right-aligned";
}

TEST_F(CoverageTableGdiTest, TrailerWithoutRemarkOrPageNumbers) {
    // A remark of only blanks and line breaks counts as no remark: no heading and no frame.
    g_Offer.CoverLetterRemark = "  \r\n ";
    // Page numbers of -1 leave out the "oldal" line. The fixture sets only the parties, so there
    // are no sums to value.
    const double end = DrawCoverTrailerGdi(&page, 6.0, -1, -1);
    EXPECT_FALSE(Drawn("Megjegyzés"));
    EXPECT_FALSE(Drawn("vagyonértékelési")) << "no buildings and no machinery";
    EXPECT_FALSE(Drawn("oldal"));
    // No polygon at all: without a remark there is no frame, and no table is drawn by this call.
    EXPECT_TRUE(device.Records(CanvasRecord::Kind::Polygon).empty()) << "no remark frame";
    const int attachmentBottom = Run("Melléklet: Corvalinde díjkalkuláció").run.origin.y + 16;
    EXPECT_NEAR(end, attachmentBottom / 100.0 + 1.2, 0.011);
}

// This test is outside the fixture, so it clears the globals it sets itself at the end. Ids 160 to
// 162 give party name with stamp, title with version, and page of total; 163 gives an empty
// string.
TEST(SpecialPlaceholderText, FooterTextsOfThePrintedPage) {
    g_Offer.PartyName = "Próba Kft.";
    g_AppTitle = "Corvalinde";
    g_AppVersion = "2.0";
    doubles::TestClock().Set(COleDateTime(2009, 11, 5, 9, 0, 0));
    EXPECT_EQ(SpecialPlaceholderText(160, 1, 1), "Próba Kft. (091105)");
    EXPECT_EQ(SpecialPlaceholderText(161, 1, 1), "Corvalinde V2.0");
    EXPECT_EQ(SpecialPlaceholderText(162, 2, 3), "2. oldal, összesen: 3 ");
    EXPECT_EQ(SpecialPlaceholderText(163, 2, 3), "");
    g_Offer.ResetAll();
    g_AppTitle.Empty();
    g_AppVersion.Empty();
}

}  // namespace
