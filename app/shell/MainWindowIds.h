// The control ids of the main window (template 102) that the shell, the pages and the tests name.
#pragma once

namespace main_window {

// The contract premium ("Díj:…") that the page of the selected tab writes.
inline constexpr int kPremiumLabel = 1116;
inline constexpr int kHelpButton = 1017;
inline constexpr int kApprovalsButton = 1171;
inline constexpr int kSumsSummaryButton = 1101;
inline constexpr int kInsertSiteButton = 1103;
inline constexpr int kDeleteSiteButton = 1102;
inline constexpr int kSaveButton = 1015;
inline constexpr int kLoadButton = 1016;
inline constexpr int kPrintButton = 1000;
inline constexpr int kKvxBox = 1212;
inline constexpr int kPrintHost = 1003;
inline constexpr int kTabControl = 1001;

}  // namespace main_window
