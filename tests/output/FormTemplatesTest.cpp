/*
 * Renders each template in kTemplates into a one-page PDF, with every listed field answered by the
 * same sample text, and checks three things: the template asked for exactly its listed fields,
 * qpdf finds no warnings, and the page-number text appears. RenderSample fills a fresh
 * CFakeFormSource, draws pass 0 and then pass 1 on one A4 page, and saves the file under the test
 * output folder. AskedFields then reads back the queries the source logged. Each template gets its
 * own source, so the comparison sees only that template's questions.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "FormTestSupport.h"
#include "output/CPdfDocument.h"
#include "output/RenderTemplatePdf.h"

namespace {

// Inclusive at both ends: Range(57, 72) holds 16 numbers. A first value greater than the last
// gives an empty set.
std::set<int> Range(int first, int last) {
    std::set<int> numbers;
    for (int n = first; n <= last; ++n) numbers.insert(n);
    return numbers;
}

// Merges the parts into one set, so a number that appears in two parts counts once.
std::set<int> Union(std::initializer_list<std::set<int>> parts) {
    std::set<int> all;
    for (const std::set<int>& part : parts) all.insert(part.begin(), part.end());
    return all;
}

// Draws one of the program's templates with every field answered by a sample text, and leaves
// the page in the build folder for a person to look at.
std::string RenderSample(UINT templateId, CFakeFormSource& source, const std::set<int>& fields, const char* sample) {
    // Answers are keyed by template id and field number, so answers already stored for other
    // templates are left as they are.
    for (int field : fields) source.fields[{static_cast<int>(templateId), field}] = sample;
    CPdfDocument document;
    // Only template 171 passes true to AddA4Page; every other template gets the page the false
    // flag gives.
    HPDF_Page page = document.AddA4Page(templateId == 171);
    // Both passes draw onto the same page, pass 0 before pass 1, and the page count of 1 goes with
    // each request.
    for (int pass : {0, 1}) {
        RenderTemplatePdf(document, page, source, {.templateId = static_cast<int>(templateId), .pass = pass, .pageCount = 1});
    }
    std::vector<BYTE> bytes;
    // A failed save is recorded as a test failure, but the file is still written and its path
    // returned, so the later checks run on whatever bytes came back.
    EXPECT_TRUE(document.SaveToMemory(bytes));
    std::string path = TestOutputPath("form_" + std::to_string(templateId) + ".pdf");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// A field asked for more than once counts once, so the test compares which fields were asked, not
// how often.
std::set<int> AskedFields(const CFakeFormSource& source) {
    std::set<int> asked;
    for (const FieldQuery& query : source.queries) asked.insert(query.field);
    return asked;
}

// Each template places exactly the fields its provider answers.
struct TemplateFields {
    UINT templateId;
    std::set<int> fields;
};

// A template with an empty set, such as 120 to 125, must ask for no field at all.
const TemplateFields kTemplates[] = {
    {106, Range(1, 100)},
    {107, Union({Range(1, 55), Range(57, 72), Range(163, 169), Range(200, 202)})},  // 68 for the share, not 56 and "%"
    {108, Union({Range(47, 48), Range(66, 67), Range(68, 148), Range(149, 154), Range(163, 164), Range(200, 207),
                 Range(210, 215), Range(220, 227), Range(230, 235), Range(240, 245)})},
    {120, {}}, {121, {}}, {122, {}}, {123, {}}, {124, {}}, {125, {}},
    {126, Union({Range(68, 146), Range(149, 151), Range(200, 207), Range(210, 215), Range(220, 226), Range(230, 235),
                 Range(240, 245), Range(250, 261), Range(270, 275)})},
    {127, Union({Range(47, 48), Range(66, 67), {119}, Range(145, 148), Range(152, 154), Range(163, 164), {227},
                 Range(280, 282)})},
    {138, Union({Range(47, 48), Range(66, 67), Range(68, 148), Range(149, 154), Range(163, 164), Range(200, 202),
                 Range(210, 215), Range(220, 227), Range(230, 235), Range(240, 245), Range(250, 261), Range(270, 275)})},
    {110, Union({Range(1, 26), {28}, Range(30, 33), Range(36, 61), Range(63, 65), Range(67, 73), Range(80, 87), Range(90, 92)})},
    {111, Union({Range(60, 113), Range(152, 155), {157}, Range(190, 194), Range(200, 207)})},
    {112, Union({Range(122, 137), Range(139, 151), {153}, Range(155, 158), {173}, Range(177, 188), Range(191, 198),
                 {200, 201}, Range(210, 213)})},
    {113, Range(500, 503)},
    {115, Union({{1, 2}, Range(10, 27), Range(30, 36)})},
    {117, Union({{1, 2}, Range(10, 50)})},
    {129, Range(1, 12)},
    {131, {1, 2}},
    {136, {1}},
    {137, {}},
    {139, Union({Range(1, 24), Range(33, 34), Range(69, 79), Range(101, 124)})},
    {140, Union({Range(1, 3), Range(10, 55), Range(60, 105), Range(110, 156), Range(210, 255)})},
    {141, Union({Range(1, 3), Range(10, 55), Range(60, 105), Range(110, 157), Range(210, 255), Range(260, 305),
                 Range(310, 355), Range(360, 405)})},
    {153, {1}},
    {154, {1}},
    {169, Union({{9, 42}, Range(11, 34), Range(50, 110)})},
    {171, Union({Range(1, 5), Range(10, 249), Range(300, 323)})},
    {1934, {1, 2}},
    {1941, {}},
    {1942, {}},
    {1943, {}},
    {130, {}},
    {1945, {1}},
};

TEST(FormTemplates, PlaceEveryFieldTheirProvidersAnswer) {
    for (const TemplateFields& form : kTemplates) {
        CFakeFormSource source;
        // A nonzero picture id makes the fake source's HasProductGroup answer true for every
        // template drawn here.
        source.productGroupPicture = 556;

        // The approval request's block stands under the list's last row: a list whose first row is
        // empty ends on the page drawn.
        std::set<int> answered = form.fields;
        // Field 101 of template 139 is left unanswered here, yet it stays in form.fields, so the
        // check below still requires the template to ask for it.
        if (form.templateId == 139) answered.erase(101);
        std::string path = RenderSample(form.templateId, source, answered, "Minta");

        // Compares against the full listed set, not the answered one; a field the template skipped
        // or an extra one it asked for both fail here.
        EXPECT_EQ(AskedFields(source), form.fields) << form.templateId;
        EXPECT_TRUE(QpdfCheckClean(path)) << form.templateId;
        // The building list's page number is a field of its own (160 to 162 are row fields there).
        if (form.templateId != 171) {
            // Every template except 171 must show the page-number text for page 1 of a one-page
            // document.
            EXPECT_NE(PdfText(path).find("1. oldal, összesen: 1"), std::string::npos) << form.templateId;
        }
    }
}

}  // namespace
