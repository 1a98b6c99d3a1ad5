// The control ids of the remarks dialog (template 528) that its exchange, its handlers and the
// tests name.
#pragma once

namespace remarks_dialog {

// The free text: its box and its edit.
inline constexpr int kFreeTextBox = 1163;
inline constexpr int kFreeText = 1101;
// The three fixed remarks.
inline constexpr int kFirstRemarkBox = 1164;
inline constexpr int kSecondRemarkBox = 1165;
inline constexpr int kThirdRemarkBox = 1166;
// The further professional discount: its box and its percent list.
inline constexpr int kDiscountBox = 1167;
inline constexpr int kDiscountPercent = 1129;
// The computer list to attach.
inline constexpr int kComputerListBox = 1169;
// The specialist's site inspection: its box and the numbers of the sites it names.
inline constexpr int kInspectionBox = 1170;
inline constexpr int kInspectionSiteNumbers = 1218;
// The sentences beside the boxes, which are the boxes' captions, and the hint on new lines.
inline constexpr int kNewLineHint = 1168;
inline constexpr int kFirstRemarkCaption = 1428;
inline constexpr int kSecondRemarkCaption = 1427;
inline constexpr int kThirdRemarkCaption = 1529;
inline constexpr int kDiscountCaptionStart = 1544;
inline constexpr int kDiscountCaptionEnd = 1443;
inline constexpr int kComputerListCaption = 1526;
inline constexpr int kInspectionCaptionStart = 1216;
inline constexpr int kInspectionCaptionEnd = 1217;

}  // namespace remarks_dialog
