// The module multiplier dialog driven as a user would: typed values, OK and Cancel, the framework's
// validation, the senior specialist's floor at the module's default, and the slot each module edits.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/TariffTables.h"
#include "platform/core/CommandLine.h"
#include "platform/gui/CButton.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/UserInput.h"
#include "platform/testing/TestServices.h"
#include "site/dialogs/CDlgExtra.h"
#include "site/dialogs/ModuleMultiplierIds.h"

namespace {

// What Cancel asks once something was typed or changed.
constexpr const char* kDropMultiplier = "A szorzó módosításai elvesznek. Kilép a módosítások mentése nélkül?";

using namespace module_multiplier;

constexpr double kCallersValues[10] = {1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0};

// Replaces a text field's contents as a person does: select all, type.
void Retype(CWnd& dialog, int id, const char* text) {
    ui::Focus(dialog, id);
    ui::PressKey('A', /*control=*/true);
    ui::Type(dialog, id, text);
}

// The dialog for one module, as its callers set it up, over the caller's ten values.
struct ModuleDialog {
    explicit ModuleDialog(int module) {
        dialog.m_Caption = g_ModuleTable[static_cast<size_t>(module)].Name;
        dialog.m_Module = module;
        dialog.m_ActivityCode = 5231;
        std::copy(std::begin(kCallersValues), std::end(kCallersValues), dialog.m_Multipliers);
    }
    INT_PTR Run(const doubles::ScriptedDialogs::Script& script) {
        doubles::Dialogs().Expect(529, script);
        return dialog.DoModal();
    }
    bool Untouched() const { return std::equal(std::begin(kCallersValues), std::end(kCallersValues), dialog.m_Multipliers); }
    CDlgExtra dialog;
};

bool Shown(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowVisible() && dialog.GetDlgItem(id)->IsWindowEnabled(); }

}  // namespace

