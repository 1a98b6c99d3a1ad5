// The offer's SME clause flags ("KKV záradékok") with the two texts of the outdoor-items clause.
#pragma once

#include <array>

#include "platform/core/AfxTypes.h"
#include "platform/core/CArchive.h"
#include "platform/core/CString.h"

// One SME clause: its string-table text, the group of the printed clause sheet it belongs to
// (10 offer level, 11 site level) and its title.
class CTavrin;

struct SmeClauseRow {
    UINT StringId;
    int Group;
    const char* Title;
};

inline constexpr int kSmeClauseCount = 17;

// Row i belongs to flag i of CKKVZaradek.
extern const std::array<SmeClauseRow, kSmeClauseCount> g_SmeClauseTable;

class CKKVZaradek {
public:
    // Texts empty and flags zero; Reset gives the same.
    CKKVZaradek() = default;

    CKKVZaradek& CopyFrom(const CKKVZaradek& other);
    int CountDifferences(const CKKVZaradek& other) const;
    void Reset();
    void Serialize(CArchive& ar);

    // Row indexes 0 to 16.
    static CString GetClauseName(int row);
    static CString GetClauseText(int row);
    static bool IsGroup10Clause(int row);
    static bool IsGroup11Clause(int row);

    // Sets the shopping-centre flag from whether a site of the current offer has activity 5200, then
    // answers whether any flag is set.
    bool HasAnyClause();
    // Sets the flags that follow the sites of the offer: laptops (10) by a computer row's option,
    // prescriptions (12) by a pharmacy or medical-goods activity, shopping centres (16) by "5200".
    void FollowSites(const CTavrin& offer);
    static constexpr int kLaptopFlag = 10;
    static constexpr int kPrescriptionFlag = 12;
    static constexpr int kShoppingCentreFlag = 16;

    CString OutdoorItemsAmount;  // thousand forints
    CString OutdoorItemsGroup;
    // Flag i belongs to row i of g_SmeClauseTable. The user sets them on the SME clause page, except
    // flag 10 (laptops) and 12 (prescriptions), which follow the sites, and 16 (shopping centres),
    // which follows the sites' activities.
    std::array<int, kSmeClauseCount> Flags{};
};
