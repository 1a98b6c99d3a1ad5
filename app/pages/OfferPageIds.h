// The control ids of the offer page (template 517) that its files share.
#pragma once

#include <array>

namespace offer_page {

// Glass
inline constexpr int kGlassItemised = 1005;  // first of the scope's radio pair (1005, 1004)
// With the radio pair in this order, a glass scope of 0 means itemised and any other value means
// first loss, and only then are the limit list and its caption enabled.
inline constexpr int kGlassFirstLoss = 1004;
// The initialisation fills this list with every choice the offer has. Without approval 9 or 30 it
// is cut back to three items and set to 0. With approval 9 it holds nine items, and with approval
// 30 alone every choice, selected from the offer's stored choice.
inline constexpr int kGlassLimitList = 1006;
// Enabled and disabled together with the limit list.
inline constexpr int kGlassLimitCaption = 1022;
// Courier robbery, interruption, solar-plant interruption
inline constexpr int kCourierSum = 1069;
// Disabled with the other classic interruption controls, and its edit emptied, while the
// solar-plant interruption rule is granted.
inline constexpr int kInterruptionBase = 1074;
// Filled with four term texts at each initialisation.
inline constexpr int kInterruptionPeriod = 1015;
// Enabled only while the solar-plant interruption rule is granted. Otherwise its edit is emptied
// and the page's solar fields are taken from the offer.
inline constexpr int kSolarBase = 1122;
// Filled with five period texts at each initialisation.
inline constexpr int kSolarPeriod = 1125;
// Filled with three cover-kind texts at each initialisation.
inline constexpr int kSolarCoverKind = 1126;
// Goods in transit
inline constexpr int kTransitLoading = 1038;
inline constexpr int kTransitTheft = 1039;
// Index i of the three vehicle arrays is the same transit row.
inline constexpr std::array<int, 3> kVehicleNames{1075, 1076, 1077};
inline constexpr std::array<int, 3> kVehiclePlates{1078, 1079, 1084};
inline constexpr std::array<int, 3> kVehicleValues{1080, 1081, 1082};
// Each rate label gives the top and bottom of its row's deductible caption.
inline constexpr std::array<int, 3> kTransitRates{1041, 1042, 1043};
// This header gives the left and right edges of the three deductible captions.
inline constexpr int kTransitDeductibleHeader = 1048;
// These ids go to the three static captions the initialisation creates at run time, one beside
// each rate label.
inline constexpr std::array<int, 3> kTransitDeductibles{1045, 1046, 1047};
// Liability
inline constexpr int kTurnover = 1086;
// Reads as used area in m2 when the offer has no turnover, and as net annual turnover otherwise.
inline constexpr int kTurnoverCaption = 1427;
// Ticked from the offer's no-turnover flag whenever the turnover labels are updated.
inline constexpr int kNoTurnover = 1123;
// Filled with three deductible texts at each initialisation.
inline constexpr int kLiabilityDeductible = 1056;
// The initialisation gives this list seven items and the other two limit lists three each, all set
// to item 1. The approvals later set the counts, and a selection that falls outside a list resets
// to 0.
inline constexpr int kGeneralLimit = 1057;
inline constexpr int kEmployees = 1097;
inline constexpr int kEmployerLimit = 1092;
inline constexpr int kProductLimit = 1093;
// Ticked and disabled, together with the product limit list, while the offer's bits lock
// product/service liability.
inline constexpr int kNoProductLiability = 1099;
inline constexpr int kPupils = 1098;
// Shown only while the KVX mode is on.
inline constexpr int kKvxBaseNote = 1213;
inline constexpr int kOfficeNote = 1214;
// Shows "Ft/m2" for an offer priced by area and a per-mille rate otherwise. The product caption
// below follows the same rule.
inline constexpr int kGeneralRateCaption = 1429;
inline constexpr int kProductRateCaption = 1440;
inline constexpr int kLiabilityTotal = 1065;
// Discounts
inline constexpr int kTermDiscount = 1066;
// Disabled, with the term discount, for a fixed term.
inline constexpr int kTermDiscountCaption = 1485;
inline constexpr int kStartUpDiscount = 1071;
// Items from index 3 up to the fourth choice are added only while bit 4 of flags B is set, and
// removed without it.
inline constexpr int kLoyaltyList = 1070;
inline constexpr int kLoyaltyPolicyNumber = 1113;
// Filled with six items. A level of 3, 4 or 5 puts a minimum-gross-premium note beside it, and any
// other level leaves the note empty.
inline constexpr int kQuantityList = 1103;
inline constexpr int kQuantityNote = 1251;
// Items beyond the first three come with bit 28 of flags A. In the KVX mode the list is fitted to
// three choices, and a selection that does not fit resets to 0.
inline constexpr int kPriorityTradeList = 1102;
inline constexpr int kSpecialistList = 1106;
inline constexpr int kSpecialistValue = 1501;
// Items from index 3 on come with bit 6 of flags B. The list is disabled for a fixed term.
inline constexpr int kRiskList = 1109;
// Enabled only for an open-ended term paid by method 0.
inline constexpr int kDirectDebitList = 1110;
// The caption, list and value are all shown when bit 1 of flags B is set. When it is not, only the
// caption and value are shown, and only if the discount is above 1.
inline constexpr int kBusinessPolicyList = 1101;
inline constexpr int kBusinessPolicyCaption = 1488;
inline constexpr int kBusinessPolicyValue = 1498;
inline constexpr int kAgentList = 1067;
inline constexpr int kDiscountTotal = 1499;
// Term and payment
inline constexpr int kTermIndefinite = 1072;  // first of the term's radio pair (1072, 1073)
inline constexpr int kTermFixed = 1073;
// Enabled only for an open-ended term.
inline constexpr int kStartKnown = 1124;
// Enabled when the offer's cover start is known.
inline constexpr int kCoverStart = 1164;
// The start and end pickers and their captions are enabled only for a fixed term.
inline constexpr int kInsuranceStart = 1163;
inline constexpr int kInsuranceEnd = 1165;
inline constexpr int kInsuranceStartCaption = 1087;
inline constexpr int kInsuranceEndCaption = 1105;
// The frequency list and the payment rule list are enabled only for an open-ended term.
inline constexpr int kFrequencyList = 1090;
// Disabled for frequency 0 (monthly), where the method is forced to direct debit.
inline constexpr int kMethodList = 1091;
inline constexpr int kPaymentRuleList = 1112;
// Enabled only while the payment method is 0.
inline constexpr int kDirectDebitButton = 1134;
// Clauses
inline constexpr int kClauseBox = 1198;
inline constexpr int kClausesButton = 1133;
inline constexpr int kSmeClausesButton = 1135;
// Summary rows that the term changes
inline constexpr int kSurchargeCaption = 1323;
// Reads as a single-sum premium for a fixed term and as the annual total otherwise.
inline constexpr int kContractCaption = 1324;
// The instalment caption and its value are hidden for a fixed term.
inline constexpr int kInstalmentCaption = 1325;
inline constexpr int kInstalmentValue = 1332;
// Information buttons
inline constexpr int kDiscountInfo = 1252;
// These three info buttons and the discount button are set up in the order discount, priority
// trade, interruption base.
inline constexpr int kPriorityTradeInfo = 1253;
inline constexpr int kInterruptionBaseInfo = 1254;

// The nine amount edits, in the order of the page's amount fields.
inline constexpr std::array<int, 9> kAmountEdits{kCourierSum,       kInterruptionBase, kVehicleValues[0],
                                                 kVehicleValues[1], kVehicleValues[2], kTurnover,
                                                 kEmployees,        kPupils,           kSolarBase};
// The lists with the long-list behaviour, and the three plain ones.
inline constexpr std::array<int, 16> kLists{kGlassLimitList,    kInterruptionPeriod, kLiabilityDeductible,
                                            kGeneralLimit,      kAgentList,          kLoyaltyList,
                                            kFrequencyList,     kMethodList,         kEmployerLimit,
                                            kProductLimit,      kBusinessPolicyList, kPriorityTradeList,
                                            kQuantityList,      kSpecialistList,     kRiskList,
                                            kDirectDebitList};
// The code reaches the solar period as position 1 and the solar cover kind as position 2 of the
// page's plain lists.
inline constexpr std::array<int, 3> kPlainLists{kPaymentRuleList, kSolarPeriod, kSolarCoverKind};
// The start and end pickers are enabled only for a fixed term. The cover start picker follows
// whether the start is known.
inline constexpr std::array<int, 3> kPickers{kInsuranceStart, kCoverStart, kInsuranceEnd};

// The labels of the offer-level covers, which show the engine's figures for the page's values.
inline constexpr int kFirstLossGlassPremium = 1016;
inline constexpr int kCourierTariffRate = 1024;
inline constexpr int kCourierPremium = 1020;
inline constexpr int kInterruptionLimit = 1027;
inline constexpr int kFireClass = 1063;
inline constexpr int kInterruptionTariffRate = 1029;
inline constexpr int kInterruptionRate = 1033;
// Disabled with the rest of the classic interruption controls while the solar rule is granted.
inline constexpr int kInterruptionPremium = 1031;
// Enabled only while the solar-plant interruption rule is granted.
inline constexpr int kSolarInterruptionAmount = 1121;
inline constexpr int kSolarInterruptionPremium = 1117;
inline constexpr int kTransitTotalRate = 1044;
inline constexpr int kTransitSum = 1053;
inline constexpr int kTransitPremium = 1055;
inline constexpr int kDegression = 1527;
inline constexpr int kLiabilityDeductibleFactor = 1528;
inline constexpr int kLiabilityClass = 1531;
inline constexpr int kGeneralLimitFactor = 1530;
inline constexpr int kGeneralTariffRate = 1532;
inline constexpr int kGeneralModifier = 1533;
inline constexpr int kGeneralRate = 1534;
inline constexpr int kGeneralPremium = 1535;
inline constexpr int kEmployerLimitFactor = 1548;
inline constexpr int kEmployerTariffRate = 1536;
inline constexpr int kHeadcountFactor = 1537;
inline constexpr int kEmployerModifier = 1538;
inline constexpr int kEmployerRate = 1539;
inline constexpr int kEmployerPremium = 1540;
inline constexpr int kProductLimitFactor = 1550;
inline constexpr int kProductTariffRate = 1541;
inline constexpr int kProductModifier = 1542;
inline constexpr int kProductRate = 1544;
inline constexpr int kProductPremium = 1545;
inline constexpr int kPupilRate = 1543;
inline constexpr int kPupilPremium = 1546;
// The discount components' values (the business policy's and the specialist's are above).
inline constexpr int kTermDiscountValue = 1490;
inline constexpr int kStartUpDiscountValue = 1491;
inline constexpr int kQuantityDiscountValue = 1493;
inline constexpr int kLoyaltyDiscountValue = 1492;
inline constexpr int kPriorityTradeDiscountValue = 1497;
inline constexpr int kRiskDiscountValue = 1503;
inline constexpr int kDirectDebitDiscountValue = 1505;

// The premium summary: each row's sum or limit and premium, its caption, and the totals.
inline constexpr int kSummaryPropertySum = 1308;
inline constexpr int kSummaryPropertyPremium = 1305;
inline constexpr int kSummaryBurglaryLimit = 1301;
inline constexpr int kSummaryBurglaryPremium = 1475;
inline constexpr int kSummaryEquipmentSum = 1302;
inline constexpr int kSummaryEquipmentPremium = 1479;
inline constexpr int kSummaryGlassLimit = 1309;
inline constexpr int kSummaryGlassPremium = 1315;
inline constexpr int kSummaryCourierSum = 1471;
inline constexpr int kSummaryCourierPremium = 1316;
inline constexpr int kSummaryInterruptionLimit = 1472;
inline constexpr int kSummaryInterruptionPremium = 1317;
inline constexpr int kSummarySolarInterruptionAmount = 1477;
inline constexpr int kSummarySolarInterruptionPremium = 1338;
inline constexpr int kSummaryTransitSum = 1473;
inline constexpr int kSummaryTransitPremium = 1318;
inline constexpr int kSummaryLiabilityPremium = 1319;
inline constexpr int kSummaryLimitPerClaim = 1474;
inline constexpr int kSummaryLimitPerYear = 1333;
inline constexpr int kSummaryWineryClass = 1335;
inline constexpr int kSummaryWineryPremium = 1336;
inline constexpr int kSummarySolarSum = 1341;
inline constexpr int kSummarySolarPremium = 1340;
// The total, the contract premium and the instalment value are drawn bold, bordered and at 11
// points.
inline constexpr int kSummaryTotal = 1327;
inline constexpr int kSummaryDiscount = 1328;
inline constexpr int kSummaryDiscounted = 1329;
inline constexpr int kSummarySurchargeOrReduction = 1330;
inline constexpr int kSummaryContractPremium = 1331;
inline constexpr int kDiscountCaption = 1321;
inline constexpr int kSummaryPropertyCaption = 1310;
inline constexpr int kSummaryEquipmentCaption = 1312;
inline constexpr int kSummaryGlassCaption = 1313;
inline constexpr int kSummaryInterruptionCaption = 1306;
inline constexpr int kSummarySolarInterruptionCaption = 1337;
inline constexpr int kSummaryTransitCaption = 1307;
inline constexpr int kSummaryLiabilityCaption = 1304;

// Frames, sections and the captions the page styles or shows and hides with their covers
inline constexpr int kGlassSection = 1007;
inline constexpr int kCourierSection = 1008;
inline constexpr int kInterruptionSection = 1009;
inline constexpr int kSolarInterruptionSection = 1085;
inline constexpr int kTransitSection = 1010;
inline constexpr int kLiabilitySection = 1011;
inline constexpr int kDiscountSection = 1012;
inline constexpr int kTermSection = 1013;
inline constexpr int kSummarySection = 1014;
inline constexpr int kClauseSection = 1560;
// Inner frames use the body colour for both caption and background, with black text and border, in
// bold.
inline constexpr int kTransitCoverFrame = 1040;
inline constexpr int kInterruptionPricingFrame = 1049;
inline constexpr int kLiabilityBaseFrame = 1058;
inline constexpr int kGeneralFrame = 1059;
inline constexpr int kEmployerFrame = 1060;
inline constexpr int kProductFrame = 1061;
inline constexpr int kPupilFrame = 1062;
inline constexpr int kTariffDiscountFrame = 1068;
inline constexpr int kVehicleFrame = 1083;
inline constexpr int kFrequencyFrame = 1088;
inline constexpr int kMethodFrame = 1089;
inline constexpr int kAgentDiscountFrame = 1104;
inline constexpr int kDiscountTotalFrame = 1111;
inline constexpr int kOpenTermFrame = 1114;
inline constexpr int kFixedTermFrame = 1115;
// These four figure frames are styled like the inner frames but not bold.
inline constexpr int kGeneralFiguresFrame = 1094;
inline constexpr int kEmployerFiguresFrame = 1095;
inline constexpr int kProductFiguresFrame = 1096;
inline constexpr int kPupilFiguresFrame = 1100;
// These captions are drawn bold.
inline constexpr int kGlassPremiumCaption = 1017;
inline constexpr int kCourierPremiumCaption = 1019;
inline constexpr int kTransitCoverCaption = 1050;
inline constexpr int kTransitRateCaption = 1051;
inline constexpr int kTransitTotalRateCaption = 1052;
inline constexpr int kTransitPremiumCaption = 1054;
inline constexpr int kLiabilityTotalCaption = 1064;
inline constexpr int kDiscountTotalCaption = 1489;
// All three summary headers are bold.
inline constexpr int kSummaryCoverHeader = 1469;
inline constexpr int kSummarySumHeader = 1470;
inline constexpr int kSummaryPremiumHeader = 1303;
// Styled as a total row, together with the contract and instalment captions.
inline constexpr int kSiteTotalCaption = 1320;
// The classic interruption captions are disabled while the solar rule is granted.
inline constexpr int kInterruptionBaseCaption = 1023;
inline constexpr int kInterruptionPeriodCaption = 1025;
inline constexpr int kInterruptionLimitCaption = 1026;
inline constexpr int kFireClassCaption = 1028;
inline constexpr int kInterruptionPremiumCaption = 1030;
inline constexpr int kInterruptionTariffRateCaption = 1032;
inline constexpr int kInterruptionRateCaption = 1034;
// Both solar captions are enabled only while that rule is granted.
inline constexpr int kSolarInterruptionPremiumCaption = 1116;
inline constexpr int kSolarBaseCaption = 1118;
inline constexpr int kSolarPeriodCaption = 1119;
inline constexpr int kSolarCoverKindCaption = 1120;
inline constexpr int kSolarInterruptionAmountCaption = 1127;
// The multiplier buttons of the offer-level internal multipliers, and the same by slot.
inline constexpr int kGlassMultiplierButton = 1107;
inline constexpr int kCourierMultiplierButton = 1202;
inline constexpr int kInterruptionMultiplierButton = 1108;
inline constexpr int kTransitMultiplierButton = 1203;
inline constexpr int kGeneralMultiplierButton = 1204;
inline constexpr int kEmployerMultiplierButton = 1205;
inline constexpr int kProductMultiplierButton = 1206;
inline constexpr int kPupilMultiplierButton = 1207;
// By slot: glass, courier robbery, interruption, transit, general, employer's, product/service
// and pupils' liability.
inline constexpr std::array<int, 8> kMultiplierButtons{
    kGlassMultiplierButton,   kCourierMultiplierButton, kInterruptionMultiplierButton, kTransitMultiplierButton,
    kGeneralMultiplierButton, kEmployerMultiplierButton, kProductMultiplierButton,     kPupilMultiplierButton};

// Bits of the offer that lock product/service liability: approval rule 38 (product liability
// without turnover) in the approval flags B, and the lessor's clause among the offer's clauses.
inline constexpr int kProductWithoutTurnoverBit = 2;
// A bit index within the offer's clause flags.
inline constexpr int kLessorClauseBit = 1;

}  // namespace offer_page
