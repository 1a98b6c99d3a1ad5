// Field texts of a site's building list: eight rows a page, each building with its address and
// characteristics and its sums own, foreign and together, then the total row of the site.
#include <hpdf.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/CTavrin.h"
#include "document/MoneyText.h"
#include "output/TemplateFieldProviders.h"

namespace {

constexpr int kRowsPerPage = 8;
constexpr int kFirstRowField = 10;
constexpr int kLastRowField = 249;
constexpr int kFieldsPerRow = 30;
constexpr int kFieldsPerLine = 10;
constexpr int kFirstLabelField = 300;
constexpr int kLastLabelField = 323;
constexpr std::array<const char*, 3> kLineLabels = {"saját", "idegen", "össz."};

CString Amount(std::int64_t amount) { return FormatAmountCached(static_cast<ULONGLONG>(amount)); }

// A column of amounts: own, foreign and their sum.
std::array<std::int64_t, 3> OwnForeign(std::int64_t own, std::int64_t foreign) { return {own, foreign, own + foreign}; }
// A column that only has an own part.
std::array<std::int64_t, 3> OwnOnly(std::int64_t own) { return {own, 0, own}; }

// The amounts of columns 2 to 9 of a building.
std::array<std::int64_t, 3> BuildingAmounts(const CKiterjesztett& b, int site, int column) {
    switch (column) {
    case 2: return OwnForeign(b.BuildingOwn, b.BuildingForeign);
    case 3: return OwnForeign(b.MachineryOwn, b.MachineryForeign);
    case 4: return OwnForeign(b.StockOwn, b.StockForeign);
    case 5: return OwnOnly(b.CashSum);
    case 6: return OwnOnly(b.AdditionalCosts);
    case 7: return OwnOnly(CKiterjesztett::GetSiteEquipmentSum(site, b.Number));
    case 8: return OwnOnly(CKiterjesztett::GetSiteComputerSum(site, b.Number));
    default: return OwnForeign(b.GetOwnTotal(site, b.Number), b.GetForeignTotal());
    }
}

// A building's own sums (building, machinery, stock, cash, additional costs) and its foreign ones
// (building, machinery, stock), without the sums of its rows in the site's tables.
std::array<std::int64_t, 8> OwnAndForeignSums(const CKiterjesztett& b) {
    return {b.BuildingOwn, b.MachineryOwn, b.StockOwn, b.CashSum, b.AdditionalCosts, b.BuildingForeign, b.MachineryForeign, b.StockForeign};
}

// The sums of the site over its buildings, by the columns of CTelephely::SumOverBuildings, in one
// pass over the buildings.
std::array<std::int64_t, 13> SiteSums(const CTelephely& s) {
    std::array<std::int64_t, 13> sums{};
    std::vector<int> numbers;
    for (const CKiterjesztett& b : s.ListedBuildings()) {
        const std::array<std::int64_t, 8> amounts = OwnAndForeignSums(b);
        for (size_t column = 0; column < amounts.size(); ++column) sums[column + 1] += amounts[column];
        sums[11] += amounts[0] + amounts[1] + amounts[2] + amounts[3] + amounts[4];
        sums[12] += amounts[5] + amounts[6] + amounts[7];
        numbers.push_back(b.Number);
    }
    // The buildings' rows in the site's tables, each table walked once.
    sums[9] = static_cast<std::int64_t>(s.EquipmentTable.GetSumInsuredForBuildings(numbers));
    sums[10] = static_cast<std::int64_t>(s.ComputerTable.GetSumInsuredForBuildings(numbers));
    sums[11] += sums[9] + sums[10];
    return sums;
}

// A sum of the site over its buildings. The total row's fields ask for the same few sums many
// times over, so while a page is drawn they are worked out once.
std::int64_t SiteSum(const CTelephely& s, int sumColumn) {
    struct Kept {
        unsigned page = 0;
        const CTelephely* site = nullptr;
        std::array<std::int64_t, 13> sums{};
    };
    static Kept kept;
    const unsigned page = PageFieldScope::Current();
    if (page == 0 || sumColumn < 0 || sumColumn >= static_cast<int>(kept.sums.size())) return s.SumOverBuildings(sumColumn);
    if (kept.page != page || kept.site != &s) kept = Kept{.page = page, .site = &s, .sums = SiteSums(s)};
    return kept.sums[static_cast<size_t>(sumColumn)];
}

// A building's total sum, which its row's three labels ask for: while a page is drawn, worked out
// once a building.
std::int64_t BuildingTotal(const CKiterjesztett& b, int site) {
    struct Kept {
        unsigned page = 0;
        const CKiterjesztett* building = nullptr;
        std::int64_t total = 0;
    };
    static Kept kept;
    const unsigned page = PageFieldScope::Current();
    if (page == 0) return BuildingAmounts(b, site, 9)[2];
    if (kept.page != page || kept.building != &b) kept = Kept{page, &b, BuildingAmounts(b, site, 9)[2]};
    return kept.total;
}

// Whether a building's row has a total sum, which its labels print beside: a building with a sum of
// its own and none below zero has one whatever its table rows add, so those are not summed.
bool HasTotal(const CKiterjesztett& b, int site) {
    const std::array<std::int64_t, 8> amounts = OwnAndForeignSums(b);
    const bool noneBelowZero = std::ranges::all_of(amounts, [](std::int64_t amount) { return amount >= 0; });
    if (noneBelowZero && std::ranges::any_of(amounts, [](std::int64_t amount) { return amount > 0; })) return true;
    return BuildingTotal(b, site) != 0;
}

// The same for the total row, from the site's sums over its buildings: only the sums the line
// shows are worked out (each is a pass over the buildings and their tables).
std::int64_t TotalAmount(const CTelephely& s, int column, int line) {
    int own = 11, foreign = 12;  // the sums' columns; 0 for none
    switch (column) {
    case 2: case 3: case 4: own = column - 1; foreign = column + 4; break;
    case 5: case 6: own = column - 1; foreign = 0; break;
    case 7: case 8: own = column + 2; foreign = 0; break;
    default: break;
    }
    const auto sum = [&s](int sumColumn) -> std::int64_t { return sumColumn > 0 ? SiteSum(s, sumColumn) : 0; };
    if (line == 0) return sum(own);
    if (line == 1) return sum(foreign);
    return sum(own) + sum(foreign);
}

// A row's text put together from numbers and texts without a passing text for each piece: a page
// of the list asks for some fifty of them.
class RowText {
public:
    RowText& operator<<(int number) {
        char digits[16];
        m_bytes.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
        return *this;
    }
    RowText& operator<<(std::string_view text) {
        m_bytes += text;
        return *this;
    }
    RowText& operator<<(const char* text) { return *this << std::string_view(text); }
    RowText& operator<<(const CString& text) { return *this << std::string_view(text.Utf8()); }
    operator CString() { return CString(std::move(m_bytes)); }

private:
    std::string m_bytes;
};

CString BuildingText(const CKiterjesztett& b, int line, int column) {
    if (column == 0) {
        if (line == 0) return RowText() << b.Number << ". " << b.Address.Name;
        if (line == 1) return RowText() << b.Address.PostalCode << " " << b.Address.Town;
        return b.Address.Street;
    }
    if (line == 0) return RowText() << b.Building.FloorArea << " nm; " << b.Building.FloorCount << " szint";
    if (line == 1) return RowText() << "építés éve: " << b.Building.ConstructionYear;
    return CTelephely::GetWallMaterialName(b.Building.StructureChoice);
}

// The total row's caption and floor area: bold, centred, upright, in its middle line.
CString TotalCaption(const CTelephely& s, int line, int column, int& alignment, int& weight, int& italic) {
    if (line != 1) return {};
    alignment = HPDF_TALIGN_CENTER;
    weight = 1;
    italic = 0;
    if (column == 0) return "Ö S S Z E S E N";
    CString text;
    text.Format("%u nm", s.GetBuildingsFloorArea());
    return text;
}

}  // namespace

