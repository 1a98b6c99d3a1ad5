// The site sheet's working copy of one site: what the page edits between two transfers with the
// site record. The page moves it to and from its controls; the tab control's transfers move it
// to and from the record, the texts of the equipment and computer rows only on a full transfer.
#pragma once

#include <array>

#include "platform/core/CString.h"

class CTelephely;

struct SiteSheetFields {
    // ---- Site data ----
    CString Name;
    int PostalCode = 0;
    CString Town;
    CString Street;
    CString ActivityDescription;
    int ActivityIndex = -1;                  // row of the activity table; -1 none
    std::array<int, 3> HazardClass{};        // fire, burglary, third kind
    std::array<double, 3> ClassRate{};       // per mille, of those classes

    // ---- Sums insured (eFt) and how they are valued ----
    int BuildingValuation = 0;
    int MachineryValuation = 0;
    int BuildingOwn = 0;
    int BuildingForeign = 0;
    int MachineryOwn = 0;
    int MachineryForeign = 0;
    int StockOwn = 0;
    int StockForeign = 0;
    int CashSum = 0;
    int AdditionalCosts = 0;
    int BuildingProvision = 0;
    int MachineryProvision = 0;

    // ---- Basic and extended cover ----
    int BasicCover = 1;
    int ExtendedCover = 1;
    int FlammableStructure = 0;
    int ExtensivePipeNetwork = 0;
    int PropertyDeductible = 0;

    // ---- Burglary and robbery ----
    int BurglaryLocation = 1;                // 0 "város", 1 "vidék"
    int BurglaryDeductible = 0;
    int FirstRiskShare = 0;
    int NoBurglaryCover = 0;
    int BurglaryMachinery = 1;
    int BurglaryStock = 1;
    int BurglaryCash = 1;
    int CashUsesMultiplier = 0;

    // ---- Electrical equipment, rows 1 to 4 ----
    std::array<int, 4> EquipmentCategory{};
    std::array<CString, 4> EquipmentPiecesText;
    std::array<CString, 4> EquipmentName;
    std::array<CString, 4> EquipmentYear;
    std::array<int, 4> EquipmentSum{};
    std::array<int, 4> EquipmentOwnRate{};
    int EquipmentDeductible = 0;             // shared with the computers

    // ---- Computers, rows 1 to 3 ----
    std::array<CString, 3> ComputerPiecesText;
    std::array<CString, 3> ComputerName;
    std::array<CString, 3> ComputerYear;
    std::array<int, 3> ComputerSum{};
    std::array<int, 3> ComputerKind{};       // 0 "---", 1 "nem laptop", 2 "laptop"
    std::array<int, 3> ComputerTransport{};

    // ---- Itemised glass, rows 1 to 4 ----
    std::array<int, 4> GlassKind{};
    std::array<int, 4> GlassArea{};          // square metres
    std::array<int, 4> GlassUnitPrice{};     // eFt per square metre

    // ---- Winery ----
    int WineryLimit = 0;
    int WineryAmount = 0;

    // ---- Clauses and modes ----
    CString ClauseText;
    int SeveralBuildings = 0;
    int EquipmentInTable = 0;
    int ComputersInTable = 0;

    // Record -> working copy, and back. The count, name and year of every equipment and computer
    // row travel only with full.
    void CopyFromSite(const CTelephely& site, bool full);
    void CopyToSite(CTelephely& site, bool full) const;
};
