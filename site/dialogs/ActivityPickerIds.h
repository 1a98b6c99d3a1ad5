// The controls of the activity picker: the chosen activity, the code tree, the search by name and
// the buttons beside them.
#pragma once

namespace activity_picker {

// "Kiválasztott tevékenység:" and the activity chosen, in their frame.
inline constexpr int kCaptionLabelId = 1143;
inline constexpr int kSelectionLabelId = 1267;
inline constexpr int kSelectionFrameId = 1257;

// The search by code: its push-like box and the tree of codes, in their frame.
inline constexpr int kSearchByCodeBoxId = 1105;
inline constexpr int kTreeId = 1265;
inline constexpr int kTreeFrameId = 1258;

// The search by name: its push-like box, "Keresendő szó/szótöredék:", the word, "Keresés" and the
// names found, in their frame.
inline constexpr int kSearchByNameBoxId = 1201;
inline constexpr int kSearchCaptionId = 1144;
inline constexpr int kSearchEditId = 1100;
inline constexpr int kSearchButtonId = 1256;
inline constexpr int kResultsListId = 1106;
inline constexpr int kSearchFrameId = 1259;

// "Kiválasztás törlése", "Gazdasági tevékenységek leírása" and the shopping-centre icon button.
inline constexpr int kClearButtonId = 1266;
inline constexpr int kDescriptionsButtonId = 1260;
inline constexpr int kShoppingCentreButtonId = 1270;

}  // namespace activity_picker
