// The controls of the data-recovery module's dialog: its column headings and, row by row, the
// device count and cover lists and the limit, rate and premium they give.
#pragma once

#include <array>

namespace data_recovery {

// "Darabszám", "Fedezet típus", "Kártérítési limit", "Díjtétel (‰)", "Díj".
inline constexpr int kPiecesHeadingId = 1152;
inline constexpr int kCoverHeadingId = 1153;
inline constexpr int kLimitHeadingId = 1154;
inline constexpr int kRateHeadingId = 1155;
inline constexpr int kPremiumHeadingId = 1156;
inline constexpr std::array<int, 5> kHeadingIds{kPiecesHeadingId, kCoverHeadingId, kLimitHeadingId, kRateHeadingId,
                                                kPremiumHeadingId};

// The controls of one row.
struct RowIds {
    int pieces;
    int cover;
    int limit;
    int rate;
    int premium;
};
// By row type 10 to 13: package 3's first row, package 4's first, package 3's second, package 4's
// second.
inline constexpr std::array<RowIds, 4> kRowIds{{
    {1159, 1147, 1150, 1932, 1061},
    {1160, 1149, 1151, 1933, 1062},
    {1166, 1164, 1165, 1935, 1064},
    {1162, 1158, 1161, 1934, 1063},
}};

}  // namespace data_recovery
