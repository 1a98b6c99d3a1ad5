// Field texts of the sums-insured summary: the sums of all sites per asset group, own, foreign,
// value provision and total, with the equipment, the computers, the offer's total and the PML.
#include <array>
#include <cstdint>
#include <utility>

#include "document/CTavrin.h"
#include "document/MoneyText.h"

namespace {

// Field → column of CTavrin::SumByCategory.
constexpr std::array<std::pair<int, int>, 17> kCategoryFields = {{
    {10, 0}, {11, 6}, {12, 12}, {13, 18},  // buildings: own, foreign, provision, total
    {14, 1}, {15, 7}, {16, 13}, {17, 19},  // machinery
    {18, 2}, {19, 8}, {20, 20},            // stock
    {21, 3}, {22, 21},                     // cash
    {23, 4}, {24, 22},                     // additional costs
    {30, 25}, {31, 26},                    // electrical equipment, computers
}};

// Rows of the summary added up into its totals.
constexpr std::array kOwnFields = {10, 14, 18, 21, 23};
constexpr std::array kForeignFields = {11, 15, 19};
constexpr std::array kTotalFields = {13, 17, 20, 22, 24};

class SumsSummary {
public:
    explicit SumsSummary(const CTavrin& offer) : o(offer) {}

    std::int64_t Category(int field) const {
        for (const auto& [each, category] : kCategoryFields)
            if (each == field) return o.SumByCategory(category);
        return 0;
    }
    template <std::size_t N>
    std::int64_t Added(const std::array<int, N>& fields) const {
        std::int64_t sum = 0;
        for (int field : fields) sum += Category(field);
        return sum;
    }
    std::int64_t InterruptionLimit() const {
        return CTavrin::GetInterruptionLimit(static_cast<ULONGLONG>(o.Header.InterruptionBasis), o.Header.InterruptionPeriodChoice);
    }

    const CTavrin& o;
};

}  // namespace

CString CTavrin::GetSumsSummaryFieldText(int field) const {
    const SumsSummary summary(*this);
    std::int64_t amount = 0;
    switch (field) {
    case 1: return FormatOfferNumber();
    case 2: return PartyName;
    case 25: amount = summary.Added(kOwnFields); break;
    case 26: amount = summary.Added(kForeignFields); break;
    case 27: amount = summary.Added(kTotalFields); break;
    case 32: amount = summary.Added(kTotalFields) + summary.Category(30) + summary.Category(31) + summary.InterruptionLimit(); break;
    case 33: amount = GetLargestExposure(); break;
    case 34: {
        CString text;
        text.Format("PML (%d %%)", PmlPercent);
        return text;
    }
    case 35: amount = GetPml(); break;
    case 36: amount = summary.InterruptionLimit(); break;
    default:
        if ((field >= 10 && field <= 24) || field == 30 || field == 31) {
            amount = summary.Category(field);
            break;
        }
        return {};
    }
    return FormatAmountCached(static_cast<ULONGLONG>(amount));
}
