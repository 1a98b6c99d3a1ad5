// The priority trades of the tariff, by activity code, and the condition under which the office
// activity "0000" counts as one. Plain data, also read at build time by the tool that writes the
// priority-trade information text.
#pragma once

#include <array>

// Priority trades; each row also carries the dates of its validity, which no answer depends on.
struct PriorityTrade {
    int Code;
    const char* ValidFrom;
    const char* ValidTo;
};
inline constexpr const char* kAlways = "";
inline constexpr std::array<PriorityTrade, 41> g_PriorityTradeTable{{
    {9302, kAlways, kAlways}, {2221, kAlways, kAlways}, {2222, kAlways, kAlways}, {2223, kAlways, kAlways},
    {2224, kAlways, kAlways}, {2225, kAlways, kAlways}, {5231, kAlways, kAlways}, {5232, kAlways, kAlways},
    {5233, kAlways, kAlways}, {5241, kAlways, kAlways}, {5242, kAlways, kAlways}, {5243, kAlways, kAlways},
    {5141, kAlways, kAlways}, {5142, kAlways, kAlways}, {5211, kAlways, kAlways}, {5221, kAlways, kAlways},
    {5222, kAlways, kAlways}, {5223, kAlways, kAlways}, {5224, kAlways, kAlways}, {5225, kAlways, kAlways},
    {5227, kAlways, kAlways}, {5131, kAlways, kAlways}, {5132, kAlways, kAlways}, {5133, kAlways, kAlways},
    {5134, kAlways, kAlways}, {5136, kAlways, kAlways}, {5137, kAlways, kAlways}, {5138, kAlways, kAlways},
    {5510, kAlways, kAlways}, {5523, kAlways, kAlways}, {5530, kAlways, kAlways}, {5551, kAlways, kAlways},
    {5552, kAlways, kAlways}, {0, kAlways, kAlways},    {2416, kAlways, kAlways}, {2521, kAlways, kAlways},
    {2522, kAlways, kAlways}, {2523, kAlways, kAlways}, {2524, kAlways, kAlways}, {1593, kAlways, kAlways},
    {1594, kAlways, kAlways},
}};

// The office activity (code 0000) counts as a priority trade only while a site of that activity
// insures buildings of at least this sum (eFt).
inline constexpr int kLargeOfficeBuildingSum = 200'000;
