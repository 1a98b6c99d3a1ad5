// The data-recovery dialog: each row shows its limit, rate and premium as soon as one of its lists
// changes; OK hands the eight choices back.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "platform/gui/CDialog.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/UserInput.h"
#include "platform/testing/TestServices.h"
#include "site/dialogs/CDlgAdatmentes.h"
#include "site/dialogs/DataRecoveryIds.h"

namespace {

// What Cancel asks once something was typed or changed.
constexpr const char* kDropDataRecovery = "Az adatmentés adatai elvesznek. Kilép a módosítások mentése nélkül?";

using namespace data_recovery;

constexpr UINT kTemplate = 153;

CString TextOf(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->GetWindowText(); }

int RunDialog(CDlgAdatmentes& dialog, const std::function<void(CDialog&)>& script) {
    doubles::Dialogs().Expect(kTemplate, script);
    const int result = static_cast<int>(dialog.DoModal());
    doubles::Dialogs().Finish();
    return result;
}

}  // namespace

// Choosing a row's device count and cover shows that row's values at once, worked out by hand from
// the package tariff: count x premium per device, limit and rate x 1000.
TEST(DataRecoveryDialog, ChoosingARowShowsItsLimitRateAndPremium) {
    struct Case {
        int type;
        int pieces;
        int cover;
        const char* limit;
        const char* rate;
        const char* premium;
    } cases[] = {
        {11, 3, 2, "750.000", "23.90", "53.775"},   // 3 x 17 925
        {10, 0, 1, "550.000", "17.40", "0"},        // "alap" without devices
        {12, 40, 2, "550.000", "23.90", "525.800"}, // 40 x 13 145
        {13, 1, 1, "750.000", "19.10", "14.325"},
        {10, 5, 0, "0", "0.00", "0"},               // "---"
    };
    for (const Case& c : cases) {
        CDlgAdatmentes dialog;
        const RowIds& ids = kRowIds[static_cast<size_t>(c.type - 10)];
        RunDialog(dialog, [&](CDialog& dlg) {
            ui::ChooseItem(dlg, ids.cover, c.cover);
            ui::ChooseItem(dlg, ids.pieces, c.pieces);
            EXPECT_EQ(TextOf(dlg, ids.limit), c.limit) << c.type;
            EXPECT_EQ(TextOf(dlg, ids.rate), c.rate) << c.type;
            EXPECT_EQ(TextOf(dlg, ids.premium), c.premium) << c.type;
            ui::Click(dlg, IDOK);
        });
        const size_t row = static_cast<size_t>(c.type - 10);
        EXPECT_EQ(dialog.m_Pieces[row], c.pieces);
        EXPECT_EQ(dialog.m_Cover[row], c.cover);
    }
}

// The stored choices are shown when the dialog opens, with their values; the lists hold the
// package texts. (On Cancel the caller copies nothing back.)
TEST(DataRecoveryDialog, OpensOnTheStoredChoices) {
    CDlgAdatmentes dialog;
    dialog.m_Cover = {1, 2, 0, 2};
    dialog.m_Pieces = {2, 3, 0, 40};
    const int result = RunDialog(dialog, [](CDialog& dlg) {
        EXPECT_EQ(TextOf(dlg, kRowIds[0].pieces), "2 darab");
        EXPECT_EQ(TextOf(dlg, kRowIds[0].cover), "alap");
        EXPECT_EQ(TextOf(dlg, kRowIds[0].premium), "19.140");
        EXPECT_EQ(TextOf(dlg, kRowIds[1].premium), "53.775");
        EXPECT_EQ(TextOf(dlg, kRowIds[2].premium), "0");
        EXPECT_EQ(TextOf(dlg, kRowIds[3].premium), "717.000");
        EXPECT_EQ(TextOf(dlg, kRowIds[2].pieces), "---");
        EXPECT_EQ(TextOf(dlg, kRowIds[2].cover), "---");
        EXPECT_EQ(TextOf(dlg, kRowIds[3].cover), "bővített");
        EXPECT_EQ(TextOf(dlg, kPiecesHeadingId), "Darabszám");
        EXPECT_EQ(TextOf(dlg, kRateHeadingId), "Díjtétel (‰)");
        EXPECT_TRUE(ui::SaveScreenshot(dlg, CORVA_TEST_OUTPUT_DIR "/dialog_153_data_recovery.png"));
        ui::ChooseItem(dlg, kRowIds[1].cover, 0);
        EXPECT_EQ(TextOf(dlg, kRowIds[1].premium), "0");
        doubles::MessageBoxes().ExpectExactly(IDYES, kDropDataRecovery);
        ui::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}
