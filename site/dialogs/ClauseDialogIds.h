// The controls of the clause dialogs: the hosts, and the site's, the offer's and the SME clause
// pages. Each page is a dialog of its own, so the pages reuse numbers for different clauses.
#pragma once

namespace clause_pages {

// The hosts: the invisible frame the page is laid over, and the offer's and SME dialogs' box
// that prints the clauses on a page of their own.
inline constexpr int kPageFrameId = 1231;
inline constexpr int kSeparatePageBoxId = 1219;

// The box the site's and the offer's page both keep at this number, with the three texts it
// makes editable: the site's deviation from the terms, the offer's co-insurance.
inline constexpr int kThreeTextBoxId = 1157;
inline constexpr int kFirstTextId = 1170;
inline constexpr int kSecondTextId = 1171;
inline constexpr int kThirdTextId = 1172;

}  // namespace clause_pages

// The clauses of one site.
namespace site_clauses {

inline constexpr int kUnfinishedBuildingBoxId = 1141;
inline constexpr int kUnfinishedBuildingTextId = 1153;
inline constexpr int kUnderinsuranceBoxId = 1154;
inline constexpr int kUnderinsuranceTextId = 1155;

// Own investments in a foreign building, with the costs the sum holds.
inline constexpr int kForeignBuildingBoxId = 1134;
inline constexpr int kForeignBuildingCostsId = 1138;

// Property insured other than the terms say: the terms' point, the property group, the items.
inline constexpr int kTermsDeviationBoxId = clause_pages::kThreeTextBoxId;
inline constexpr int kTermsDeviationPointId = clause_pages::kFirstTextId;
inline constexpr int kTermsDeviationGroupId = clause_pages::kSecondTextId;
inline constexpr int kTermsDeviationItemsId = clause_pages::kThirdTextId;

// Property kept outdoors: its group and amount.
inline constexpr int kOutdoorItemsBoxId = 1135;
inline constexpr int kOutdoorItemsGroupId = 1139;
inline constexpr int kOutdoorItemsAmountId = 1140;

inline constexpr int kFreeTextBoxId = 1137;
inline constexpr int kFreeTextId = 1142;

// Prescriptions on first risk (pharmacies): the box, the amount and the sentence around it.
inline constexpr int kPrescriptionsBoxId = 1145;
inline constexpr int kPrescriptionsAmountId = 1146;
inline constexpr int kPrescriptionsLeadTextId = 1143;
inline constexpr int kPrescriptionsUnitTextId = 1144;
inline constexpr int kPrescriptionsTailTextId = 1147;

// Storm and hail limit for property kept outdoors.
inline constexpr int kStormHailBoxId = 1174;
inline constexpr int kStormHailLimitId = 1176;

inline constexpr int kColdStoreBoxId = 1156;
inline constexpr int kColdStoreTextId = 1158;

// The least security required for burglary (its level) and for robbery (its limit).
inline constexpr int kSecurityBoxId = 1159;
inline constexpr int kSecurityLevelId = 1165;
inline constexpr int kRobberyBoxId = 1163;
inline constexpr int kRobberyLimitId = 1169;

inline constexpr int kWorksOfArtBoxId = 1168;
inline constexpr int kWorksOfArtTextId = 1167;
inline constexpr int kFloodExclusionBoxId = 1179;
inline constexpr int kFloodExclusionTextId = 1180;
inline constexpr int kInsufficientSecurityBoxId = 1181;
inline constexpr int kInsufficientSecurityTextId = 1581;
inline constexpr int kUsedVehiclesBoxId = 1182;
inline constexpr int kUsedVehiclesTextId = 1582;
inline constexpr int kHighValueItemsBoxId = 1183;
inline constexpr int kHighValueItemsTextId = 1583;

// The KVX clause (lightning's secondary effects), shown only when the record holds it: its box,
// title, text and frame.
inline constexpr int kLightningBoxId = 1136;
inline constexpr int kLightningTitleId = 1231;
inline constexpr int kLightningTextId = 1148;
inline constexpr int kLightningFrameId = 1214;

// The clause titles, top to bottom.
inline constexpr int kTitleIds[16] = {1225, 1226, 1227, 1228, 1229, 1230, kLightningTitleId, 1232,
                                      1233, 1234, 1235, 1236, 1237, 1238, 1239, 1241};

}  // namespace site_clauses

