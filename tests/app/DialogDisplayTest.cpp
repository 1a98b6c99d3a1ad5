/*
 * Checks the DDX_Show helpers on a dialog built from an in-memory resource table: template 950
 * with four static labels. Each helper writes its value's text into a label whichever way the
 * exchange runs, leaves m_bSaveAndValidate as it was, and never reads the label back. Amounts get
 * dots between thousands and are taken as unsigned, and an id with no control leaves the form as
 * it was.
 */
#include <gtest/gtest.h>

#include "app/controls/DialogDisplay.h"
#include "platform/core/Resources.h"
#include "platform/gui/CDialog.h"

namespace {

// The test form's four labels.
constexpr int kAmountLabel = 1001;
constexpr int kTwoDecimalsLabel = 1002;
constexpr int kDecimalsLabel = 1003;
constexpr int kIntegerLabel = 1004;
constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE;
constexpr DialogControl kControls[] = {
    {WindowClass::Static, "", kAmountLabel, kLabel, 0, 5, 5, 80, 10, {}},
    {WindowClass::Static, "", kTwoDecimalsLabel, kLabel, 0, 5, 20, 80, 10, {}},
    {WindowClass::Static, "", kDecimalsLabel, kLabel, 0, 5, 35, 80, 10, {}},
    {WindowClass::Static, "", kIntegerLabel, kLabel, 0, 5, 50, 80, 10, {}},
};
constexpr DialogTemplate kDialogs[] = {{950, 0, 0, 100, 70, WS_POPUP, 0, "Kijelzés", "", 0, "", kControls}};
// m_resources is declared before m_dialog, so the table is in place before Create looks up 950.
constexpr ResourceTable kTable{{}, {}, {}, kDialogs};

class DialogDisplay : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dialog.Create(950)); }
    void TearDown() override { m_dialog.DestroyWindow(); }
    CString TextOf(int id) const { return m_dialog.GetDlgItem(id)->GetWindowText(); }

    ResourceTableOverride m_resources{kTable};
    CDialog m_dialog;
};

}  // namespace

TEST_F(DialogDisplay, WritesInBothDirectionsAndNeverReads) {
    for (BOOL save : {FALSE, TRUE}) {
        CDataExchange dx(&m_dialog, save);
        // save adds 1 to each value, so every label's text differs between the two passes and a
        // label left unwritten would show.
        DDX_ShowAmount(&dx, kAmountLabel, 1234567u + static_cast<unsigned int>(save));
        DDX_ShowDouble2(&dx, kTwoDecimalsLabel, 2.675 + save);
        // The number of decimals grows with save, from 3 to 4, giving 0.125 and then 0.1250.
        DDX_ShowDouble(&dx, kDecimalsLabel, 0.125, 3 + save);
        DDX_ShowInt(&dx, kIntegerLabel, -42 - save);
        EXPECT_EQ(dx.m_bSaveAndValidate, save);
        EXPECT_EQ(TextOf(kAmountLabel), save ? "1.234.568" : "1.234.567");
        EXPECT_EQ(TextOf(kTwoDecimalsLabel), save ? "3.67" : "2.67");  // "%.2f" of the double as it is
        EXPECT_EQ(TextOf(kDecimalsLabel), save ? "0.1250" : "0.125");
        EXPECT_EQ(TextOf(kIntegerLabel), save ? "-43" : "-42");
    }
}

TEST_F(DialogDisplay, AmountTakenAsUnsigned) {
    CDataExchange dx(&m_dialog, TRUE);
    // -1 cast to unsigned is 4 294 967 295, the largest unsigned int, shown with dots.
    DDX_ShowAmount(&dx, kAmountLabel, static_cast<unsigned int>(-1));
    EXPECT_EQ(TextOf(kAmountLabel), "4.294.967.295");
}

TEST_F(DialogDisplay, AMissingControlIsLeftAlone) {
    CDataExchange dx(&m_dialog, FALSE);
    // Ids 2001 to 2004 name no control, and the calls must return without touching the labels.
    DDX_ShowAmount(&dx, 2001, 5);
    DDX_ShowDouble2(&dx, 2002, 5.0);
    DDX_ShowDouble(&dx, 2003, 5.0, 1);
    DDX_ShowInt(&dx, 2004, 5);
    EXPECT_EQ(TextOf(kAmountLabel), "");
}
