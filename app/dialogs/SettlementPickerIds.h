// The control ids of the settlement picker (template 109) that the picker and the tests name.
#pragma once

namespace settlement_picker {

// The settlements of one postal code.
inline constexpr int kSettlementList = 1106;

}  // namespace settlement_picker
