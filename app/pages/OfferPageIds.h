// The control ids of the offer page (template 517) that its files share.
#pragma once

#include <array>

namespace offer_page {

// Glass
inline constexpr int kGlassItemised = 1005;  // first of the scope's radio pair (1005, 1004)
inline constexpr int kGlassFirstLoss = 1004;
inline constexpr int kGlassLimitList = 1006;
inline constexpr int kGlassLimitCaption = 1022;
// Courier robbery, interruption, solar-plant interruption
inline constexpr int kCourierSum = 1069;
inline constexpr int kInterruptionBase = 1074;
inline constexpr int kInterruptionPeriod = 1015;
inline constexpr int kSolarBase = 1122;
inline constexpr int kSolarPeriod = 1125;
inline constexpr int kSolarCoverKind = 1126;
// Goods in transit
inline constexpr int kTransitLoading = 1038;
inline constexpr int kTransitTheft = 1039;
inline constexpr std::array<int, 3> kVehicleNames{1075, 1076, 1077};
inline constexpr std::array<int, 3> kVehiclePlates{1078, 1079, 1084};
inline constexpr std::array<int, 3> kVehicleValues{1080, 1081, 1082};
inline constexpr std::array<int, 3> kTransitRates{1041, 1042, 1043};
inline constexpr int kTransitDeductibleHeader = 1048;
inline constexpr std::array<int, 3> kTransitDeductibles{1045, 1046, 1047};
// Liability
inline constexpr int kTurnover = 1086;
inline constexpr int kTurnoverCaption = 1427;
inline constexpr int kNoTurnover = 1123;
inline constexpr int kLiabilityDeductible = 1056;
inline constexpr int kGeneralLimit = 1057;
inline constexpr int kEmployees = 1097;
inline constexpr int kEmployerLimit = 1092;
inline constexpr int kProductLimit = 1093;
inline constexpr int kNoProductLiability = 1099;
inline constexpr int kPupils = 1098;
inline constexpr int kKvxBaseNote = 1213;
inline constexpr int kOfficeNote = 1214;
inline constexpr int kGeneralRateCaption = 1429;
inline constexpr int kProductRateCaption = 1440;
inline constexpr int kLiabilityTotal = 1065;
// Discounts
inline constexpr int kTermDiscount = 1066;
inline constexpr int kTermDiscountCaption = 1485;
inline constexpr int kStartUpDiscount = 1071;
inline constexpr int kLoyaltyList = 1070;
inline constexpr int kLoyaltyPolicyNumber = 1113;
inline constexpr int kQuantityList = 1103;
inline constexpr int kQuantityNote = 1251;
inline constexpr int kPriorityTradeList = 1102;
inline constexpr int kSpecialistList = 1106;
inline constexpr int kSpecialistValue = 1501;
inline constexpr int kRiskList = 1109;
inline constexpr int kDirectDebitList = 1110;
inline constexpr int kBusinessPolicyList = 1101;
inline constexpr int kBusinessPolicyCaption = 1488;
inline constexpr int kBusinessPolicyValue = 1498;
inline constexpr int kAgentList = 1067;
inline constexpr int kDiscountTotal = 1499;
// Term and payment
inline constexpr int kTermIndefinite = 1072;  // first of the term's radio pair (1072, 1073)
inline constexpr int kTermFixed = 1073;
inline constexpr int kStartKnown = 1124;
inline constexpr int kCoverStart = 1164;
inline constexpr int kInsuranceStart = 1163;
inline constexpr int kInsuranceEnd = 1165;
inline constexpr int kInsuranceStartCaption = 1087;
inline constexpr int kInsuranceEndCaption = 1105;
inline constexpr int kFrequencyList = 1090;
inline constexpr int kMethodList = 1091;
inline constexpr int kPaymentRuleList = 1112;
inline constexpr int kDirectDebitButton = 1134;
// Clauses
inline constexpr int kClauseBox = 1198;
inline constexpr int kClausesButton = 1133;
inline constexpr int kSmeClausesButton = 1135;
// Summary rows that the term changes
inline constexpr int kSurchargeCaption = 1323;
inline constexpr int kContractCaption = 1324;
inline constexpr int kInstalmentCaption = 1325;
inline constexpr int kInstalmentValue = 1332;
// Information buttons
inline constexpr int kDiscountInfo = 1252;
inline constexpr int kPriorityTradeInfo = 1253;
inline constexpr int kInterruptionBaseInfo = 1254;

// The multiplier buttons by slot of the offer-level internal multipliers: glass, courier
// robbery, interruption, transit, general, employer's, product/service and pupils' liability.
inline constexpr std::array<int, 8> kMultiplierButtons{1107, 1202, 1108, 1203, 1204, 1205, 1206, 1207};

// The nine amount edits, in the order of the page's amount fields.
inline constexpr std::array<int, 9> kAmountEdits{1069, 1074, 1080, 1081, 1082, 1086, 1097, 1098, 1122};
// The lists with the long-list behaviour, and the three plain ones.
inline constexpr std::array<int, 16> kLists{1006, 1015, 1056, 1057, 1067, 1070, 1090, 1091,
                                            1092, 1093, 1101, 1102, 1103, 1106, 1109, 1110};
inline constexpr std::array<int, 3> kPlainLists{1112, 1125, 1126};
inline constexpr std::array<int, 3> kPickers{1163, 1164, 1165};

}  // namespace offer_page
