// The computer table of a site: 50 rows used instead of the site's three computer rows while the
// site's ComputersInTable flag is set, with their sums and premiums per site and per further
// building. The first computer tariff applies, banded by the computer sums of the whole offer.
#pragma once

#include "document/CEquipmentTable.h"

class CTblSzgep : public CEquipmentTable {
public:
    // The table as the user knows it, from the table editor's caption.
    static constexpr const char* kTitle = "Számítógépek";
    ULONGLONG GetTotalSumInsured() const;
    // Over the rows of the building, whichever site they name.
    ULONGLONG GetSumInsuredForBuilding(int number) const;
    // The same added over the buildings numbered (a building's rows once for each time its number
    // stands there).
    ULONGLONG GetSumInsuredForBuildings(std::span<const int> numbers) const;
    // With number 0 over every valid row, else over the valid rows of that building.
    ULONGLONG GetPremiumForBuilding(int number, int deductibleChoice, double factor) const;

private:
    static std::uint32_t CountingComputerKeys();
};
