// The controls of the solar plant dialog.
#pragma once

namespace solar_dialog {

// "Biztosítási összeg (eFt)" and the sum.
inline constexpr int kSumCaptionId = 1276;
inline constexpr int kSumId = 1277;

// The two modules, one of which is chosen, and "Önrész" with the deductible list of each module
// (a percentage for electrical equipment, a fixed amount for named perils), one over the other.
inline constexpr int kElectricalModuleBoxId = 1278;
inline constexpr int kNamedPerilsModuleBoxId = 1279;
inline constexpr int kDeductibleCaptionId = 1289;
inline constexpr int kPercentDeductibleListId = 1129;
inline constexpr int kFixedDeductibleListId = 1130;

// "Kockázati okok": the seven questions about the plant, first to last, and the module's premium.
inline constexpr int kRiskFactorsFrameId = 1200;
inline constexpr int kRoofIntegratedBoxId = 1281;
inline constexpr int kRoofMountedBoxId = 1282;
inline constexpr int kWinterStartBoxId = 1283;
inline constexpr int kOutdoorInverterBoxId = 1284;
inline constexpr int kPopulatedAreaBoxId = 1285;
inline constexpr int kInfraredBarrierBoxId = 1286;
inline constexpr int kGuardedSiteBoxId = 1287;
inline constexpr int kFirstRiskBoxId = kRoofIntegratedBoxId;
inline constexpr int kLastRiskBoxId = kGuardedSiteBoxId;
inline constexpr int kModulePremiumLabelId = 1300;

// "Kiegészítő modulok": each supplementary risk's caption and limit list, first to last, then
// the supplementary and the total premium.
inline constexpr int kSupplementaryFrameId = 1201;
inline constexpr int kStormCaptionId = 1291;
inline constexpr int kHailCaptionId = 1292;
inline constexpr int kSnowCaptionId = 1293;
inline constexpr int kLightningCaptionId = 1294;
inline constexpr int kTheftCaptionId = 1295;
inline constexpr int kVandalismCaptionId = 1296;
inline constexpr int kStormLimitListId = 1131;
inline constexpr int kHailLimitListId = 1132;
inline constexpr int kSnowLimitListId = 1133;
inline constexpr int kLightningLimitListId = 1134;
inline constexpr int kTheftLimitListId = 1135;
inline constexpr int kVandalismLimitListId = 1136;
inline constexpr int kFirstLimitListId = kStormLimitListId;
inline constexpr int kLastLimitListId = kVandalismLimitListId;
inline constexpr int kSupplementaryPremiumLabelId = 1301;
inline constexpr int kTotalPremiumLabelId = 1303;

}  // namespace solar_dialog
