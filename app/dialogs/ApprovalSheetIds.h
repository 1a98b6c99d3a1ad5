// The control ids of the approval sheet (template 527) that its handlers and the tests name.
#pragma once

namespace approval_sheet {

// The approval lists of the three levels above the agent.
inline constexpr int kSpecialistList = 1227;
inline constexpr int kSeniorList = 1211;
inline constexpr int kHeadOfficeList = 1212;
// The hidden label the sheet's printout is drawn through.
inline constexpr int kPrintHost = 1003;
// The buttons: "Indoklás", the preview, the print and "Bezár".
inline constexpr int kJustificationButton = 1164;
inline constexpr int kPreviewButton = 1156;
inline constexpr int kPrintButton = 1157;
inline constexpr int kCloseButton = 8;

}  // namespace approval_sheet
