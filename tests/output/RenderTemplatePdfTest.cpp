#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "FormTestSupport.h"
#include "output/CPdfDocument.h"
#include "output/RenderTemplatePdf.h"
#include "platform/core/Clock.h"

namespace {

class StoppedClock : public Clock {
public:
    COleDateTime Now() const override { return COleDateTime(2024, 3, 7, 10, 0, 0); }
};

std::string Form(const std::string& draws) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xdp:xdp xmlns:xdp=\"http://ns.adobe.com/xdp/\"><template>"
           "<subform name=\"lap\">" + draws + "</subform></template></xdp:xdp>";
}

std::string TextDraw(const std::string& name, const std::string& y, const std::string& text,
                     const std::string& font = "<font size=\"10pt\"/>", const std::string& w = "150mm") {
    return "<draw name=\"" + name + "\" x=\"20mm\" y=\"" + y + "\" w=\"" + w + "\" h=\"8mm\"><value><text>" + text +
           "</text></value><para hAlign=\"left\"/>" + font + "</draw>";
}

std::string LineDraw(const std::string& name, const std::string& y, const std::string& edge) {
    return "<draw name=\"" + name + "\" x=\"20mm\" y=\"" + y + "\" w=\"100mm\" h=\"0mm\"><value><line>" + edge +
           "</line></value></draw>";
}

// Draws the template as the builders do (pass 0, then pass 1) on one A4 page and writes the file.
std::string Render(const std::string& xml, CFakeFormSource& source, PdfPageRequest request, const std::string& name) {
    TestResources resources({{static_cast<UINT>(request.templateId), xml}});
    CPdfDocument document;
    HPDF_Page page = document.AddA4Page(request.templateId == 171);
    for (int pass : {0, 1}) {
        request.pass = pass;
        RenderTemplatePdf(document, page, source, request);
    }
    std::vector<BYTE> bytes;
    EXPECT_TRUE(document.SaveToMemory(bytes));
    std::string path = TestOutputPath(name);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

class RenderTemplatePdfTest : public ::testing::Test {
protected:
    StoppedClock clock;
    ScopedService<Clock> installedClock{clock};
    CFakeFormSource source;
};

TEST_F(RenderTemplatePdfTest, SetsStaticTextsFieldsAndTheRenderersOwnFields) {
    source.fields[{110, 89}] = "Árvíztűrő tükörfúrógép";
    std::string xml = Form(TextDraw("T1", "20mm", "részletez[ {} hosszú") + TextDraw("T2", "30mm", " $89XXX ") +
                           TextDraw("T3", "40mm", "$160") + TextDraw("T4", "50mm", "$161") +
                           TextDraw("T5", "60mm", "$162") + TextDraw("T6", "70mm", "$27"));

    std::string path = Render(xml, source, {.templateId = 110, .pageIndex = 2, .pageCount = 10}, "render_texts.pdf");

    std::string text = PdfText(path);
    EXPECT_NE(text.find("részletező ŐŰ hosszú"), std::string::npos) << text;
    EXPECT_NE(text.find("Árvíztűrő tükörfúrógép"), std::string::npos) << text;
    EXPECT_NE(text.find("Próba Kft. (240307)"), std::string::npos) << text;
    EXPECT_NE(text.find("Corvalinde V1.37.1"), std::string::npos) << text;
    EXPECT_NE(text.find("3. oldal, összesen: 10"), std::string::npos) << text;
    ASSERT_EQ(source.queries.size(), 2u);  // 89 and 27; 160 to 162 never reach the provider
    EXPECT_EQ(source.queries[0].field, 89);
    EXPECT_EQ(source.queries[1].field, 27);
    EXPECT_TRUE(QpdfCheckClean(path));
}

std::string RectDraw(const std::string& y, const std::string& content) {
    return "<draw x=\"20mm\" y=\"" + y + "\" w=\"50mm\" h=\"10mm\"><value><rectangle>" + content +
           "</rectangle></value></draw>";
}

// The drawing operators of the page, one per line, without the text objects.
std::string Operators(const std::string& path) {
    std::string streams = PdfContentStreams(path);
    return std::regex_replace(streams, std::regex("BT[\\s\\S]*?ET\n"), "");
}

TEST_F(RenderTemplatePdfTest, DrawsLinesByThicknessAndRectanglesFilledOrOutlined) {
    std::string xml = Form(LineDraw("L1", "20mm", "") +                                  // no edge: thick
                           LineDraw("L2", "30mm", "<edge thickness=\"0.014in\"/>") +
                           LineDraw("L3", "40mm", "<edge thickness=\"0.508mm\"/>") +
                           LineDraw("L4", "50mm", "<edge thickness=\"0.2mm\"/>") +      // hairline
                           RectDraw("60mm", "<edge presence=\"hidden\"/><fill><color value=\"251,236,199\"/></fill>") +
                           RectDraw("80mm", "<edge thickness=\"2\"/>") +
                           RectDraw("100mm", "<edge presence=\"hidden\"/>") +                   // draws nothing
                           RectDraw("120mm", "<edge/><fill><color value=\"10,20,30\"/></fill>"));
    source.tints[1] = RGB(0, 51, 255);

    std::string ops = Operators(Render(xml, source, {.templateId = 110}, "render_lines.pdf"));

    // Lines go corner to corner of their box, here horizontally at 20, 30, 40 and 50 mm.
    EXPECT_NE(ops.find("1.8 w\n0 0 0 RG\n56.6928 785.13123 m\n340.1568 785.13123 l\nS"), std::string::npos) << ops;
    EXPECT_NE(ops.find("1 w\n0 0 0 RG\n56.6928 756.78479 m"), std::string::npos) << ops;
    EXPECT_NE(ops.find("1.8 w\n0 0 0 RG\n56.6928 728.43842 m"), std::string::npos) << ops;
    EXPECT_NE(ops.find("0 w\n0 0 0 RG\n56.6928 700.09198 m"), std::string::npos) << ops;
    // The tint becomes print colour 2; a filled box is not outlined; its edge is invisible.
    EXPECT_NE(ops.find("0 0.2 1 rg\n1 w\n0 0.2 1 RG\n56.6928 643.39917 141.73199 28.3464 re\nf\n0 0 0 rg"),
              std::string::npos) << ops;
    EXPECT_NE(ops.find("2 w\n0 0 0 RG\n56.6928 586.70642 141.73199 28.3464 re\nS"), std::string::npos) << ops;
    EXPECT_EQ(ops.find("530.0"), std::string::npos) << ops;
    // A coloured box with a visible edge is filled, and only filled.
    EXPECT_NE(ops.find("56.6928 473.3208 141.73199 28.3464 re\nf"), std::string::npos) << ops;
    EXPECT_EQ(ops.find("re\nB"), std::string::npos) << ops;
}

}  // namespace
