// One insured site of an offer: its activity, its sums insured per asset group (own and owned by
// others), the options of every site-level cover, the ten internal multipliers, the texts of the
// equipment and computer rows, and its member records.
#pragma once

#include <array>

#include "document/CCim.h"
#include "document/CEpuletjellemzok.h"
#include "platform/core/AfxTypes.h"
#include "platform/core/CArchive.h"
#include "platform/core/CString.h"

// The slots of CTelephely::Multiplier (8 and 9 are not used): Multiplier[SiteMultiplierSlot::Winery].
struct SiteMultiplierSlot {
    enum Slot : int {
        Basic = 0,
        Burglary = 1,
        ElectricalEquipment = 2,
        Computers = 3,
        ItemisedGlass = 4,
        Extended = 5,
        Winery = 6,
        Solar = 7,
    };
};

// The option lists of a site's choices, indexed by the stored choice.
extern const std::array<const char*, 8> g_DeductibleTexts;      // PropertyDeductible, BurglaryDeductible
extern const std::array<const char*, 9> g_FirstRiskPercentTexts;
extern const std::array<const char*, 24> g_GlassKindNames;
extern const std::array<int, 24> g_GlassKindRates;              // per mille

class CTelephely {
public:
    // ---- Record protocol ----

    // Every member at its default.
    CTelephely() = default;

    // Every member back to its default, except the address, the clause record and the three
    // tables, which keep their content (the offer resets them when it clears a whole site slot).
    void Reset();
    CTelephely& CopyFrom(const CTelephely& other);
    // Nonzero when anything but the derived ClauseText differs.
    int CountDifferences(const CTelephely& other) const;
    void Serialize(CArchive& ar);

    // ---- Sums (thousand forints) ----

    UINT GetStockSum() const;
    UINT GetCashSum() const;
    UINT GetAdditionalCostsSum() const;
    // The computer rows whose transport cover is ticked.
    UINT GetFlaggedComputerSum() const;
    // Area times unit price over the four glass rows, without overflow.
    LONGLONG GetItemisedGlassSumInsured() const;
    // Whether an equipment row has the own-rate category (shown as 99 "Egyéb").
    bool HasOtherCategoryEquipment() const;

    // ---- Option values, texts and choice counts ----

    int GetPropertyDeductible() const;   // forints
    int GetBurglaryDeductible() const;   // forints
    static CString GetPropertyDeductibleText(int choice);
    static CString GetBurglaryDeductibleText(int choice);
    // 7, or 8 (the choice "0" is offered too) while the approval bit for it is set.
    static int GetPropertyDeductibleCount();
    static int GetBurglaryDeductibleCount();
    int GetDeductibleMinimum() const;    // of electrical equipment and computers, forints
    double GetFirstRiskPercent() const;  // 0 for "nincs"
    static CString GetFirstRiskPercentText(int choice);
    static int GetFirstRiskChoiceCount();
    static CString GetBurglaryLocationText(int choice);
    static int GetBurglaryLocationCount();
    static CString GetGlassKindName(int kind);
    static int GetGlassKindRate(int kind);  // per mille
    static int GetGlassKindCount();
    static CString GetWallMaterialName(int choice);
    static int GetWallMaterialCount();
    static CString GetYesNoText(int choice);
    static int GetYesNoCount();
    static double CalcModifiedRate(double a, double b, double c);

    // ---- Clause texts ----

    // The sentence naming the asset groups that have no sum; empty when every group has one.
    // When there is a sentence and ClauseText is not empty, "\r\n" is appended to ClauseText.
    CString BuildExcludedGroupsText();

    // ---- Members ----

    int ComputersInTable = 0;     // the computers are kept in the computer table
    int EquipmentInTable = 0;     // the electrical equipment is kept in the equipment table
    int NoBurglaryCover = 0;
    int BurglaryMachinery = 1;
    int BurglaryStock = 1;
    int BurglaryCash = 1;
    int ActivityIndex = -1;       // row of the activity table; -1 none
    int BuildingValuation = 0;    // 0 new value, 1 depreciated, 2 book value
    int MachineryValuation = 0;
    std::array<int, 3> ComputerKind{};       // 0 "---", 1 "nem laptop", 2 "laptop"
    std::array<int, 3> ComputerTransport{};
    int BuildingProvision = 0;    // value provision 0, 5, 10, 15, 20 %
    int MachineryProvision = 0;
    int BuildingOwn = 0;
    int MachineryOwn = 0;
    int StockOwn = 0;
    int CashSum = 0;
    int AdditionalCosts = 0;
    int BuildingForeign = 0;
    int MachineryForeign = 0;
    int StockForeign = 0;
    int BasicCover = 1;
    int ExtendedCover = 1;
    int PropertyDeductible = 0;   // 0 to 7
    int FlammableStructure = 0;
    int ExtensivePipeNetwork = 0;
    int BurglaryLocation = 1;     // 0 "város", 1 "vidék"
    int BurglaryDeductible = 0;   // 0 to 7
    int FirstRiskShare = 0;       // 0 to 8
    std::array<int, 4> EquipmentCategory{};  // 0 "---" to 16 own rate
    int EquipmentDeductible = 0;  // 0 to 2
    std::array<int, 4> GlassKind{};
    std::array<int, 3> HazardClass{};        // fire, burglary, liability
    std::array<double, 3> ClassRate{};
    std::array<int, 4> EquipmentSum{};       // rows 1 to 4
    std::array<int, 3> ComputerSum{};        // rows 1 to 3
    std::array<int, 4> GlassUnitPrice{};     // thousand Ft per square metre
    std::array<int, 4> GlassArea{};          // square metres
    CString ClauseText;                      // derived from the clause record before every use
    CString ActivityDescription;
    std::array<CString, 4> EquipmentPiecesText;
    std::array<CString, 3> ComputerPiecesText;
    std::array<CString, 4> EquipmentName;
    std::array<CString, 3> ComputerName;
    std::array<CString, 3> ComputerYear;
    std::array<CString, 4> EquipmentYear;    // rows 1 to 4
    std::array<CString, 3> ReservedText;
    std::array<int, 3> ReservedInt{};
    int CashUsesMultiplier = 0;
    int BuildingCount = 0;        // further buildings, 0 to 150
    int SeveralBuildings = 0;
    std::array<int, 4> EquipmentOwnRate{};   // per mille, for category 16
    std::array<double, 10> Multiplier = {0.85, 0.6, 0.7, 0.7, 1.0, 0.85, 1.0, 1.0, 1.0, 1.0};
    CCim Address;
    CEpuletjellemzok Building;

private:
    void ExchangeSumsAndOptions(CArchive& ar);
    void ExchangeTexts(CArchive& ar);
    void ExchangeMemberRecords(CArchive& ar);
    void MigrateAfterRead();
};