CString CTavrin::GetSiteListFieldText(int pageCount, int page, int field, int site, int& alignment, int& weight,
                                      int& italic) const {
    if (site < 0 || site >= SitesInUse()) return {};
    const CTelephely& s = Sites[static_cast<size_t>(site)];
    const auto buildings = s.ListedBuildings();
    const int listed = static_cast<int>(buildings.size());
    switch (field) {
    case 1: return PartyName;
    case 2: return IntToString(site + 1) + ". sorszámú telephelyi részletező az";
    case 3: return FormatOfferNumber();
    case 4: return "ajánlatszámú Corvalinde biztosításhoz";
    case 5:
        if (pageCount > 1) return "(" + IntToString(page + 1) + ". oldal, összesen: " + IntToString(pageCount) + ")";
        return {};
    default: break;
    }

    if (field >= kFirstLabelField && field <= kLastLabelField) {
        const int entry = (field - kFirstLabelField) / 3 + kRowsPerPage * page;
        const int line = (field - kFirstLabelField) % 3;
        bool total = false;
        if (entry >= 0 && entry < listed) total = HasTotal(buildings[static_cast<size_t>(entry)], site);
        else if (entry == listed) total = TotalAmount(s, 9, 2) != 0;
        return total ? CString(kLineLabels[static_cast<size_t>(line)]) : CString();
    }

    if (field < kFirstRowField || field > kLastRowField) return {};
    const int entry = (field - kFirstRowField) / kFieldsPerRow + kRowsPerPage * page;
    const int line = (field - kFirstRowField) % kFieldsPerRow / kFieldsPerLine;
    const int column = (field - kFirstRowField) % kFieldsPerLine;
    if (entry < 0 || entry > listed) return {};
    if (entry == listed) {
        if (column <= 1) return TotalCaption(s, line, column, alignment, weight, italic);
        return Amount(TotalAmount(s, column, line));
    }
    const CKiterjesztett& building = buildings[static_cast<size_t>(entry)];
    if (column <= 1) return BuildingText(building, line, column);
    return Amount(BuildingAmounts(building, site, column)[static_cast<size_t>(line)]);
}
