// The control ids of the warning box (template 540) that the box and the tests name.
#pragma once

namespace warning_box {

// The message on the shaded background.
inline constexpr int kMessage = 1275;

}  // namespace warning_box
