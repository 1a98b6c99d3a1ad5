// One insured site of an offer: its activity, its sums insured per asset group (own and owned by
// others), the options of every site-level cover, the ten internal multipliers, the texts of the
// equipment and computer rows, and its member records.
#pragma once

#include <array>
#include <algorithm>
#include <span>
#include <vector>

#include "document/CAdatmentes.h"
#include "document/CBoraszat.h"
#include "document/CCim.h"
#include "document/CEpuletjellemzok.h"
#include "document/CKiterjesztett.h"
#include "document/CNaperomu.h"
#include "document/CTblAlap.h"
#include "document/CTblEber.h"
#include "document/CTblSzgep.h"
#include "document/CoverFigures.h"
#include "document/CZaradek.h"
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

    ULONGLONG GetStockSum() const;
    ULONGLONG GetCashSum() const;
    ULONGLONG GetAdditionalCostsSum() const;
    // The computer rows whose transport cover is ticked.
    ULONGLONG GetFlaggedComputerSum() const;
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

    // =========================================================================================
    // Further buildings, site tables and modules (document/CTelephelyTables.cpp)
    // =========================================================================================

    static constexpr int kMaxBuildings = 150;

    // Over the first BuildingCount further buildings: 1 building own, 2 machinery own, 3 stock
    // own, 4 cash, 5 additional costs, 6 building foreign, 7 machinery foreign, 8 stock foreign,
    // 9 and 10 their rows of the equipment and computer tables, 11 the five own sums and both
    // table sums, 12 the three foreign sums; 0 for another column.
    LONGLONG SumOverBuildings(int column) const;
    // The first BuildingCount buildings that the site holds.
    std::span<const CKiterjesztett> ListedBuildings() const {  // inline: every field of a building list asks
        return std::span<const CKiterjesztett>(Buildings).first(
            static_cast<size_t>(std::clamp(BuildingCount, 0, static_cast<int>(Buildings.size()))));
    }
    UINT GetBuildingsFloorArea() const;
    // Whether the building list holds row + 8 × page buildings (it prints eight a page).
    bool HasBuildingRow(int row, int page) const;
    // Names siteIndex as the owner of the rows of both item tables; called when the site moves to
    // another slot.
    void SetTableSiteKey(int siteIndex);

    CAdatmentes DataRecovery;
    CBoraszat Winery;
    CTblEber EquipmentTable;
    CTblSzgep ComputerTable;
    CTblAlap BaseDataTable;
    // The further buildings, BuildingCount of them, owned by the site (copies are deep).
    std::vector<CKiterjesztett> Buildings;

    // =========================================================================================
    // Solar plant module (document/CNaperomu.cpp)
    // =========================================================================================

    CNaperomu Solar;

    // =========================================================================================
    // Clause choices and the site's clause text (document/CTelephelyClauses.cpp)
    // =========================================================================================

    // The site's clause choices. Reset keeps them; the offer clears them with the whole slot.
    CZaradek Clauses;

    // Rebuilds ClauseText from Clauses: each chosen clause's sentence, separated by a blank line.
    void BuildSiteClauseText();
    // 1 when the building sum per square metre of floor area is below 100 000 Ft and nothing
    // explains it: no offer-level or site underinsurance clause, the building not owned by others.
    int IsPossiblyUnderinsured() const;

    // =========================================================================================
    // Sums that need the tariff (document/CTelephelySums.cpp)
    // =========================================================================================

    // Buildings and machinery, own and foreign, raised by their value provision (eFt).
    ULONGLONG GetBuildingSum() const;
    ULONGLONG GetMachinerySum() const;
    // Buildings and machinery with their provision, stock, cash and additional costs.
    ULONGLONG GetTotalSumInsured() const;
    // The movables and cash covered against burglary; 0 without burglary cover.
    ULONGLONG GetBurglarySumInsured() const;
    ULONGLONG GetBurglarySum() const;
    // The cash plus the first-risk share of the covered movables.
    ULONGLONG GetBurglaryFirstRiskSum() const;
    // The equipment rows that carry a rate, and the equipment table.
    ULONGLONG GetElectricalSumInsured() const;
    // The three computer rows and the computer table.
    ULONGLONG GetComputerSum() const;
    // Every equipment and computer row, whatever its rate, and both tables.
    ULONGLONG GetEquipmentAndComputerSum() const;

    // =========================================================================================
    // Premiums of the site covers, whole forints (document/CTelephelyPremiums.cpp)
    // =========================================================================================

    ULONGLONG GetPropertyPremium() const;        // basic and extended cover
    ULONGLONG GetExtendedCoverPremium() const;   // the extended part alone, truncated
    ULONGLONG GetBurglaryPremium() const;        // machinery and stock plus cash
    ULONGLONG GetElectricalRowPremium(int row) const;  // row 1..4
    ULONGLONG GetElectricalPremium() const;      // the four rows and the equipment table
    ULONGLONG GetComputerRowPremium(int row) const;    // row 1..3 at the base rate
    ULONGLONG GetComputerPremium() const;        // rows with their transport cover and the table
    ULONGLONG GetComputerBasePremium() const;    // rows and table at the base rate
    ULONGLONG GetComputerExtraPremium() const;   // the transport cover of the flagged rows
    ULONGLONG GetItemisedGlassPremium() const;
    int CountGlassRows() const;             // glass rows that cost something

    // What the site sheet shows of its sums and each cover (document/CTelephelyPremiums.cpp).
    SiteSumFigures GetSumFigures() const;
    PropertyCoverFigures GetPropertyCoverFigures() const;
    BurglaryCoverFigures GetBurglaryCoverFigures() const;
    EquipmentRowFigures GetElectricalRowFigures(int index) const;  // index 0..3
    EquipmentCoverFigures GetElectricalCoverFigures() const;
    ComputerCoverFigures GetComputerCoverFigures() const;
    GlassRowFigures GetGlassRowFigures(int index) const;           // index 0..3
    // Machinery and stock as far as they are covered against burglary, whether the cover is
    // taken or not.
    ULONGLONG GetCoveredMovablesSum() const;

private:
    void ExchangeSumsAndOptions(CArchive& ar);
    void ExchangeTexts(CArchive& ar);
    void ExchangeMemberRecords(CArchive& ar);
    void MigrateAfterRead();

    // ---- Further buildings, site tables and modules ----
    int CountTableDifferences(const CTelephely& other) const;
    void ExchangeBuildings(CArchive& ar);
    void ExchangeModules(CArchive& ar);
    void ExchangeTables(CArchive& ar);
    void ExchangeSolar(CArchive& ar);
    void MigrateHazardClassesAfterRead(int version);

    // ---- Clause choices ----
    void ExchangeClauses(CArchive& ar);

    // ---- Sums and premiums ----
    ULONGLONG GetCoveredCashSum() const;
    // The factors of the cover filled in, and their product.
    PropertyCoverFigures GetPropertyFactors() const;
    BurglaryCoverFigures GetBurglaryFactors() const;
    double GetPropertyBaseFactor() const;
    double GetBasicRate() const;
    double GetExtendedRate() const;
    double GetBurglaryRate() const;
    double GetBurglaryCashRate() const;
    ULONGLONG GetBurglaryMovablesPremium() const;
    ULONGLONG GetBurglaryCashPremium() const;
    double GetElectricalTariffRate(int index) const;
    double GetElectricalRowRate(int index) const;
    double GetComputerTariffRate() const;
    double GetComputerBaseRate() const;
    double GetComputerTransportRate(int index) const;
    std::int64_t GetGlassRowPremium(int index) const;
};