// Typed values under each authority: what OK accepts is written into the module's slot; a refusal
// names its reason and keeps the dialog open, so the user cancels and the caller's values stay.
TEST(ModuleMultiplierDialog, AcceptsAndRefusesTypedValues) {
    struct Case {
        const char* commandLine;
        int module;
        const char* value;
        const char* extended;  // module 0's second edit
        const char* refusal;   // the message, or nullptr when OK accepts
        double stored;
    } cases[] = {
        {"/ksz", ModuleBurglary, "0.59", nullptr,
         "A belső szorzó értéke nem lehet kevesebb, mint az alapértelmezett érték!\n"
         "(Betöréses lopás és rablás esetében az alapértelmezett szorzó: 0.60)", 0},
        {"/ksz", ModuleBurglary, "0.60", nullptr, nullptr, 0.6},
        {"/kszf", ModuleBurglary, "0.59", nullptr, "(Betöréses lopás és rablás esetében az alapértelmezett szorzó: 0.60)", 0},
        {"/ksz", ModuleBasicExtended, "0.85", "0.80", "(Alapfedezet/Kibővített fedezet esetében az alapértelmezett szorzó: 0.85)", 0},
        {"/ksz", ModuleBasicExtended, "0.80", "0.85", "(Alapfedezet/Kibővített fedezet esetében az alapértelmezett szorzó: 0.85)", 0},
        {"/ksz", ModuleBasicExtended, "0.85", "0.85", nullptr, 0.85},
        {"/adm", ModuleBurglary, "0", nullptr, nullptr, 0},
        {"/adm", ModuleBurglary, "999", nullptr, nullptr, 999},
        {"/adm", ModuleBasicExtended, "0.1", "0.2", nullptr, 0.1},
        {"/adm", ModuleBurglary, "999.5", nullptr, "Adjon meg egy számot 0 és 999 között.", 0},
        {"/adm", ModuleBurglary, "-0.5", nullptr, "Adjon meg egy számot 0 és 999 között.", 0},
        {"/adm", ModuleBurglary, "nagy", nullptr, "Adjon meg egy számot (például 1,20).", 0},
        {"/adm", ModuleBurglary, "1,20", nullptr, nullptr, 1.2},
        {"/ksz", ModuleBasicExtended, "0,90", "0.85", nullptr, 0.9},
        {"/ksz", ModuleBurglary, "0,59", nullptr, "(Betöréses lopás és rablás esetében az alapértelmezett szorzó: 0.60)", 0},
        {"/adm", ModuleBasicExtended, "1", "1000", "Adjon meg egy számot 0 és 999 között.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.commandLine) + " module " + std::to_string(c.module) + " " + c.value);
        CommandLine::Set("corvalinde", c.commandLine);
        ModuleDialog run(c.module);
        const INT_PTR result = run.Run([&](CDialog& d) {
            Retype(d, kValueId, c.value);
            if (c.extended) Retype(d, kExtraValueId, c.extended);
            if (c.refusal) doubles::MessageBoxes().Expect(IDOK, c.refusal);
            ui::Click(d, IDOK);
            if (!c.refusal) return;
            EXPECT_FALSE(d.HasEnded()) << "a refused value keeps the dialog open";
            doubles::MessageBoxes().ExpectExactly(IDYES, kDropMultiplier);
            ui::Click(d, IDCANCEL);
        });
        doubles::Dialogs().Finish();
        doubles::MessageBoxes().Finish();
        if (c.refusal) {
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_TRUE(run.Untouched());
            continue;
        }
        ASSERT_EQ(result, IDOK);
        const int slot = c.module == ModuleBurglary ? 1 : 0;
        EXPECT_DOUBLE_EQ(run.dialog.m_Multipliers[slot], c.stored);
        if (c.extended) {
            EXPECT_DOUBLE_EQ(run.dialog.m_Multipliers[5], std::stod(c.extended));
        }
    }
}

// The refusal is a box with only an OK button and no icon of its own: it shows the default one.
TEST(ModuleMultiplierDialog, TheRefusalHasNoIcon) {
    CommandLine::Set("corvalinde", "/ksz");
    ModuleDialog run(ModuleComputers);
    run.Run([](CDialog& d) {
        Retype(d, kValueId, "0.69");
        doubles::MessageBoxes().Expect(IDOK, "(Számítógépek esetében az alapértelmezett szorzó: 0.70)");
        ui::Click(d, IDOK);
        doubles::MessageBoxes().ExpectExactly(IDYES, kDropMultiplier);
        ui::Click(d, IDCANCEL);
    });
    ASSERT_EQ(doubles::MessageBoxes().Shown().size(), 2u) << "the refusal, then the question before Cancel drops the value";
    EXPECT_EQ(doubles::MessageBoxes().Shown()[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
}

// Every module shows the value of its own slot, and OK writes the typed value there and nowhere
// else; module 0 also edits the extended cover in slot 5.
TEST(ModuleMultiplierDialog, EachModuleEditsItsOwnSlot) {
    const int slots[15] = {0, 1, 2, 4, 3, 0, 1, 2, 3, 4, 5, 6, 7, 6, 7};
    CommandLine::Set("corvalinde", "/adm");
    for (int module = 0; module < 15; ++module) {
        SCOPED_TRACE(module);
        ModuleDialog run(module);
        ASSERT_EQ(run.Run([&](CDialog& d) {
            CString shown;
            shown.Format("%.15g", kCallersValues[slots[module]]);
            EXPECT_EQ(d.GetDlgItem(kValueId)->GetWindowText(), shown);
            EXPECT_EQ(d.GetDlgItem(kModuleNameId)->GetWindowText(), g_ModuleTable[static_cast<size_t>(module)].Name);
            Retype(d, kValueId, "7.25");
            if (module == 0) {
                EXPECT_EQ(d.GetDlgItem(kExtraValueId)->GetWindowText(), "1.6");
                Retype(d, kExtraValueId, "8.5");
            }
            ui::Click(d, IDOK);
        }), IDOK);
        for (int slot = 0; slot < 10; ++slot) {
            double expected = kCallersValues[slot];
            if (slot == slots[module]) expected = 7.25;
            if (module == 0 && slot == 5) expected = 8.5;
            EXPECT_DOUBLE_EQ(run.dialog.m_Multipliers[slot], expected) << "slot " << slot;
        }
        EXPECT_EQ(ExtraMultiplierSlot(module), slots[module]);
    }
}

// Which controls each module shows: module 0 its two relabelled edits, the winery and the solar
// plant the automatic-calculation box, the winery alone its red note; the extra multipliers never.
TEST(ModuleMultiplierDialog, ControlsShownByModule) {
    CommandLine::Set("corvalinde", "/adm");
    for (int module : {ModuleBasicExtended, ModuleBurglary, ModuleWinery, ModuleSolar}) {
        SCOPED_TRACE(module);
        ModuleDialog run(module);
        run.dialog.m_AutoCalc = module == ModuleWinery ? 1 : 0;
        run.Run([&](CDialog& d) {
            EXPECT_EQ(Shown(d, kExtraValueId), module == ModuleBasicExtended);
            EXPECT_EQ(Shown(d, kExtraCaptionId), module == ModuleBasicExtended);
            EXPECT_EQ(d.GetDlgItem(kValueCaptionId)->GetWindowText(),
                      module == ModuleBasicExtended ? "Alap" : "Kockázati módosító szorzó");
            if (module == ModuleBasicExtended) {
                EXPECT_EQ(d.GetDlgItem(kExtraCaptionId)->GetWindowText(), "Kibővített");
            }
            EXPECT_EQ(Shown(d, kAutoCalcBoxId), module == ModuleWinery || module == ModuleSolar);
            EXPECT_EQ(Shown(d, kWineryNoteId), module == ModuleWinery);
            for (int never : kUnusedExtraIds) {
                EXPECT_FALSE(d.GetDlgItem(never)->IsWindowVisible()) << never;
                EXPECT_FALSE(d.GetDlgItem(never)->IsWindowEnabled()) << never;
            }
            EXPECT_EQ(static_cast<CButton*>(d.GetDlgItem(kAutoCalcBoxId))->GetCheck(),
                      module == ModuleWinery ? BST_CHECKED : BST_UNCHECKED);
            if (module == ModuleBasicExtended) {
                EXPECT_TRUE(ui::SaveScreenshot(d, CORVA_TEST_OUTPUT_DIR "/dialog_529_module0.png"));
            }
            if (module == ModuleWinery) {
                EXPECT_TRUE(ui::SaveScreenshot(d, CORVA_TEST_OUTPUT_DIR "/dialog_529_module13.png"));
                ui::Click(d, kAutoCalcBoxId);
            }
            if (module == ModuleSolar) ui::Click(d, kAutoCalcBoxId);
            ui::Click(d, IDOK);
        });
        EXPECT_EQ(run.dialog.m_AutoCalc, module == ModuleSolar ? 1 : 0) << "the box's state comes back after OK";
    }
}

// Cancel after typing leaves the caller's values and flag as they were.
TEST(ModuleMultiplierDialog, CancelWritesNothing) {
    CommandLine::Set("corvalinde", "/adm");
    ModuleDialog run(ModuleBasicExtended);
    EXPECT_EQ(run.Run([](CDialog& d) {
        Retype(d, kValueId, "3");
        Retype(d, kExtraValueId, "4");
        doubles::MessageBoxes().ExpectExactly(IDYES, kDropMultiplier);
        ui::Click(d, IDCANCEL);
    }), IDCANCEL);
    EXPECT_TRUE(run.Untouched());
}
