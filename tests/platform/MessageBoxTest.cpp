/*
 * Checks the message box layer: the icon given to a box that has none, which button counts as the
 * default answer, and where AfxMessageBox sends each box. A test installs a recording
 * MessageBoxService for its scope, or installs none, in which case the text goes to standard
 * error.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/MessageBox.h"
#include "platform/core/Resources.h"

TEST(MessageBox, BoxWithoutIconGetsTheDefaultOne) {
    struct Case {
        UINT type;
        UINT shown;
    };
    // Yes/No types get a question icon and OK types an exclamation. Retry/Cancel gets none, and an
    // icon already given is kept.
    const Case cases[] = {
        {MB_OK, MB_OK | MB_ICONEXCLAMATION},
        {MB_OKCANCEL, MB_OKCANCEL | MB_ICONEXCLAMATION},
        {MB_YESNO, MB_YESNO | MB_ICONQUESTION},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, MB_YESNOCANCEL | MB_DEFBUTTON2 | MB_ICONQUESTION},
        {MB_RETRYCANCEL, MB_RETRYCANCEL},
        {MB_OK | MB_ICONINFORMATION, MB_OK | MB_ICONINFORMATION},
        {MB_YESNO | MB_ICONSTOP, MB_YESNO | MB_ICONSTOP},
    };
    for (const Case& c : cases) EXPECT_EQ(WithDefaultIcon(c.type), c.shown) << c.type;
}

TEST(MessageBox, DefaultButtonFollowsTheType) {
    EXPECT_EQ(DefaultButtonOf(MB_OK), IDOK);
    EXPECT_EQ(DefaultButtonOf(MB_YESNO), IDYES);
    // MB_DEFBUTTON2 picks the type's second button, here No.
    EXPECT_EQ(DefaultButtonOf(MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(DefaultButtonOf(MB_YESNOCANCEL | MB_DEFBUTTON3 | MB_ICONQUESTION), IDCANCEL);
    EXPECT_EQ(DefaultButtonOf(MB_OKCANCEL | MB_DEFBUTTON3), IDOK);  // no third button: the first
    EXPECT_EQ(DefaultButtonOf(MB_ABORTRETRYIGNORE | MB_DEFBUTTON2), IDRETRY);
}

namespace {
class RecordingBox : public MessageBoxService {
public:
    // Keeps each text and type in order and always answers IDNO.
    int Show(const CString& text, UINT type) override {
        texts.push_back(text);
        types.push_back(type);
        return IDNO;
    }
    std::vector<CString> texts;
    std::vector<UINT> types;
};
}  // namespace

TEST(MessageBox, BoxesGoToTheInstalledService) {
    static const StringResource strings[] = {{61705, "Command failed."}};
    // A table with only string 61705, so AfxMessageBox(61705) has that text to show.
    const ResourceTable table{strings, {}, {}, {}};
    const ResourceTableOverride resources(table);
    RecordingBox box;
    const ScopedService<MessageBoxService> installed(box);

    EXPECT_EQ(AfxMessageBox("Menti a változásokat?", MB_YESNO), IDNO);
    AfxMessageBox(61705);
    ASSERT_EQ(box.texts.size(), 2u);
    EXPECT_EQ(box.texts[0], "Menti a változásokat?");
    EXPECT_EQ(box.types[0], MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(box.texts[1], "Command failed.");
    EXPECT_EQ(box.types[1], MB_OK | MB_ICONEXCLAMATION);
}

TEST(MessageBox, WithoutAServiceTheTextGoesToTheErrorStream) {
    const ScopedService<MessageBoxService> noService(nullptr);
    ::testing::internal::CaptureStderr();
    // No service can ask the user, so the answer is the default button, here the second of Yes/No.
    const int answer = AfxMessageBox("Hibás irányítószám!", MB_YESNO | MB_DEFBUTTON2);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Hibás irányítószám!\n");
    EXPECT_EQ(answer, IDNO);
}
