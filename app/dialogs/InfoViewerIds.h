// The control ids of the two information viewers that the viewers and the tests name: the text
// viewer (template 146) and the descriptions of the economic activities (template 152).
#pragma once

namespace info_viewer {

// The read-only text of both viewers.
inline constexpr int kText = 1172;
// The text viewer's "Nyomtatás", which saves the text's PDF version.
inline constexpr int kSavePdfButton = 1157;
// The activity descriptions' search: the caption, the text searched for and the button.
inline constexpr int kSearchCaption = 1144;
inline constexpr int kSearchText = 1100;
inline constexpr int kSearchButton = 1256;

}  // namespace info_viewer
