// Message boxes in tests: each box a test expects is scripted with its answer; every box shown is
// recorded. A box nobody scripted fails the test with its text, and so does a scripted box that
// was never shown.
#pragma once

#include <deque>
#include <vector>

#include "platform/core/MessageBox.h"

namespace doubles {

struct ShownMessageBox {
    CString text;
    UINT type;  // with the icon the box showed
};

class ScriptedMessageBoxes : public MessageBoxService {
public:
    // The next box answers `answer`; with a text, the box must contain it.
    void Expect(int answer, const char* textPart = nullptr);
    // The next box answers `answer` and must say exactly that text, word for word.
    void ExpectExactly(int answer, const char* text);
    const std::vector<ShownMessageBox>& Shown() const { return m_shown; }

    int Show(const CString& text, UINT type) override;
    // Fails for every scripted box not shown, then forgets everything.
    void Finish();

private:
    struct Expected {
        int answer;
        CString textPart;
        bool whole = false;
    };
    std::deque<Expected> m_script;
    std::vector<ShownMessageBox> m_shown;
};

}  // namespace doubles
