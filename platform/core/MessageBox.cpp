/*
 * Supplies the default service, which prints the text to the error stream and answers the type's
 * default button, plus the helpers that add a default icon and find that button; both
 * AfxMessageBox overloads end in the installed service's Show.
 */
#include "platform/core/MessageBox.h"

#include <cstdio>
#include <iterator>

namespace {

// The buttons of each button type, left to right.
struct Buttons {
    int ids[3];
    int count;
};
// Indexed by the button-type value, MB_OK as 0 through MB_RETRYCANCEL as 5, so the rows must stay
// in that order.
constexpr Buttons kButtons[] = {
    {{IDOK}, 1},                           // MB_OK
    {{IDOK, IDCANCEL}, 2},                 // MB_OKCANCEL
    {{IDABORT, IDRETRY, IDIGNORE}, 3},     // MB_ABORTRETRYIGNORE
    {{IDYES, IDNO, IDCANCEL}, 3},          // MB_YESNOCANCEL
    {{IDYES, IDNO}, 2},                    // MB_YESNO
    {{IDRETRY, IDCANCEL}, 2},              // MB_RETRYCANCEL
};

class ErrorStreamMessageBox : public MessageBoxService {
public:
    int Show(const CString& text, UINT type) override {
        std::fprintf(stderr, "%s\n", text.GetString());
        return DefaultButtonOf(type);
    }
};

}  // namespace

template <>
MessageBoxService& Service<MessageBoxService>::Default() {
    static ErrorStreamMessageBox box;
    return box;
}

UINT WithDefaultIcon(UINT type) {
    if (type & MB_ICONMASK) return type;
    switch (type & MB_TYPEMASK) {
    case MB_OK:
    case MB_OKCANCEL: return type | MB_ICONEXCLAMATION;
    case MB_YESNO:
    case MB_YESNOCANCEL: return type | MB_ICONQUESTION;
    default: return type;
    }
}

int DefaultButtonOf(UINT type) {
    const UINT kind = type & MB_TYPEMASK;
    // An unknown type falls back to the OK row; MB_YESNO | MB_DEFBUTTON2 gives index 0x100 >> 8 =
    // 1, so IDNO, and an index past the row's buttons gives its first.
    const Buttons& buttons = kButtons[kind < std::size(kButtons) ? kind : MB_OK];
    const int index = static_cast<int>((type & MB_DEFMASK) >> 8);
    return buttons.ids[index < buttons.count ? index : 0];
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT /*helpId*/) {
    return Service<MessageBoxService>::Get().Show(CString(text), WithDefaultIcon(type));
}

int AfxMessageBox(UINT stringId, UINT type, UINT helpId) {
    CString text;
    text.LoadString(stringId);
    return AfxMessageBox(text.GetString(), type, helpId);
}
