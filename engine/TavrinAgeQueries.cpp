// The age of the insured electrical equipment and computers: the current year minus the year of
// manufacture.
#include <algorithm>

#include "document/CTavrin.h"
#include "document/DateHelpers.h"
#include "engine/OfferSites.h"
#include "platform/core/CLocaleScope.h"

namespace {

constexpr int kMaxEquipmentAge = 5;
constexpr int kMaxSpecialistComputerAge = 5;
constexpr int kFirstSpecialistComputerAge = 4;

// Whether some item of the site passes the test of its age. A site kept in its table (several
// buildings, or the table chosen) has an item per table row with a sum; otherwise an item per page
// row with a year given.
template <class Table, std::size_t N, class AgeTest>
bool AnyItemAge(bool inTable, const Table& table, const std::array<CString, N>& pageYears, AgeTest test) {
    const int currentYear = GetCurrentYear();
    if (inTable)
        return std::ranges::any_of(table.Rows, [&](const auto& row) {
            return row.SumInsured != 0 && test(currentYear - row.Year);
        });
    return std::ranges::any_of(pageYears, [&](const CString& year) {
        return !year.IsEmpty() && test(currentYear - AfxAtol(year));
    });
}

}  // namespace

int CTavrin::AllElectricalEquipmentWithinAge() const {
    return std::ranges::none_of(SitesOf(*this), [](const CTelephely& site) {
        return AnyItemAge(site.SeveralBuildings || site.EquipmentInTable, site.EquipmentTable, site.EquipmentYear,
                          [](int age) { return age > kMaxEquipmentAge; });
    });
}

int CTavrin::HasComputerOfAge(int mode) const {
    auto matches = [mode](int age) {
        if (mode == 1) return age > kMaxSpecialistComputerAge;
        if (mode == 2) return age >= kFirstSpecialistComputerAge && age <= kMaxSpecialistComputerAge;
        return false;
    };
    return std::ranges::any_of(SitesOf(*this), [&](const CTelephely& site) {
        return AnyItemAge(site.SeveralBuildings || site.ComputersInTable, site.ComputerTable, site.ComputerYear, matches);
    });
}
