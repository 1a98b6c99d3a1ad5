// The control ids of the sums-insured summary and missing-data list (template 142) that the
// dialog and the tests name.
#pragma once

namespace sums_summary {

// The read-only text of the summary or of the missing data.
inline constexpr int kText = 530;
// The summary's PML row: the percent, its value in eFt, and the net rate in per mille, each
// with its captions.
inline constexpr int kPmlPercentCaption = 1247;
inline constexpr int kPmlPercent = 1246;
inline constexpr int kPmlValueCaption = 1249;
inline constexpr int kPmlValue = 1248;
inline constexpr int kPmlValueUnit = 1252;
inline constexpr int kRateCaption = 1250;
inline constexpr int kRate = 1251;
inline constexpr int kRateUnit = 1253;
// "Nyomtatás...", in the missing-data list "Adathiány-lista nyomtatása...".
inline constexpr int kPrintButton = 1157;

}  // namespace sums_summary
