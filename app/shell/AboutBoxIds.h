// The control ids of the about box (template 100) that the box and the tests name.
#pragma once

namespace about_box {

// The version line and the level the program runs at.
inline constexpr int kVersionLine = 1127;
inline constexpr int kLevelName = 1129;

}  // namespace about_box
