/*
 * Answers message boxes from a queue of scripted answers and checks each box's text against its
 * entry. Every box is recorded first, even an unexpected one, which fails the test and gets its
 * type's default button.
 */
#include "platform/testing/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

namespace doubles {

void ScriptedMessageBoxes::Expect(int answer, const char* textPart) {
    m_script.push_back({answer, CString(textPart)});
}

void ScriptedMessageBoxes::ExpectExactly(int answer, const char* text) {
    m_script.push_back({answer, CString(text), true});
}

int ScriptedMessageBoxes::Show(const CString& text, UINT type) {
    m_shown.push_back({text, type});
    if (m_script.empty()) {
        ADD_FAILURE() << "unexpected message box: \"" << text.GetString() << "\"";
        return DefaultButtonOf(type);
    }
    const Expected expected = m_script.front();
    m_script.pop_front();
    // A whole-text entry must match exactly; otherwise an empty part (Expect without text) accepts
    // any text. A mismatch fails the test but still returns the scripted answer.
    if (expected.whole && text != expected.textPart)
        ADD_FAILURE() << "message box \"" << text.GetString() << "\" is not \"" << expected.textPart.GetString() << "\"";
    else if (!expected.textPart.IsEmpty() && text.Find(expected.textPart) < 0)
        ADD_FAILURE() << "message box \"" << text.GetString() << "\" does not contain \""
                      << expected.textPart.GetString() << "\"";
    return expected.answer;
}

void ScriptedMessageBoxes::Finish() {
    for (const Expected& expected : m_script)
        ADD_FAILURE() << "scripted message box never shown (answer " << expected.answer << ", text \""
                      << expected.textPart.GetString() << "\")";
    m_script.clear();
    m_shown.clear();
}

}  // namespace doubles
