// The control ids of the general-data page that its exchange, its handlers and the tests name.
#pragma once

namespace general_data_page {

// The text edits
inline constexpr int kBrokerCode = 1210;
// These edits are in no numeric order; only kPartyStreet and kBrokerCode, the ends of the page's
// EN_UPDATE range, depend on their values.
inline constexpr int kOrgUnitName = 1102;
inline constexpr int kOfferNumber = 1116;
inline constexpr int kOfferCheckDigit = 1125;
// The revised policy number is enabled, together with kPreviousPolicyLabel, only for a rework
// contract.
inline constexpr int kRevisedPolicyNumber = 1120;
inline constexpr int kPartyPhone = 1068;
inline constexpr int kPartyEmail = 1144;
// Town and street, together with kPartyPostalCode, are disabled while kPartyAddressIsSite1 is
// ticked.
inline constexpr int kPartyTown = 1112;
// At 1065, the lowest edit id; a new edit below it, or above kBrokerCode at 1210, gets no re-read
// while the user types.
inline constexpr int kPartyStreet = 1065;
inline constexpr int kPartyTaxNumber = 1101;
inline constexpr int kPartyTaxNumber2 = 1130;
inline constexpr int kPartyTaxNumber3 = 1131;
inline constexpr int kPartyBankName = 1133;
inline constexpr int kPartyAccount1 = 1134;
inline constexpr int kPartyAccount2 = 1135;
inline constexpr int kPartyAccount3 = 1136;
inline constexpr int kLegacyMandateText = 1141;
inline constexpr int kMailingName = 1072;
inline constexpr int kMailingPhone = 1073;
inline constexpr int kMailingTown = 1071;
inline constexpr int kMailingStreet = 1070;
inline constexpr int kRepresentativeName = 1077;
inline constexpr int kRepresentativePhone = 1078;
inline constexpr int kRepresentativeEmail = 1142;
inline constexpr int kRepresentativeBirthPlace = 1079;
inline constexpr int kRepresentativePosition = 1075;
inline constexpr int kInsuredName = 1082;
inline constexpr int kInsuredPhone = 1083;
inline constexpr int kInsuredEmail = 1143;
inline constexpr int kInsuredTown = 1081;
inline constexpr int kInsuredStreet = 1080;
inline constexpr int kInsuredTaxNumber = 1085;
inline constexpr int kInsuredTaxNumber2 = 1126;
inline constexpr int kInsuredTaxNumber3 = 1127;
inline constexpr int kInsuredRegistrationNumber = 1084;
inline constexpr int kInsuredBankName = 1086;
inline constexpr int kInsuredAccount1 = 1089;
inline constexpr int kInsuredAccount2 = 1087;
inline constexpr int kInsuredAccount3 = 1088;
// The insurers and policy numbers, with the two expiry dates and end reasons, form the history
// rows that kHadPreviousInsurance enables.
inline constexpr int kPreviousInsurer1 = 1090;
inline constexpr int kPreviousInsurer2 = 1092;
inline constexpr int kPreviousPolicyNumber1 = 1091;
inline constexpr int kPreviousPolicyNumber2 = 1093;
// The three natures, dates and amounts form the claim rows that kHadPreviousClaims enables.
inline constexpr int kClaimNature1 = 1094;
inline constexpr int kClaimNature2 = 1095;
inline constexpr int kClaimNature3 = 1137;
inline constexpr int kLenderName = 1098;
inline constexpr int kLenderAddress = 1099;
inline constexpr int kLenderAccount1 = 1108;
inline constexpr int kLenderAccount2 = 1103;
inline constexpr int kLenderAccount3 = 1104;
inline constexpr int kLoanContractNumber = 1109;
// The ticks
inline constexpr int kPartyAddressIsSite1 = 1122;
// Each tick here comes in a yes/no pair with its own click handler; only the history and claim
// pairs untick their partner.
inline constexpr int kPartyVatEntitled = 1128;
inline constexpr int kPartyVatNotEntitled = 1129;
inline constexpr int kAdvertisingConsentYes = 1145;
inline constexpr int kAdvertisingConsentNo = 1146;
inline constexpr int kInsuredVatEntitled = 1107;
inline constexpr int kInsuredVatNotEntitled = 1117;
inline constexpr int kHadPreviousInsurance = 1123;
inline constexpr int kNoPreviousInsurance = 1124;
inline constexpr int kHadPreviousClaims = 1105;
inline constexpr int kNoPreviousClaims = 1106;
inline constexpr int kHasLoanBeneficiary = 1139;
inline constexpr int kNoLoanBeneficiary = 1140;
// Why the previous insurances ended
inline constexpr int kPreviousEndReason1 = 1114;
inline constexpr int kPreviousEndReason2 = 1115;
// The postal codes
inline constexpr int kPartyPostalCode = 1111;
inline constexpr int kMailingPostalCode = 1069;
inline constexpr int kInsuredPostalCode = 1076;
// The amounts
inline constexpr int kClaimAmount1 = 1096;
inline constexpr int kClaimAmount2 = 1097;
inline constexpr int kClaimAmount3 = 1138;
inline constexpr int kLoanAmount = 1110;
// The dates
inline constexpr int kRepresentativeBirthDate = 1168;
inline constexpr int kPreviousExpiry1 = 1113;
inline constexpr int kPreviousExpiry2 = 1164;
inline constexpr int kClaimDate1 = 1165;
inline constexpr int kClaimDate2 = 1166;
inline constexpr int kClaimDate3 = 1169;
inline constexpr int kLoanStartDate = 1170;
inline constexpr int kLoanEndDate = 1167;
// The labels the page colours, and the names it only shows
inline constexpr int kBrokerLabel = 1278;
inline constexpr int kNoteLabel = 1281;
inline constexpr int kPartyNameLabel = 1442;
inline constexpr int kPreviousPolicyLabel = 1121;
// The contract kind's radio pair.
inline constexpr int kContractKindNew = 1118;
inline constexpr int kContractKindRework = 1119;
// Both ids lie inside 1065..1210, so an EN_UPDATE from either re-reads the page like the other
// edits do.
inline constexpr int kBrokerName = 1100;
inline constexpr int kPartyName = 1067;

}  // namespace general_data_page
