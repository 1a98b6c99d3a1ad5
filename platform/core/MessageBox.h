// Message boxes: AfxMessageBox hands the text and the box's type to the installed message-box
// service (the GUI's real box, a test's script); without one the text goes to the error stream
// and the box answers its default button.
#pragma once

#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"
#include "platform/core/Service.h"

// Buttons.
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr UINT MB_YESNOCANCEL = 0x0003;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_RETRYCANCEL = 0x0005;
inline constexpr UINT MB_TYPEMASK = 0x000F;
// Icons.
inline constexpr UINT MB_ICONHAND = 0x0010;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
inline constexpr UINT MB_ICONASTERISK = 0x0040;
inline constexpr UINT MB_ICONERROR = MB_ICONHAND;
inline constexpr UINT MB_ICONSTOP = MB_ICONHAND;
inline constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr UINT MB_ICONMASK = 0x00F0;
// Default button.
inline constexpr UINT MB_DEFBUTTON1 = 0x0000;
inline constexpr UINT MB_DEFBUTTON2 = 0x0100;
inline constexpr UINT MB_DEFBUTTON3 = 0x0200;
inline constexpr UINT MB_DEFMASK = 0x0F00;
// Modality and placement.
inline constexpr UINT MB_APPLMODAL = 0x0000;
inline constexpr UINT MB_SYSTEMMODAL = 0x1000;
inline constexpr UINT MB_TASKMODAL = 0x2000;
inline constexpr UINT MB_SETFOREGROUND = 0x10000;
inline constexpr UINT MB_TOPMOST = 0x40000;

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Shows the box and returns the button chosen (IDOK, IDYES, ...). The type already carries
    // its icon.
    virtual int Show(const CString& text, UINT type) = 0;
};

template <>
MessageBoxService& Service<MessageBoxService>::Default();

// A type without an icon gets the framework's default: the warning icon with OK (and OK/Cancel),
// the question icon with Yes/No (and Yes/No/Cancel).
UINT WithDefaultIcon(UINT type);
// The button a box of this type answers when its default button is pressed.
int DefaultButtonOf(UINT type);

// The help id is accepted and not used: the program has no help file.
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(UINT stringId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));
