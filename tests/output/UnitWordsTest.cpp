// A unit or word of our forms' own after a value ("Ft", "eFt", "‰", "hónap", "fő", "M Ft/kár;")
// stands only beside its number: next to an empty field the form shows neither.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "DocumentPages.h"
#include "FormTestSupport.h"
#include "OfferPdfSamples.h"
#include "RecordedTexts.h"
#include "SampleOffers.h"
#include "tests/document/RecordFileSupport.h"
#include "output/CFormTemplate.h"
#include "output/COfferFormSource.h"
#include "output/RenderTemplateGdi.h"
#include "output/TemplateTexts.h"
#include "platform/canvas/RecordingDevice.h"

namespace fs = std::filesystem;

namespace {

// The words of ours that follow a value on a form.
const std::set<std::string> kUnitWords = {"Ft",   "eFt",       "‰",       "%",  "hónap", "fő", "Ft/fő",
                                          "m2",   "M Ft/kár;", "M Ft/év", "nap", "év",   "db", "M Ft/kár/év"};

// How close after its value a unit stands, on the value's line (points).
constexpr double kMmToPoints = 72.0 / 25.4;
constexpr double kUnitGap = 4 * kMmToPoints;
constexpr double kSameLine = 2.5 * kMmToPoints;

// The direct-debit mandate is a bank's form of boxes, filled in by hand where the offer leaves
// them empty: its words stay beside the empty boxes.
constexpr int kHandFilledForm = 169;

struct Unit {
    int templateId;
    int field;
    FormDraw draw;
};

// Every unit word of every form template of ours with the field whose value it follows: the
// nearest field ending just before it on its line.
std::vector<Unit> UnitsOfEveryForm() {
    std::vector<Unit> units;
    const fs::path folder = fs::path(CORVA_TEST_DATA_DIR) / ".." / ".." / "resources" / "forms";
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".xml") continue;
        const int templateId = std::stoi(entry.path().stem().string());
        if (templateId == kHandFilledForm) continue;
        const std::optional<CFormTemplate> form =
            CFormTemplate::Parse(ReadSourceFile("resources/forms/" + entry.path().filename().string()));
        EXPECT_TRUE(form) << entry.path();
        if (!form) continue;
        for (const FormDraw& word : form->Draws()) {
            if (word.kind != FormDrawKind::Text || word.text.Find(U'$') >= 0) continue;
            if (!kUnitWords.contains(StaticText(word.text).Utf8())) continue;
            const FormDraw* value = nullptr;
            for (const FormDraw& field : form->Draws()) {
                if (field.kind != FormDrawKind::Text || field.text.Find(U'$') < 0) continue;
                const double gap = word.x - (field.x + field.w);
                if (gap < 0 || gap > kUnitGap || std::fabs(word.y - field.y) > kSameLine) continue;
                if (!value || field.x + field.w > value->x + value->w) value = &field;
            }
            if (value) units.push_back({templateId, FieldNumber(value->text), word});
        }
    }
    return units;
}

// One site with an address and an activity, and nothing insured.
void SetUpOfferWithoutCovers() {
    SetUpParties();
    CTelephely& site = g_Offer.Sites[0];
    site.ActivityIndex = ActivityRowOf("5212");
    site.Address.PostalCode = 6720;
    site.Address.Town = "Szeged";
    site.Address.Street = "Tisza Lajos körút 1.";
}

// Every cover of the offer and of its site: property, burglary, equipment, glass, courier robbery,
// interruption, transit, the liability kinds, the solar plant and the winery.
void SetUpOfferWithEveryCover() {
    SetUpOfferLevelCovers();
    AddSolarPlant(g_Offer.Sites[0]);
    AddWinery(g_Offer.Sites[0]);
}

struct OfferCase {
    const char* name;
    std::function<void()> setUp;
};
const OfferCase kOffers[] = {{"every cover", SetUpOfferWithEveryCover}, {"no cover", SetUpOfferWithoutCovers}};

