// The control ids of the proof of authority (template 239) that the dialog and the tests name.
#pragma once

namespace password_dialog {

// The level asked for, its password, and the note shown after a wrong one.
inline constexpr int kLevelName = 1480;
inline constexpr int kPassword = 1482;
inline constexpr int kWrongPassword = 1483;

}  // namespace password_dialog
