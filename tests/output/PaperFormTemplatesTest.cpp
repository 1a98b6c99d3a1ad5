// The templates that are also printed on paper follow the paper printer's rules: it picks an
// element's kind by the first letter of its name, and a text keeps the font and alignment of the
// text before it unless it names its own.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

#include "FormTestSupport.h"

namespace {

constexpr int kPaperTemplates[] = {106, 107, 108, 110, 111, 112, 113, 115, 117, 129,
                                   131, 136, 137, 139, 140, 141, 154, 169, 171};

// Elements only the PDF draws, named so that the paper printer passes them over: the mandate's
// heading rule (paper draws its own).
bool IsPdfOnly(int id, const std::string& name) { return id == 169 && name == "VonalFejlec"; }

// The letter the paper printer expects for what the draw holds.
char ExpectedLetter(const pugi::xml_node& draw) {
    const pugi::xml_node value = draw.child("value");
    if (value.child("text")) return 'T';
    if (value.child("line")) return 'L';
    if (value.child("rectangle")) return 'R';
    return '?';
}

TEST(PaperFormTemplates, NameTheirElementsByKindAndSetEveryText) {
    for (int id : kPaperTemplates) {
        const std::string xml = ReadSourceFile("resources/forms/" + std::to_string(id) + ".xml");
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(xml.c_str())) << id;
        int texts = 0;
        for (const pugi::xpath_node& found : document.select_nodes("//draw")) {
            const pugi::xml_node draw = found.node();
            const std::string name = draw.attribute("name").value();
            const char letter = ExpectedLetter(draw);
            ASSERT_FALSE(name.empty()) << id;
            if (IsPdfOnly(id, name)) continue;
            EXPECT_TRUE(name[0] == letter || (letter == 'R' && name[0] == 'N')) << id << " " << name;
            if (letter != 'T') continue;
            ++texts;
            EXPECT_TRUE(draw.child("font").attribute("size")) << id << " " << name;
            EXPECT_TRUE(draw.child("para").attribute("hAlign")) << id << " " << name;
            EXPECT_TRUE(draw.attribute("minH")) << id << " " << name << ": the paper printer's height";
        }
        EXPECT_GT(texts, 0) << id;
    }
}

}  // namespace
