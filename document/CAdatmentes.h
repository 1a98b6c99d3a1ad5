// The data-recovery module of a site: recovery of data from damaged storage devices, sold in two
// packages (3 and 4) with two rows each. Row types 10 and 12 are rows of package 3, 11 and 13 rows of
// package 4; each row holds a cover (0 "---", 1 "alap", 2 "bővített") and a number of devices.
#pragma once

#include <array>

#include "platform/core/AfxTypes.h"
#include "platform/core/CArchive.h"
#include "platform/core/CString.h"

struct DataBackupPackageRow {
    int SumInsured;       // forints
    double Rate;
    int PremiumPerPiece;  // forints
    const char* Name;
};
extern const std::array<DataBackupPackageRow, 3> g_DataBackupPackage3Table;
extern const std::array<DataBackupPackageRow, 3> g_DataBackupPackage4Table;

// A row type outside 10..13 answers 0 or an empty text; so does a cover outside 0..2.
class CAdatmentes {
public:
    static constexpr int kFirstRowType = 10;
    static constexpr int kMaxPieces = 40;

    CAdatmentes& CopyFrom(const CAdatmentes& other);
    int CountDifferences(const CAdatmentes& other) const;
    void Reset();
    // Files below version 65 hold only the rows 10 and 11.
    void Serialize(CArchive& ar);

    int GetPieceCount(int type) const;
    // pieces × the premium per piece of the package row of cover.
    static double CalcRowPremium(int type, int cover, int pieces);
    // The same rounded half up, as the row's premium counts.
    static int CalcRoundedRowPremium(int type, int cover, int pieces);
    int GetRowPremium(int type) const;  // rounded half up
    int GetTotalPremium() const;
    int CountChosenRows() const;
    static int GetPackageSumInsured(int type, int cover);
    static double GetPackageRate(int type, int cover);
    static int GetPieceChoiceCount(int type);
    static CString GetPieceChoiceText(int type, int n);  // "---", "1 darab" .. "40 darab"
    static int GetCoverChoiceCount(int type);
    static CString GetCoverChoiceText(int type, int n);
    static CString GetPackageName(int type);

    // By row type 10, 11, 12, 13.
    std::array<int, 4> RowCover{};
    std::array<int, 4> RowPieces{};
};
