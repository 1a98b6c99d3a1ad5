// The control ids of the approval request (template 537) that its exchange, its handlers and the
// tests name.
#pragma once

namespace approval_request {

// The justification and the head office's remarks with the button that edits them.
inline constexpr int kJustification = 1160;
inline constexpr int kRemarks = 1101;
inline constexpr int kRemarksButton = 1162;
// The site survey and the note shown once it is done.
inline constexpr int kSiteSurvey = 1155;
inline constexpr int kSurveyNote = 1158;
// The requester, the approval date and the approvers with their positions.
inline constexpr int kRequesterName = 1100;
inline constexpr int kRequestDate = 1103;
inline constexpr int kApprovalDateCaption = 1186;
inline constexpr int kApprovalDate = 1102;
inline constexpr int kApproversCaption = 1143;
inline constexpr int kFirstApproverName = 1105;
inline constexpr int kSecondApproverName = 1106;
inline constexpr int kPositionsCaption = 1144;
inline constexpr int kFirstApproverPosition = 1268;
inline constexpr int kSecondApproverPosition = 1104;
// The note on what the save button keeps.
inline constexpr int kSaveNote = 1147;
// The attachments, kept in the dialog but never shown: the path, its add and remove buttons.
inline constexpr int kFirstAttachment = 1265;
inline constexpr int kAddFirstAttachment = 1261;
inline constexpr int kRemoveFirstAttachment = 1263;
inline constexpr int kSecondAttachment = 1266;
inline constexpr int kAddSecondAttachment = 1262;
inline constexpr int kRemoveSecondAttachment = 1264;
inline constexpr int kAttachmentNote = 1267;
// The "Nyomtatható" tick, the own signers and the save button.
inline constexpr int kPrintable = 1249;
inline constexpr int kOwnSignersButton = 1254;
inline constexpr int kSaveButton = 1248;

}  // namespace approval_request
