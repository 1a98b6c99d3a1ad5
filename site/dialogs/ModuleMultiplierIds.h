// The controls of the dialog that sets a module's risk multiplier.
#pragma once

namespace module_multiplier {

// The module's name, then "Kockázati módosító szorzó" (or "Alap") and the multiplier.
inline constexpr int kModuleNameId = 1205;
inline constexpr int kValueCaptionId = 1143;
inline constexpr int kValueId = 1100;

// "Kibővített" and the extended cover's multiplier, shown for the basic and extended cover only.
inline constexpr int kExtraCaptionId = 1144;
inline constexpr int kExtraValueId = 1268;

// "A szorzó automatikus számítása engedélyezve" (winery and solar plant) and the winery's note.
inline constexpr int kAutoCalcBoxId = 1105;
inline constexpr int kWineryNoteId = 1186;

// Further extra-multiplier captions and edits of the template, which no module shows.
inline constexpr int kUnusedExtraIds[] = {1147, 1173, 1185, 1210};

}  // namespace module_multiplier
