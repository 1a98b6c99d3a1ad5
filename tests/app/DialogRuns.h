// The program's dialogs run one at a time as their openers run them, with a script on each once it
// has opened, over a one-site offer of a program started from an empty folder.
#pragma once

#include <functional>
#include <memory>

#include "SampleOffers.h"
#include "ShellFixture.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/testing/TestServices.h"

namespace shell_test {

using Script = doubles::ScriptedDialogs::Script;
// Runs a window as its opener does, with the script on it once it has opened.
using Opener = std::function<void(const Script&)>;

template <class Dialog>
Opener Run(UINT templateId, std::function<std::unique_ptr<Dialog>()> make = [] { return std::make_unique<Dialog>(); }) {
    return [templateId, make](const Script& script) {
        std::unique_ptr<Dialog> dialog = make();
        doubles::Dialogs().Expect(templateId, script);
        dialog->DoModal();
    };
}

class OneSiteDialogTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        StartFromFolder("");
        SetUpOneSiteOffer();
    }
    void TearDown() override {
        doubles::Dialogs().Finish();
        doubles::MessageBoxes().Finish();
        ShellTest::TearDown();
    }
};

}  // namespace shell_test
