/*
 * Holds an offer's data-backup choices: for each of four row types, a cover (an index into a
 * package table) and a piece count. A row's premium is its pieces times the package row's premium
 * per piece, rounded half up. kRowTypes maps the types to package 3 or 4. A type or cover outside
 * the tables falls back to a zero row, which gives premium 0, no choices and empty names.
 */
#include "document/CAdatmentes.h"

#include <span>

#include "document/RecordProtocol.h"
#include "document/Rounding.h"
#include "document/TableAt.h"

// Row 0 is the "---" choice with zeros; in the other rows the third figure is the first times the
// second, for example 550 000 × 0.0174 = 9 570.
const std::array<DataBackupPackageRow, 3> g_DataBackupPackage3Table{{
    {0, 0, 0, "---"},
    {550'000, 0.0174, 9'570, "alap"},
    {550'000, 0.0239, 13'145, "bővített"},
}};
const std::array<DataBackupPackageRow, 3> g_DataBackupPackage4Table{{
    {0, 0, 0, "---"},
    {750'000, 0.0191, 14'325, "alap"},
    {750'000, 0.0239, 17'925, "bővített"},
}};

namespace {

constexpr int kRowsOfPackage4Version = 65;  // files carry rows 12 and 13 from this version on

constexpr DataBackupPackageRow kNoPackageRow{0, 0, 0, ""};

struct RowType {
    std::span<const DataBackupPackageRow> Package;
    const char* PackageName;
};
// Indexed by type minus kFirstRowType: the first and third types use package 3, the second and
// fourth package 4.
const std::array<RowType, 4> kRowTypes{{
    {g_DataBackupPackage3Table, "Adatmentés bizt.csomag 3."},
    {g_DataBackupPackage4Table, "Adatmentés bizt.csomag 4."},
    {g_DataBackupPackage3Table, "Adatmentés bizt.csomag 3."},
    {g_DataBackupPackage4Table, "Adatmentés bizt.csomag 4."},
}};

// An unknown type yields an empty span, so every PackageRow for it gives kNoPackageRow.
RowType RowTypeOf(int type) { return TableAt(kRowTypes, type - CAdatmentes::kFirstRowType, RowType{{}, ""}); }

DataBackupPackageRow PackageRow(int type, int cover) {
    return TableAt(RowTypeOf(type).Package, cover, kNoPackageRow);
}

}  // namespace

CAdatmentes& CAdatmentes::CopyFrom(const CAdatmentes& other) {
    *this = other;
    return *this;
}

int CAdatmentes::CountDifferences(const CAdatmentes& other) const {
    return record::CountDifferences(*this, other, &CAdatmentes::RowCover, &CAdatmentes::RowPieces);
}

void CAdatmentes::Reset() { *this = CAdatmentes(); }

// Reading and writing use the same order: the covers and pieces of the first two rows, then those
// of the last two. Older files lack the last two, so these are zeroed rather than keeping values
// from before the load.
void CAdatmentes::Serialize(CArchive& ar) {
    record::ExchangeAll(ar, RowCover[0], RowCover[1], RowPieces[0], RowPieces[1]);
    if (record::Carries(ar, kRowsOfPackage4Version)) {
        record::ExchangeAll(ar, RowCover[2], RowCover[3], RowPieces[2], RowPieces[3]);
    } else {
        RowCover[2] = RowCover[3] = 0;
        RowPieces[2] = RowPieces[3] = 0;
    }
}

int CAdatmentes::GetPieceCount(int type) const { return TableAt(RowPieces, type - kFirstRowType); }

double CAdatmentes::CalcRowPremium(int type, int cover, int pieces) {
    return static_cast<double>(pieces) * PackageRow(type, cover).PremiumPerPiece;
}

int CAdatmentes::CalcRoundedRowPremium(int type, int cover, int pieces) {
    return RoundHalfUp(CalcRowPremium(type, cover, pieces));
}

int CAdatmentes::GetRowPremium(int type) const {
    const int row = type - kFirstRowType;
    return CalcRoundedRowPremium(type, TableAt(RowCover, row), TableAt(RowPieces, row));
}

// Sums the unrounded row premiums and rounds once; the loop's fixed range keeps the direct array
// indexing in bounds.
int CAdatmentes::GetTotalPremium() const {
    double total = 0;
    for (int type = kFirstRowType; type < kFirstRowType + 4; ++type)
        total += CalcRowPremium(type, RowCover[type - kFirstRowType], RowPieces[type - kFirstRowType]);
    return RoundHalfUp(total);
}

// A row counts only if its rounded premium is nonzero, so cover 0 or 0 pieces leaves it out.
int CAdatmentes::CountChosenRows() const {
    int chosen = 0;
    for (int type = kFirstRowType; type < kFirstRowType + 4; ++type)
        if (GetRowPremium(type) != 0) ++chosen;
    return chosen;
}

int CAdatmentes::GetPackageSumInsured(int type, int cover) { return PackageRow(type, cover).SumInsured; }

double CAdatmentes::GetPackageRate(int type, int cover) { return PackageRow(type, cover).Rate; }

// A known type offers choices 0..kMaxPieces, where choice 0 is "---" and the others are "n darab";
// an unknown type offers none.
int CAdatmentes::GetPieceChoiceCount(int type) { return RowTypeOf(type).Package.empty() ? 0 : kMaxPieces + 1; }

CString CAdatmentes::GetPieceChoiceText(int type, int n) {
    CString text;
    if (n < 0 || n >= GetPieceChoiceCount(type)) return text;
    if (n == 0) return "---";
    text.Format("%d darab", n);
    return text;
}

// The package's row count, the "---" cover included: 3 for each known type, 0 otherwise.
int CAdatmentes::GetCoverChoiceCount(int type) { return static_cast<int>(RowTypeOf(type).Package.size()); }

CString CAdatmentes::GetCoverChoiceText(int type, int n) { return PackageRow(type, n).Name; }

CString CAdatmentes::GetPackageName(int type) { return RowTypeOf(type).PackageName; }