class UnitWords : public ::testing::Test {
protected:
    void TearDown() override { g_Offer.ResetAll(); }
};

TEST_F(UnitWords, StandOnlyBesideAValueOnEveryForm) {
    const std::vector<Unit> units = UnitsOfEveryForm();
    // The forms' words found: the premium calculation's months and its totals, the site sheets'
    // tables and the cover sheet's liability limits among them.
    const auto found = [&](int templateId, int field, const char* word) {
        return std::ranges::any_of(units, [&](const Unit& u) {
            return u.templateId == templateId && u.field == field && StaticText(u.draw.text).Utf8() == word;
        });
    };
    EXPECT_TRUE(found(106, 52, "hónap"));
    EXPECT_TRUE(found(106, 50, "fő"));
    EXPECT_TRUE(found(107, 47, "eFt"));
    EXPECT_TRUE(found(108, 114, "eFt"));
    EXPECT_TRUE(found(108, 115, "‰"));
    EXPECT_TRUE(found(108, 117, "Ft"));
    EXPECT_TRUE(found(108, 226, "Ft"));
    EXPECT_TRUE(found(112, 146, "M Ft/kár;"));
    EXPECT_TRUE(found(112, 147, "M Ft/év"));

    for (const OfferCase& offer : kOffers) {
        offer.setUp();
        CProviderFormSource source;
        int empty = 0;
        for (const Unit& unit : units) {
            FieldQuery query{.templateId = unit.templateId, .field = unit.field, .site = 0, .sub = 1, .count = 1};
            FieldText value = source.GetFieldText(query);
            value.text.Trim();
            const bool hasValue = value.present && !value.text.IsEmpty();
            empty += !hasValue;
            EXPECT_EQ(IsFormDrawShown(source, query, unit.draw.name), hasValue)
                << offer.name << ": " << unit.templateId << " field " << unit.field << " \""
                << StaticText(unit.draw.text).Utf8() << "\" (" << unit.draw.name.Utf8() << ") beside \""
                << value.text.Utf8() << "\"";
        }
        EXPECT_GT(empty, 0) << offer.name;
        g_Offer.ResetAll();
    }
}

// What the customer reads: the interruption row of the premium calculation names its months only
// with the number, and the employees' count its unit only with the count; the PDF file and the
// paper alike.
TEST_F(UnitWords, PremiumCalculationPrintsTheMonthsOnlyWithTheirNumber) {
    const struct {
        const char* name;
        std::function<void()> setUp;
        const char* interruptionRow;  // empty: the row shows no month
        int months;
    } cases[] = {{"every cover", SetUpOfferWithEveryCover, "Üzemszünet-biztosítás 3 hónap", 1},
                 {"no cover", SetUpOfferWithoutCovers, "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        const std::string path = RenderOfferSample(std::string("díjkalkuláció ") + c.name + ".pdf", {{.templateId = 106}});
        const std::vector<std::string> pages = pagetext::PagesOf(path);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pagetext::CountWhole(pages[0], "hónap"), c.months);
        EXPECT_EQ(pagetext::CountWhole(pages[0], "fő"), 2 * c.months);
        EXPECT_EQ(pagetext::CountWhole(pages[0], "Üzemszünet-biztosítás"), 1);
        if (*c.interruptionRow) {
            EXPECT_EQ(pagetext::CountWhole(pages[0], c.interruptionRow), 1);
        }

        RecordingDevice device{800, 1200, 100, 100};
        CDC dc{device};
        CPage page{0, 0, 800, 1200, &dc, MM_TEXT, "Ariel", 1000, 1000};
        COfferFormSource offer;
        RenderTemplateGdi(page, offer, PaperPageRequest{106});
        EXPECT_EQ(RunsOf(device, "hónap").size(), static_cast<size_t>(c.months));
        EXPECT_EQ(RunsOf(device, "Üzemszünet-biztosítás").size(), 1u);
        g_Offer.ResetAll();
    }
}

}  // namespace
