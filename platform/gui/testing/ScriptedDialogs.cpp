/*
 * Runs modal dialogs from a queue of scripts keyed by template id, used in the order the dialogs
 * open; every run is recorded, and Finish reports unused scripts and resets both lists.
 */
#include "platform/gui/testing/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/gui/testing/UserInput.h"
#include "platform/gui/qt/WindowRecord.h"

namespace doubles {

namespace {
UINT TemplateOf(const CDialog& dialog) { return dialog.GetTemplateId(); }
}  // namespace

void ScriptedDialogs::Expect(UINT templateId, Script script) { m_script.push_back({templateId, std::move(script)}); }

void ScriptedDialogs::Run(CDialog& dialog) {
    const UINT id = TemplateOf(dialog);
    m_shown.push_back(id);
    if (dialog.m_hWnd) QApplication::setActiveWindow(dialog.m_hWnd->widget);
    // What the dialog posted to itself while it opened arrives before the person acts.
    ui::ProcessPostedMessages();
    // A dialog that ended while handling its posted messages takes no script from the queue.
    if (dialog.HasEnded()) return;
    // Only the front script can match: a dialog opened out of order fails the test and is
    // cancelled, and the queue stays as it was.
    if (m_script.empty() || m_script.front().templateId != id) {
        ADD_FAILURE() << "modal dialog " << id << " opened without a script";
        dialog.EndDialog(IDCANCEL);
        return;
    }
    Script script = std::move(m_script.front().script);
    m_script.pop_front();
    script(dialog);
    if (!dialog.HasEnded()) {
        ADD_FAILURE() << "the script of dialog " << id << " left it open";
        dialog.EndDialog(IDCANCEL);
    }
}

void ScriptedDialogs::Finish() {
    for (const Expected& expected : m_script) ADD_FAILURE() << "scripted dialog " << expected.templateId << " never opened";
    m_script.clear();
    m_shown.clear();
}

ScriptedDialogs& Dialogs() {
    static ScriptedDialogs dialogs;
    return dialogs;
}

}  // namespace doubles
