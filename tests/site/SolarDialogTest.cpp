// The solar plant dialog: the exclusive modules and their deductible lists, the lists of users
// other than head office, the premiums shown while editing (masked for those users, dark red once
// the minimum premium raised the factor), OK's check and warning, and the keys that do nothing.
#include <gtest/gtest.h>

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <functional>

#include "document/CTavrin.h"
#include "document/ShellGlobals.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CButton.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/UserInput.h"
#include "platform/testing/TestServices.h"
#include "site/dialogs/CDlgNaperomu.h"
#include "site/dialogs/SolarDialogIds.h"

namespace {

// What Cancel asks once something was typed or changed.
constexpr const char* kDropSolar = "A naperőmű adatai elvesznek. Kilép a módosítások mentése nélkül?";

using namespace solar_dialog;

constexpr UINT kTemplate = 541;

CString TextOf(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->GetWindowText(); }
bool Shown(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowVisible() != FALSE; }
bool Usable(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
int CheckOf(CDialog& dialog, int id) { return dynamic_cast<CButton&>(*dialog.GetDlgItem(id)).GetCheck(); }
QColor TextColourOf(CDialog& dialog, int id) {
    return dialog.GetDlgItem(id)->m_hWnd->widget->palette().color(QPalette::WindowText);
}

void TypeSum(CDialog& dialog, const char* digits) {
    dialog.GetDlgItem(kSumId)->SetWindowText("");
    ui::Type(dialog, kSumId, digits);
}

class SolarDialog : public ::testing::Test {
protected:
    void SetUp() override {
        g_UserMode = UserMode::HeadOffice;
        Record().Reset();
        m_dialog.m_SiteIndex = 1;
    }
    void TearDown() override {
        g_UserMode = UserMode::Agent;
        Record().Reset();
    }
    static CNaperomu& Record() { return g_Offer.Sites[1].Solar; }

    int Run(const std::function<void(CDialog&)>& script) {
        doubles::Dialogs().Expect(kTemplate, script);
        const int result = static_cast<int>(m_dialog.DoModal());
        doubles::Dialogs().Finish();
        return result;
    }

    CDlgNaperomu m_dialog;
};

}  // namespace

// Ticking one module clears the other, puts its deductible back on "-" and hides its list; the
// supplementary risks belong to the named-perils module only; with neither, both lists are unusable.
TEST_F(SolarDialog, ModulesAreExclusive) {
    m_dialog.m_SumInsured = 20'000;
    m_dialog.m_ElectricalModule = 1;
    m_dialog.m_PctDeductible = 2;
    m_dialog.m_FixedDeductible = 5;  // stale: the electrical module hides it
    Run([](CDialog& dlg) {
        EXPECT_TRUE(Shown(dlg, kPercentDeductibleListId) && Usable(dlg, kPercentDeductibleListId));
        EXPECT_FALSE(Shown(dlg, kFixedDeductibleListId) || Usable(dlg, kFixedDeductibleListId));
        EXPECT_EQ(TextOf(dlg, kPercentDeductibleListId), "10%, de minimum 100 000 Ft");
        EXPECT_FALSE(Usable(dlg, kStormLimitListId));

        ui::Click(dlg, kNamedPerilsModuleBoxId);
        EXPECT_EQ(CheckOf(dlg, kElectricalModuleBoxId), BST_UNCHECKED);
        EXPECT_FALSE(Shown(dlg, kPercentDeductibleListId) || Usable(dlg, kPercentDeductibleListId));
        EXPECT_EQ(TextOf(dlg, kPercentDeductibleListId), "-");
        EXPECT_TRUE(Shown(dlg, kFixedDeductibleListId) && Usable(dlg, kFixedDeductibleListId));
        EXPECT_EQ(TextOf(dlg, kFixedDeductibleListId), "-");
        for (int id = kFirstLimitListId; id <= kLastLimitListId; ++id) EXPECT_TRUE(Usable(dlg, id)) << id;
        ui::ChooseItem(dlg, kFixedDeductibleListId, 3);
        ui::ChooseItem(dlg, kStormLimitListId, 2);

        ui::Click(dlg, kElectricalModuleBoxId);
        EXPECT_EQ(CheckOf(dlg, kNamedPerilsModuleBoxId), BST_UNCHECKED);
        EXPECT_EQ(TextOf(dlg, kFixedDeductibleListId), "-");
        EXPECT_EQ(TextOf(dlg, kStormLimitListId), "-");
        EXPECT_FALSE(Usable(dlg, kStormLimitListId));

        ui::Click(dlg, kElectricalModuleBoxId);
        EXPECT_FALSE(Usable(dlg, kPercentDeductibleListId) || Usable(dlg, kFixedDeductibleListId));
        EXPECT_FALSE(Shown(dlg, kTotalPremiumLabelId));
        ui::Click(dlg, IDOK);  // a sum without a module is taken
    });
    EXPECT_EQ(m_dialog.m_ElectricalModule, 0);
    EXPECT_EQ(m_dialog.m_NamedPerilsModule, 0);
    EXPECT_EQ(m_dialog.m_PctDeductible, 0);
    EXPECT_EQ(m_dialog.m_FixedDeductible, 0);
    EXPECT_EQ(m_dialog.m_Limits, CNaperomu::RiskLimits{});
}

// Head office sees the premiums worked out by hand: named perils 1.6 per mille of 40 000 eFt,
// storm at 20 M Ft 0.2 x 1.6 per mille, roof-integrated doubling both.
TEST_F(SolarDialog, PremiumsFollowEveryChange) {
    Run([](CDialog& dlg) {
        EXPECT_FALSE(Shown(dlg, kModulePremiumLabelId) || Shown(dlg, kSupplementaryPremiumLabelId) ||
                     Shown(dlg, kTotalPremiumLabelId));
        TypeSum(dlg, "40000");
        EXPECT_EQ(TextOf(dlg, kSumId), "40,000");  // grouped with the test locale's symbol
        ui::Click(dlg, kNamedPerilsModuleBoxId);
        ui::ChooseItem(dlg, kFixedDeductibleListId, 3);  // "100 000 Ft", factor 1
        EXPECT_EQ(TextOf(dlg, kModulePremiumLabelId), "Éves díj: 64 000");
        EXPECT_FALSE(Shown(dlg, kSupplementaryPremiumLabelId));
        ui::ChooseItem(dlg, kStormLimitListId, 2);
        EXPECT_EQ(TextOf(dlg, kSupplementaryPremiumLabelId), "Éves díj: 12 800");
        ui::Click(dlg, kRoofIntegratedBoxId);
        EXPECT_EQ(TextOf(dlg, kModulePremiumLabelId), "Éves díj: 128 000");
        EXPECT_EQ(TextOf(dlg, kSupplementaryPremiumLabelId), "Éves díj: 25 600");
        EXPECT_EQ(TextOf(dlg, kTotalPremiumLabelId), "Éves díj összesen: 153 600");
        EXPECT_TRUE(Shown(dlg, kTotalPremiumLabelId));
        EXPECT_EQ(TextColourOf(dlg, kTotalPremiumLabelId), QColor(0, 0, 255));
        EXPECT_TRUE(ui::SaveScreenshot(dlg, CORVA_TEST_OUTPUT_DIR "/dialog_541_solar_head_office.png"));
        ui::Click(dlg, IDOK);
    });
    EXPECT_EQ(m_dialog.m_SumInsured, 40'000);
    EXPECT_EQ(m_dialog.m_FixedDeductible, 3);
    EXPECT_EQ(m_dialog.m_Answers[0], 1);
    EXPECT_EQ(m_dialog.m_Limits[0], 2);
    EXPECT_EQ(m_dialog.m_TotalPremium, 153'600);
}

// Other users choose from shorter lists: the first fixed row after "-" stores 3 ("100 000 Ft"), the
// first percentage row 2; every premium shown reads "****".
TEST_F(SolarDialog, AgentsListsAndMaskedPremiums) {
    g_UserMode = UserMode::Agent;
    m_dialog.m_SumInsured = 40'000;
    m_dialog.m_NamedPerilsModule = 1;
    Run([](CDialog& dlg) {
        EXPECT_EQ(TextOf(dlg, kFixedDeductibleListId), "-");
        ui::ChooseItem(dlg, kFixedDeductibleListId, 1);
        EXPECT_EQ(TextOf(dlg, kFixedDeductibleListId), "100 000 Ft");
        ui::ChooseItem(dlg, kVandalismLimitListId, 1);
        for (int id : {kModulePremiumLabelId, kSupplementaryPremiumLabelId, kTotalPremiumLabelId}) {
            EXPECT_TRUE(Shown(dlg, id)) << id;
            EXPECT_EQ(TextOf(dlg, id), "****") << id;
        }
        EXPECT_TRUE(ui::SaveScreenshot(dlg, CORVA_TEST_OUTPUT_DIR "/dialog_541_solar_agent.png"));
        ui::Click(dlg, kElectricalModuleBoxId);
        ui::ChooseItem(dlg, kPercentDeductibleListId, 1);
        EXPECT_EQ(TextOf(dlg, kPercentDeductibleListId), "10%, de minimum 100 000 Ft");
        EXPECT_FALSE(Shown(dlg, kSupplementaryPremiumLabelId));
        ui::Click(dlg, kNamedPerilsModuleBoxId);
        ui::ChooseItem(dlg, kFixedDeductibleListId, 1);
        ui::Click(dlg, IDOK);
    });
    EXPECT_EQ(m_dialog.m_FixedDeductible, 3);
    EXPECT_EQ(m_dialog.m_PctDeductible, 0);
    EXPECT_EQ(m_dialog.m_TotalPremium, 64'000);
}

// With the automatic minimum, a small sum raises the site's premium factor while the dialog is
// open, and the premiums turn dark red: 5 per mille of 5 000 eFt is 25 000, raised to 50 000.
TEST_F(SolarDialog, RaisedPremiumsTurnDarkRed) {
    Record().AutoMinimum = 1;
    m_dialog.m_ElectricalModule = 1;
    m_dialog.m_PctDeductible = 2;
    Run([](CDialog& dlg) {
        TypeSum(dlg, "50000");
        EXPECT_EQ(TextOf(dlg, kModulePremiumLabelId), "Éves díj: 250 000");
        EXPECT_EQ(TextColourOf(dlg, kModulePremiumLabelId), QColor(0, 0, 255));
        TypeSum(dlg, "5000");
        EXPECT_EQ(TextOf(dlg, kModulePremiumLabelId), "Éves díj: 50 000");
        EXPECT_DOUBLE_EQ(Record().PremiumFactor, 2.0);
        for (int id : {kModulePremiumLabelId, kTotalPremiumLabelId})
            EXPECT_EQ(TextColourOf(dlg, id), QColor(150, 10, 10)) << id;
        doubles::MessageBoxes().Expect(IDOK, "10.000.000 Ft");
        ui::Click(dlg, IDOK);
    });
    EXPECT_DOUBLE_EQ(Record().PremiumFactor, 2.0);  // the caller puts it back on Cancel
}

// OK needs a sum and, for a ticked module, its deductible; a premium under the module's smallest sum
// only warns: 9 999 eFt warns and closes, 10 000 closes without a word.
TEST_F(SolarDialog, OkChecksTheSumAndTheDeductible) {
    struct Case {
        const char* sum;
        int electrical;
        int pctIndex;
        const char* message;
        bool closes;
    } cases[] = {
        {"", 1, 2, "A biztosítási összeg és az önrészesedés mértéke kötelező adat.", false},
        {"20000", 1, 0, "A biztosítási összeg és az önrészesedés mértéke kötelező adat.", false},
        {"9999", 1, 2,
         "A modul minimális biztosítási összegének értéke 10.000.000 Ft.\n\nAz ajánlat a feltétel(ek) teljesülése "
         "nélkül nem nyomtatható.",
         true},
        {"10000", 1, 2, nullptr, true},
        {"9999", 0, 0, nullptr, true},  // no module, no premium
    };
    for (const Case& c : cases) {
        CDlgNaperomu dialog;
        dialog.m_SiteIndex = 1;
        dialog.m_ElectricalModule = c.electrical;
        dialog.m_PctDeductible = c.pctIndex;
        doubles::Dialogs().Expect(kTemplate, [&](CDialog& dlg) {
            TypeSum(dlg, c.sum);
            if (c.message) doubles::MessageBoxes().Expect(IDOK, c.message);
            const size_t shownBefore = doubles::MessageBoxes().Shown().size();
            ui::Click(dlg, IDOK);
            if (c.message) {
                EXPECT_GT(doubles::MessageBoxes().Shown().size(), shownBefore);
                if (doubles::MessageBoxes().Shown().size() > shownBefore) {
                    EXPECT_EQ(doubles::MessageBoxes().Shown()[shownBefore].text, c.message) << "OK's own message, word for word";
                }
            }
            EXPECT_EQ(dlg.HasEnded(), c.closes) << c.sum;
            if (!dlg.HasEnded()) {
                // A sum typed is a change to drop; no sum typed, none.
                if (*c.sum) doubles::MessageBoxes().ExpectExactly(IDYES, kDropSolar);
                ui::Click(dlg, IDCANCEL);
            }
        });
        dialog.DoModal();
        doubles::Dialogs().Finish();
    }
}

// The sum takes no negative sign; Enter and Esc do nothing.
TEST_F(SolarDialog, NoNegativeSumAndNoKeysThatClose) {
    const int result = Run([](CDialog& dlg) {
        TypeSum(dlg, "-12345");
        EXPECT_EQ(TextOf(dlg, kSumId), "12,345");
        ui::PressKey(VK_RETURN);
        ui::PressKey(VK_ESCAPE);
        EXPECT_FALSE(dlg.HasEnded());
        doubles::MessageBoxes().ExpectExactly(IDYES, kDropSolar);
        ui::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}
