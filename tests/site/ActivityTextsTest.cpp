// The picker's two texts: the descriptions of the activities, written from the activity table, and
// the definition of a shopping centre. Read as the viewer reads them.
#include <gtest/gtest.h>

#include <string>

#include "document/ActivityTable.h"
#include "platform/core/Resources.h"
#include "platform/gui/RtfReader.h"

namespace {

// Every paragraph of the rich text, its runs joined.
std::vector<std::string> ParagraphsOf(UINT id) {
    const std::span<const BYTE> bytes = FindRcData(id);
    const RtfDocument document = ReadRtf(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    std::vector<std::string> paragraphs;
    for (const RtfParagraph& paragraph : document.paragraphs) {
        std::string text;
        for (const RtfRun& run : paragraph.runs) text += run.text;
        paragraphs.push_back(text);
    }
    return paragraphs;
}

std::string ClassText(int hazardClass) {
    if (hazardClass == kHeadOfficeHazardClass) return "ZIZ";
    return hazardClass == 0 ? "-" : std::to_string(hazardClass);
}

}  // namespace

// After the title and the introduction, every row of the table in its order: sections and
// divisions as "code  name" headings, each activity as "code  name" with a line of its classes.
TEST(ActivityTexts, DescriptionsListEveryRowInTableOrder) {
    const std::vector<std::string> paragraphs = ParagraphsOf(175);
    ASSERT_FALSE(paragraphs.empty());
    EXPECT_EQ(paragraphs[0], "Tevékenységek leírása");
    size_t at = 1;
    int found = 0;
    for (int row = 0; row < kActivityRowCount; ++row) {
        const ActivityRow& activity = g_ActivityTable[static_cast<size_t>(row)];
        std::string expected = std::string(activity.Code) + "  " + activity.Name;
        if (activity.Level == ActivityLevelActivity)
            expected += "\nVeszélyességi osztályok – tűz: " + ClassText(activity.HazardClass[HazardFire]) +
                        ", betöréses lopás: " + ClassText(activity.HazardClass[HazardBurglary]) +
                        ", felelősség: " + ClassText(activity.HazardClass[HazardLiability]);
        while (at < paragraphs.size() && paragraphs[at] != expected) ++at;
        if (at == paragraphs.size()) {
            ADD_FAILURE() << "row " << row << " missing or out of order: " << expected;
            break;
        }
        ++found;
    }
    EXPECT_EQ(found, kActivityRowCount);
    const std::string whole = [&] {
        std::string text;
        for (const std::string& p : paragraphs) text += p + "\n";
        return text;
    }();
    EXPECT_NE(whole.find("„ZIZ” jelöli azt az osztályt, amelyről a központ dönt"), std::string::npos);
    EXPECT_NE(whole.find("3511  Hajógyártás, -javítás"), std::string::npos);
    EXPECT_NE(whole.find("3511  Naperőművek és napelemes energia-átalakító egységek(villamosenergia-termelés)"),
              std::string::npos);
}

TEST(ActivityTexts, ShoppingCentreDefinitionNamesItsActivity) {
    const std::vector<std::string> paragraphs = ParagraphsOf(1598);
    ASSERT_GE(paragraphs.size(), 3u);
    EXPECT_EQ(paragraphs[0], "Bevásárló központ definíció");
    std::string whole;
    for (const std::string& p : paragraphs) whole += p + "\n";
    EXPECT_NE(whole.find("bevásárló központnak az az épület vagy egybeépített épületegyüttes minősül"), std::string::npos);
    EXPECT_NE(whole.find("az 5200 „Pláza” tevékenységet kell választani"), std::string::npos);
}
