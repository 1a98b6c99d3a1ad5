// The control ids of the cover sheet (template 105) that its exchange, its handlers and the tests
// name.
#pragma once

namespace cover_sheet {

// The names and the cover letter's addressee.
inline constexpr int kPartyName = 1067;
inline constexpr int kBrokerName = 1100;
inline constexpr int kRemark = 1101;
inline constexpr int kSalutationTitle = 1129;
inline constexpr int kAddresseeKind = 1130;
inline constexpr int kAddresseeName = 1181;
inline constexpr int kAddresseeFax = 1182;
inline constexpr int kSalutationName = 1183;
// The clerk and the signatories, kept in the settings.
inline constexpr int kClerk = 1177;
inline constexpr int kPhone = 1178;
inline constexpr int kFax = 1179;
inline constexpr int kEmail = 1180;
inline constexpr int kLeftSignatoryName = 1175;
inline constexpr int kLeftSignatoryPosition = 1176;
inline constexpr int kRightSignatoryName = 1173;
inline constexpr int kRightSignatoryPosition = 1174;
// The settings' save button.
inline constexpr int kSaveButton = 1015;
// The two panels, and the print note between its two separators.
inline constexpr int kNamesPanel = 1199;
inline constexpr int kCoverPanel = 1184;
inline constexpr int kPrintNote = 1444;
inline constexpr int kNoteSeparators[] = {1196, 1197};
// The captions: the names, the addressee, its fax, the salutation, the remark and the hint under
// it, the signatories and the clerk kept in the settings, and the note on what is kept.
inline constexpr int kPartyNameCaption = 1442;
inline constexpr int kBrokerNameCaption = 1278;
inline constexpr int kAddresseeCaption = 1143;
inline constexpr int kAddresseeFaxCaption = 1144;
inline constexpr int kSalutationCaption = 1147;
inline constexpr int kRemarkCaption = 1185;
inline constexpr int kNewLineHint = 1186;
inline constexpr int kLeftSignatoryNameCaption = 1187;
inline constexpr int kLeftSignatoryPositionCaption = 1188;
inline constexpr int kClerkCaption = 1189;
inline constexpr int kPhoneCaption = 1190;
inline constexpr int kFaxCaption = 1191;
inline constexpr int kEmailCaption = 1192;
inline constexpr int kRightSignatoryNameCaption = 1193;
inline constexpr int kRightSignatoryPositionCaption = 1194;
inline constexpr int kKeptFieldsNote = 1198;

}  // namespace cover_sheet
