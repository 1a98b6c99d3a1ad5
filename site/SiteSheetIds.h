// The site sheet's controls that several of its files name: the rows of the equipment, computer
// and glass tables, column by column.
#pragma once

#include <array>
#include <cstddef>

namespace site_sheet {

// The id lists given, one after the other, as one list.
template <std::size_t... N>
constexpr std::array<int, (N + ...)> JoinIds(const int (&... lists)[N]) {
    std::array<int, (N + ...)> ids{};
    std::size_t at = 0;
    const auto append = [&](const auto& list) {
        for (const int id : list) ids[at++] = id;
    };
    (append(lists), ...);
    return ids;
}

inline constexpr int kEquipmentCategoryIds[] = {1481, 1482, 1483, 1524};
inline constexpr int kEquipmentPiecesIds[] = {1153, 1154, 1155, 1178};
inline constexpr int kEquipmentNameIds[] = {1156, 1157, 1158, 1179};
inline constexpr int kEquipmentYearIds[] = {1159, 1161, 1162, 1180};
inline constexpr int kEquipmentSumIds[] = {1163, 1164, 1165, 1181};
inline constexpr int kOwnRateIds[] = {1493, 1494, 1495, 1559};

inline constexpr int kComputerPiecesIds[] = {1166, 1167, 1168};
inline constexpr int kComputerNameIds[] = {1169, 1170, 1171};
inline constexpr int kComputerYearIds[] = {1172, 1173, 1174};
inline constexpr int kComputerSumIds[] = {1175, 1176, 1177};
inline constexpr int kLaptopListIds[] = {1594, 1595, 1596};
inline constexpr int kTransportBoxIds[] = {1591, 1592, 1593};

inline constexpr int kGlassKindIds[] = {1199, 1068, 1069, 1200};
inline constexpr int kGlassAreaIds[] = {1186, 1187, 1188, 1189};
inline constexpr int kGlassPriceIds[] = {1190, 1195, 1196, 1197};

// The eight sums insured: buildings, machinery and stock own, cash, additional costs, buildings,
// machinery and stock foreign (the order of the building list's sum columns 1 to 8).
inline constexpr int kPropertySumIds[] = {1145, 1147, 1148, 1146, 1160, 1149, 1151, 1152};

// The buttons and boxes of the several-buildings mode and of the equipment and computer tables,
// made at run time.
inline constexpr int kEquipmentTableButtonId = 1581;
inline constexpr int kComputerTableButtonId = 1582;
inline constexpr int kBaseDataTableButtonId = 1583;
inline constexpr int kBuildingListButtonId = 1584;
inline constexpr int kSeveralBuildingsBoxId = 1585;
inline constexpr int kEquipmentTableBoxId = 1586;
inline constexpr int kComputerTableBoxId = 1587;

// The internal multiplier buttons, made at run time: basic and extended, burglary, electrical
// equipment, itemised glass, computers, winery, solar plant.
inline constexpr int kBasicMultiplierButtonId = 600;
inline constexpr int kBurglaryMultiplierButtonId = 601;
inline constexpr int kElectricalMultiplierButtonId = 602;
inline constexpr int kGlassMultiplierButtonId = 603;
inline constexpr int kComputerMultiplierButtonId = 604;
inline constexpr int kWineryMultiplierButtonId = 605;
inline constexpr int kSolarMultiplierButtonId = 606;
inline constexpr int kMultiplierButtonIds[] = {kBasicMultiplierButtonId,      kBurglaryMultiplierButtonId,
                                               kElectricalMultiplierButtonId, kGlassMultiplierButtonId,
                                               kComputerMultiplierButtonId,   kWineryMultiplierButtonId,
                                               kSolarMultiplierButtonId};

// The activity button and what shows the activity beside it.
inline constexpr int kActivityButtonId = 1262;
inline constexpr int kActivityNameId = 1144;
inline constexpr int kFireClassLabelId = 1334;
inline constexpr int kBurglaryClassLabelId = 1312;

// The site's address and its burglary risk location.
inline constexpr int kPostalCodeId = 1064;
inline constexpr int kTownId = 1066;
inline constexpr int kBurglaryLocationId = 1072;

// The deductible lists of property and burglary, whose first seven choices every offer has.
inline constexpr int kPropertyDeductibleListId = 1536;
inline constexpr int kBurglaryDeductibleListId = 1071;
inline constexpr int kOrdinaryDeductibles = 7;

// The first-loss share list, and the winery's amount, limit list and labels.
inline constexpr int kShareListId = 1070;
inline constexpr int kWineryAmountId = 1191;
inline constexpr int kWineryLimitListId = 1209;
inline constexpr int kWineryPremiumLabelId = 1568;
inline constexpr int kWineryRateLabelId = 1569;

inline constexpr int kClauseTextId = 1198;
inline constexpr int kCashMultiplierBoxId = 1210;

// The property covers' lists and boxes.
inline constexpr int kBuildingProvisionListId = 1534;
inline constexpr int kMachineryProvisionListId = 1535;
inline constexpr int kBuildingValuationListId = 1558;
inline constexpr int kMachineryValuationListId = 1073;
inline constexpr int kBasicCoverBoxId = 1201;
inline constexpr int kExtendedCoverBoxId = 1202;
inline constexpr int kFlammableStructureBoxId = 1203;
inline constexpr int kPipeNetworkBoxId = 1204;
inline constexpr int kEquipmentDeductibleListId = 1503;

// The burglary cover's boxes: none, machinery, stock, cash.
inline constexpr int kNoBurglaryCoverBoxId = 1205;
inline constexpr int kBurglaryMachineryBoxId = 1206;
inline constexpr int kBurglaryStockBoxId = 1207;
inline constexpr int kBurglaryCashBoxId = 1208;

// The site's name, street and activity description.
inline constexpr int kSiteNameId = 168;
inline constexpr int kStreetId = 1065;
inline constexpr int kActivityDescriptionId = 1143;

// The off-tariff equipment category, whose rate the user types.
inline constexpr int kOwnRateCategory = 16;

// The labels of the sums and the cover rows, which show the engine's figures.
inline constexpr int kOwnSumsLabelId = 1464;
inline constexpr int kForeignSumsLabelId = 1457;
inline constexpr int kBuildingProvisionLabelId = 1465;
inline constexpr int kMachineryProvisionLabelId = 1466;
inline constexpr int kBuildingSumLabelId = 1458;
inline constexpr int kMachinerySumLabelId = 1459;
inline constexpr int kStockSumLabelId = 1460;
inline constexpr int kCashSumLabelId = 1461;
inline constexpr int kAdditionalCostsSumLabelId = 1462;
inline constexpr int kPropertySumLabelId = 1463;

inline constexpr int kPropertySizeFactorLabelId = 1287;
inline constexpr int kFlammableFactorLabelId = 1283;
inline constexpr int kPipeFactorLabelId = 1284;
inline constexpr int kPropertyDeductibleFactorLabelId = 1285;
inline constexpr int kPropertyFactorProductLabelId = 1286;
inline constexpr int kFireClassRateLabelId = 1289;
inline constexpr int kExtendedFactorLabelId = 1288;
inline constexpr int kBasicRateLabelId = 1291;
inline constexpr int kExtendedRateLabelId = 1290;
inline constexpr int kPropertyCoverSumLabelId = 1292;
inline constexpr int kPropertyRateLabelId = 1294;
inline constexpr int kPropertyPremiumLabelId = 1296;

inline constexpr int kBurglarySizeFactorLabelId = 1305;
inline constexpr int kBurglaryLocationFactorLabelId = 1306;
inline constexpr int kBurglaryDeductibleFactorLabelId = 1307;
inline constexpr int kShareFactorLabelId = 1308;
inline constexpr int kBurglaryFactorProductLabelId = 1309;
inline constexpr int kBurglaryClassRateLabelId = 1301;
inline constexpr int kBurglaryRateLabelId = 1302;
inline constexpr int kBurglaryMachineryLabelId = 1331;
inline constexpr int kBurglaryStockLabelId = 1332;
inline constexpr int kBurglaryMovablesLabelId = 1329;
inline constexpr int kMovablesRateLabelId = 1327;
inline constexpr int kSharePercentLabelId = 1326;
inline constexpr int kShareLimitLabelId = 1325;
inline constexpr int kBurglaryCashLabelId = 1330;
inline constexpr int kCashRateLabelId = 1328;
inline constexpr int kCashLimitLabelId = 1324;
inline constexpr int kBurglaryCoveredSumLabelId = 1333;
inline constexpr int kBurglaryLimitLabelId = 1323;
inline constexpr int kMovablesPremiumLabelId = 1321;
inline constexpr int kCashPremiumLabelId = 1322;
inline constexpr int kBurglaryPremiumLabelId = 1320;

inline constexpr int kEquipmentRateLabelIds[] = {1496, 1497, 1498, 1561};
inline constexpr int kEquipmentPremiumLabelIds[] = {1499, 1500, 1501, 1567};
inline constexpr int kEquipmentSumLabelId = 1489;
inline constexpr int kEquipmentPremiumLabelId = 1502;
inline constexpr int kComputerSumLabelId = 1519;
inline constexpr int kComputerTariffRateLabelId = 1512;
inline constexpr int kComputerRateLabelId = 1513;
inline constexpr int kComputerPremiumLabelId = 1514;
inline constexpr int kEquipmentAndComputerSumLabelId = 1520;
inline constexpr int kEquipmentAndComputerPremiumLabelId = 1522;
inline constexpr int kDataRecoveryPremiumLabelId = 1552;
inline constexpr int kSolarPremiumLabelId = 1949;

inline constexpr int kGlassSumLabelIds[] = {1528, 1530, 1531, 1532};
inline constexpr int kGlassRateLabelIds[] = {1537, 1538, 1539, 1540};
inline constexpr int kGlassPremiumLabelIds[] = {1541, 1542, 1543, 1544};
inline constexpr int kGlassSumLabelId = 1533;
inline constexpr int kGlassPremiumLabelId = 1545;

// The site summary: each cover's caption, sum and premium, and the site's total.
inline constexpr int kSummaryPropertyCaptionId = 1935;
inline constexpr int kSummaryPropertySumId = 1554;
inline constexpr int kSummaryPropertyPremiumId = 1555;
inline constexpr int kSummaryBurglaryLimitId = 1556;
inline constexpr int kSummaryBurglaryPremiumId = 1557;
inline constexpr int kSummaryEquipmentCaptionId = 1937;
inline constexpr int kSummaryEquipmentSumId = 1562;
inline constexpr int kSummaryEquipmentPremiumId = 1563;
inline constexpr int kSummaryGlassSumId = 1564;
inline constexpr int kSummaryGlassPremiumId = 1565;
inline constexpr int kSummaryWineryLimitId = 1571;
inline constexpr int kSummaryWineryPremiumId = 1570;
inline constexpr int kSummarySolarSumId = 1947;
inline constexpr int kSummarySolarPremiumId = 1948;
inline constexpr int kSiteTotalPremiumId = 1566;

// Every label that shows one of the site's figures, in the order the page writes them: the page
// writes a figure into no other label, and the site sheet's tests name each with its figure.
inline constexpr int kFigureLabelIds[] = {
    // The sums insured.
    kOwnSumsLabelId, kForeignSumsLabelId, kBuildingProvisionLabelId, kMachineryProvisionLabelId, kBuildingSumLabelId,
    kMachinerySumLabelId, kStockSumLabelId, kCashSumLabelId, kAdditionalCostsSumLabelId, kPropertySumLabelId,
    // Basic and extended cover.
    kPropertySizeFactorLabelId, kFlammableFactorLabelId, kPipeFactorLabelId, kPropertyDeductibleFactorLabelId,
    kPropertyFactorProductLabelId, kFireClassRateLabelId, kExtendedFactorLabelId, kBasicRateLabelId,
    kExtendedRateLabelId, kPropertyCoverSumLabelId, kPropertyRateLabelId, kPropertyPremiumLabelId,
    // Burglary and robbery, with the cash.
    kBurglarySizeFactorLabelId, kBurglaryLocationFactorLabelId, kBurglaryDeductibleFactorLabelId, kShareFactorLabelId,
    kBurglaryFactorProductLabelId, kBurglaryClassRateLabelId, kBurglaryRateLabelId, kBurglaryMachineryLabelId,
    kBurglaryStockLabelId, kBurglaryMovablesLabelId, kMovablesRateLabelId, kSharePercentLabelId, kShareLimitLabelId,
    kBurglaryCashLabelId, kCashRateLabelId, kCashLimitLabelId, kBurglaryCoveredSumLabelId, kBurglaryLimitLabelId,
    kMovablesPremiumLabelId, kCashPremiumLabelId, kBurglaryPremiumLabelId,
    // Electrical equipment, row by row, and computers.
    kEquipmentRateLabelIds[0], kEquipmentPremiumLabelIds[0], kEquipmentRateLabelIds[1], kEquipmentPremiumLabelIds[1],
    kEquipmentRateLabelIds[2], kEquipmentPremiumLabelIds[2], kEquipmentRateLabelIds[3], kEquipmentPremiumLabelIds[3],
    kEquipmentSumLabelId, kEquipmentPremiumLabelId,
    kComputerSumLabelId, kComputerTariffRateLabelId, kComputerRateLabelId, kComputerPremiumLabelId,
    kEquipmentAndComputerSumLabelId, kEquipmentAndComputerPremiumLabelId,
    // Data recovery, solar plant, winery.
    kDataRecoveryPremiumLabelId, kSolarPremiumLabelId, kWineryRateLabelId, kWineryPremiumLabelId,
    // Itemised glass, row by row.
    kGlassSumLabelIds[0], kGlassRateLabelIds[0], kGlassPremiumLabelIds[0],
    kGlassSumLabelIds[1], kGlassRateLabelIds[1], kGlassPremiumLabelIds[1],
    kGlassSumLabelIds[2], kGlassRateLabelIds[2], kGlassPremiumLabelIds[2],
    kGlassSumLabelIds[3], kGlassRateLabelIds[3], kGlassPremiumLabelIds[3],
    kGlassSumLabelId, kGlassPremiumLabelId,
    // The site's summary.
    kSummaryPropertySumId, kSummaryPropertyPremiumId, kSummaryBurglaryLimitId, kSummaryBurglaryPremiumId,
    kSummaryEquipmentSumId, kSummaryEquipmentPremiumId, kSummaryGlassSumId, kSummaryGlassPremiumId,
    kSummaryWineryLimitId, kSummaryWineryPremiumId, kSummarySolarSumId, kSummarySolarPremiumId, kSiteTotalPremiumId,
};

// Every control of the page that shows a figure: the figure labels, the own-rate fields (where the
// tariff's rows show their rate) and the internal multiplier buttons.
inline constexpr auto kEveryFigureIds = JoinIds(kFigureLabelIds, kOwnRateIds, kMultiplierButtonIds);

// The buttons of the data-recovery and solar-plant modules, of the building characteristics (made
// at run time), of the site's clauses, and the computer cover's information button.
inline constexpr int kDataRecoveryButtonId = 1134;
inline constexpr int kSolarPlantButtonId = 1135;
inline constexpr int kBuildingCharacteristicsButtonId = 1580;
inline constexpr int kSiteClausesButtonId = 1133;
inline constexpr int kComputerInfoButtonId = 1939;

// The page's sections, each drawn with a caption band: site data, sums insured, basic and extended
// cover, burglary, electrical equipment and computers, data recovery, solar plants, itemised glass,
// winery, the site's summary, clauses.
inline constexpr int kSiteDataSectionId = 1436;
inline constexpr int kSumsSectionId = 1437;
inline constexpr int kBasicCoverSectionId = 1467;
inline constexpr int kBurglarySectionId = 1468;
inline constexpr int kEquipmentSectionId = 1480;
inline constexpr int kDataRecoverySectionId = 1550;
inline constexpr int kSolarSectionId = 1572;
inline constexpr int kGlassSectionId = 1523;
inline constexpr int kWinerySectionId = 1553;
inline constexpr int kSummarySectionId = 1546;
inline constexpr int kClausesSectionId = 1560;
// The caption whose font the run-time controls take.
inline constexpr int kRuntimeFontLabelId = 1438;

// Column headings the run-time controls line up with: electrical equipment, computers, the own-rate
// column, laptops, the summary's name and sum columns, and the itemised glass sum, rate and premium.
inline constexpr int kEquipmentHeadingId = 1504;
inline constexpr int kComputerHeadingId = 1515;
inline constexpr int kOwnColumnHeadingId = 1444;
inline constexpr int kLaptopHeadingId = 1509;
inline constexpr int kSummaryNameHeadingId = 1547;
inline constexpr int kSummarySumHeadingId = 1548;
inline constexpr int kGlassSumHeadingId = 1525;
inline constexpr int kGlassRateHeadingId = 1526;
inline constexpr int kGlassPremiumHeadingId = 1527;
// The summary's row captions made at run time besides the property and equipment ones.
inline constexpr int kSummaryBurglaryCaptionId = 1936;
inline constexpr int kSummaryGlassCaptionId = 1938;
inline constexpr int kSummaryWineryCaptionId = 1944;
inline constexpr int kSummarySolarCaptionId = 1946;
// The information icon drawn beside the computer cover's information button.
inline constexpr int kInfoIconId = 1940;
// Frames inside the sections: building and machinery valuation, the sums insured, the property and
// burglary modifying factors, the property total, the equipment and computer total.
inline constexpr int kBuildingValuationFrameId = 1454;
inline constexpr int kMachineryValuationFrameId = 1455;
inline constexpr int kSumsFrameId = 1456;
inline constexpr int kPropertyFactorsFrameId = 1476;
inline constexpr int kBurglaryFactorsFrameId = 1478;
inline constexpr int kPropertyTotalFrameId = 1477;
inline constexpr int kEquipmentAndComputerTotalFrameId = 1516;
// Template captions and headings drawn on the page colour (some in bold).
inline constexpr int kBuildingsRowLabelId = 1449;
inline constexpr int kAdditionalCostsRowLabelId = 1453;
inline constexpr int kPropertySizeFactorCaptionId = 1273;
inline constexpr int kPropertyDeductibleFactorCaptionId = 1276;
inline constexpr int kPropertyFactorProductCaptionId = 1278;
inline constexpr int kPropertyRateHeadingId = 1280;
inline constexpr int kExtendedRowLabelId = 1282;
inline constexpr int kPropertyCoverSumCaptionId = 1293;
inline constexpr int kPropertyRateCaptionId = 1295;
inline constexpr int kPropertyPremiumCaptionId = 1297;
inline constexpr int kBurglaryDeductibleCaptionId = 1303;
inline constexpr int kShareCaptionId = 1304;
inline constexpr int kBurglaryCalculationHeadingId = 1310;
inline constexpr int kBurglaryLocationFactorCaptionId = 1314;
inline constexpr int kBurglaryDeductibleFactorCaptionId = 1317;
inline constexpr int kShareFactorCaptionId = 1319;
inline constexpr int kBurglaryFactorProductCaptionId = 1335;
inline constexpr int kBurglaryRateCaptionId = 1427;
inline constexpr int kBurglaryModifiedRateCaptionId = 1428;
inline constexpr int kBurglarySumHeadingId = 1469;
inline constexpr int kBurglaryCashRowLabelId = 1475;
inline constexpr int kBurglaryTotalRowLabelId = 1479;
inline constexpr int kEquipmentCodeHeadingId = 1484;
inline constexpr int kEquipmentSumHeadingId = 1488;
inline constexpr int kEquipmentRateHeadingId = 1490;
inline constexpr int kEquipmentPremiumHeadingId = 1492;
inline constexpr int kComputerModifiedRateCaptionId = 1511;
inline constexpr int kEquipmentAndComputerSumCaptionId = 1517;
inline constexpr int kEquipmentAndComputerPremiumCaptionId = 1518;
inline constexpr int kEquipmentDeductibleCaptionId = 1521;
inline constexpr int kGlassTotalRowLabelId = 1529;
inline constexpr int kSummaryPremiumHeadingId = 1549;
inline constexpr int kDataRecoveryPremiumCaptionId = 1551;
inline constexpr int kSolarPremiumCaptionId = 1573;
}  // namespace site_sheet