// The offer's clauses.
namespace offer_clauses {

inline constexpr int kLandlordBoxId = 1134;
inline constexpr int kLandlordTextId = 1568;

// The revision of the offer and its reason.
inline constexpr int kRevisionBoxId = 1136;
inline constexpr int kRevisionReasonId = 1141;

inline constexpr int kOperatorLiabilityBoxId = 1137;
inline constexpr int kOperatorLiabilityTextId = 1569;
inline constexpr int kUnfinishedBuildingBoxId = 1145;
inline constexpr int kUnfinishedBuildingTextId = 1570;
inline constexpr int kUnderinsuranceBoxId = 1156;
inline constexpr int kUnderinsuranceTextId = 1571;

// Co-insurance: the leader's share, the following insurer and its share.
inline constexpr int kCoInsuranceBoxId = clause_pages::kThreeTextBoxId;
inline constexpr int kLeadShareId = clause_pages::kFirstTextId;
inline constexpr int kCoInsurerNameId = clause_pages::kSecondTextId;
inline constexpr int kCoInsurerShareId = clause_pages::kThirdTextId;

// The special agreement typed freely.
inline constexpr int kFreeTextBoxId = 1135;
inline constexpr int kFreeTextId = 1149;

inline constexpr int kNonPaymentNoticeBoxId = 1138;
inline constexpr int kNonPaymentNoticeTextId = 1574;
inline constexpr int kFuneralLiabilityBoxId = 1143;
inline constexpr int kFuneralLiabilityTextId = 1576;

// The ATM damage limit per claim and per year.
inline constexpr int kAtmBoxId = 1144;
inline constexpr int kAtmPerClaimId = 1173;
inline constexpr int kAtmPerYearId = 1174;

// Vandalism: its limit, and the notice that the SME clauses hold it already.
inline constexpr int kVandalismBoxId = 1147;
inline constexpr int kVandalismLimitId = 1175;
inline constexpr int kVandalismNoticeId = 1589;

// The territory extension: the cover and the territory it reaches.
inline constexpr int kExtensionBoxId = 1148;
inline constexpr int kExtensionCoverId = 1176;
inline constexpr int kExtensionTerritoryId = 1177;

inline constexpr int kSolarBoxId = 1150;
inline constexpr int kSolarTextId = 1590;

// The KVX clauses the offer page sets, each a box and its text, in their frame: small losses of
// a property group, chemical products, lightning's secondary effects.
inline constexpr int kKvxSmallLossBoxId = 1140;
inline constexpr int kKvxSmallLossTextId = 1572;
inline constexpr int kKvxChemicalsBoxId = 1142;
inline constexpr int kKvxChemicalsTextId = 1573;
inline constexpr int kKvxLightningBoxId = 1146;
inline constexpr int kKvxLightningTextId = 1580;
inline constexpr int kKvxFrameId = 1215;

// The liability premium basis clause, kept hidden.
inline constexpr int kLiabilityBasisBoxId = 1139;
inline constexpr int kLiabilityBasisTextId = 1575;

// The clause titles, top to bottom.
inline constexpr int kTitleIds[13] = {1225, 1226, 1227, 1228, 1229, 1230, 1231,
                                      1232, 1233, 1234, 1235, 1236, 1237};

}  // namespace offer_clauses

// The SME clauses: each a box and the read-only text of the clause.
namespace sme_clauses {

inline constexpr int kGlassBoxId = 1266;
inline constexpr int kGlassTextId = 1100;
inline constexpr int kVandalismBoxId = 1134;
inline constexpr int kVandalismTextId = 1268;
inline constexpr int kSoftwareBoxId = 1135;
inline constexpr int kSoftwareTextId = 1175;
inline constexpr int kLeakedWaterBoxId = 1136;
inline constexpr int kLeakedWaterTextId = 1176;
inline constexpr int kStockThawBoxId = 1137;
inline constexpr int kStockThawTextId = 1177;
inline constexpr int kShowcaseBoxId = 1145;
inline constexpr int kShowcaseTextId = 1178;
inline constexpr int kGuestsPropertyBoxId = 1156;
inline constexpr int kGuestsPropertyTextId = 1179;
inline constexpr int kOutdoorItemsBoxId = 1157;
inline constexpr int kOutdoorItemsTextId = 1173;
inline constexpr int kAdditionalCostsBoxId = 1140;
inline constexpr int kAdditionalCostsTextId = 1210;
inline constexpr int kBuildingServicesBoxId = 1269;
inline constexpr int kBuildingServicesTextId = 1102;
inline constexpr int kLaptopTransportBoxId = 1267;
inline constexpr int kLaptopTransportTextId = 1174;
inline constexpr int kPharmacyLiabilityBoxId = 1138;
inline constexpr int kPharmacyLiabilityTextId = 1180;
inline constexpr int kPrescriptionsBoxId = 1139;
inline constexpr int kPrescriptionsTextId = 1182;
inline constexpr int kHospitalityBoxId = 1143;
inline constexpr int kHospitalityTextId = 1183;
inline constexpr int kFoodPoisoningBoxId = 1154;
inline constexpr int kFoodPoisoningTextId = 1103;
inline constexpr int kHairDyeBoxId = 1159;
inline constexpr int kHairDyeTextId = 1104;

// The outdoor items' group and amount, kept hidden.
inline constexpr int kOutdoorItemsGroupId = 1170;
inline constexpr int kOutdoorItemsAmountId = 1171;

// The winery clause, ticked by the offer's winery premium alone.
inline constexpr int kWineryBoxId = 1163;
// The notice that the offer's own clauses hold vandalism already.
inline constexpr int kVandalismNoticeId = 1248;

// The clause titles, top to bottom.
inline constexpr int kTitleIds[17] = {1226, 1229, 1230, 1231, 1232, 1233, 1234, 1235, 1236,
                                      1237, 1238, 1239, 1241, 1242, 1243, 1244, 1246};

}  // namespace sme_clauses
