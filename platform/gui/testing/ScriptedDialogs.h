// Modal dialogs in tests: each dialog a test expects is scripted by its template number; the
// script runs against the real dialog after its initialisation (it reads controls, types,
// clicks) and must end it. A dialog nobody scripted, or a script that leaves its dialog open,
// fails the test and the dialog is cancelled, so nothing waits for a person.
//
//   doubles::Dialogs().Expect(236, [](CDialog& dlg) { ui::Click(dlg, IDOK); });
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/gui/CDialog.h"
#include "platform/gui/ModalLoop.h"

namespace doubles {

class ScriptedDialogs : public ModalLoopService {
public:
    using Script = std::function<void(CDialog&)>;

    void Expect(UINT templateId, Script script);
    // The template numbers of the dialogs run so far, in the order they opened.
    const std::vector<UINT>& Shown() const { return m_shown; }

    void Run(CDialog& dialog) override;
    void Ended(CDialog&) override {}
    // Fails for every scripted dialog that never opened, then forgets everything.
    void Finish();

private:
    struct Expected {
        UINT templateId;
        Script script;
    };
    std::deque<Expected> m_script;
    std::vector<UINT> m_shown;
};

ScriptedDialogs& Dialogs();

}  // namespace doubles
