/*
 * Answers file dialogs from the test's script in order, recording each request before answering,
 * and reports any scripted answers left unused when Finish runs.
 */
#include "platform/testing/ScriptedFileDialogs.h"

#include <gtest/gtest.h>

namespace doubles {

bool ScriptedFileDialogs::Run(const FileDialogRequest& request, CString& path) {
    m_requests.push_back(request);
    if (m_script.empty()) {
        ADD_FAILURE() << "unexpected file dialog for \"" << request.fileName.GetString() << "\"";
        return false;
    }
    const std::optional<CString> answer = m_script.front();
    m_script.pop_front();
    // A nullopt entry, added by ExpectCancel, answers as a cancel and leaves path as it was.
    if (!answer) return false;
    path = *answer;
    return true;
}

void ScriptedFileDialogs::Finish() {
    if (!m_script.empty()) ADD_FAILURE() << m_script.size() << " scripted file dialog(s) never shown";
    m_script.clear();
    m_requests.clear();
}

}  // namespace doubles
