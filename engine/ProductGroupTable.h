// The product groups of the printed offer: which activities make an offer one of the special
// packages, the picture printed for the package and the scales the picture is drawn at.
#pragma once

#include <array>

struct ProductGroupRow {
    int ActivityCode;   // the activity code read as a number ("0000" is 0)
    int Group;          // 1..11, the entry of g_SpecialPackageNames
    int PictureId;      // JPEG resource
    int ScaleSet;       // row of g_ProductPictureScaleTable
};

inline constexpr std::array<ProductGroupRow, 30> g_ProductGroupTable = {{
    {5200, 8, 553, 0},  {5211, 1, 556, 0},  {5221, 1, 556, 0},  {5222, 1, 556, 0},  {5223, 1, 556, 0},
    {5224, 2, 554, 0},  {5225, 1, 556, 0},  {5227, 1, 556, 0},  {5231, 6, 555, 0},  {5232, 6, 555, 0},
    {5241, 7, 557, 0},  {5242, 7, 557, 0},  {5243, 7, 557, 0},  {5510, 3, 551, 0},  {5521, 3, 551, 0},
    {5522, 3, 551, 0},  {5523, 3, 551, 0},  {5530, 4, 551, 0},  {5540, 4, 551, 0},  {5551, 4, 551, 0},
    {5552, 4, 551, 0},  {9302, 5, 552, 0},  {0, 9, 558, 1},     {2416, 10, 559, 1}, {2521, 10, 559, 1},
    {2522, 10, 559, 1}, {2523, 10, 559, 1}, {2524, 10, 559, 1}, {1593, 11, 560, 1}, {1594, 11, 560, 1},
}};

// The scales the product picture is drawn at, by scale set: for the kinds 0, 14 and 11 that the
// form renderer asks for.
inline constexpr std::array<std::array<double, 3>, 2> g_ProductPictureScaleTable = {{
    {0.06, 0.034, 0.034},
    {0.22, 0.125, 0.125},
}};
