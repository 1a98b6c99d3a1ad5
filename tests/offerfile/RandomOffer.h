// Offers with random values in every member that the offer file stores: texts of every length
// class of the file's length prefix (with Hungarian letters), numbers over their whole range,
// dates of every status. Choices stay inside their lists and values that a read converts keep
// the form it leaves alone, so that a stored and read offer compares equal.
#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "document/CTavrin.h"

namespace testfile {

inline constexpr int kLargestAmount = 999'999'999;

class RandomOffer {
public:
    explicit RandomOffer(std::uint32_t seed) : m_rng(seed) {}

    // The whole offer: the offer-level items, the header, siteCount sites, the approvals, the
    // mandate and the SME clause flags.
    void Fill(CTavrin& offer, int siteCount);

private:
    void Fill(CAjanlat& header);
    void Fill(CTelephely& site);
    void FillModules(CTelephely& site);
    void FillTables(CTelephely& site);
    void Fill(CCim& address);
    void Fill(CEpuletjellemzok& building);
    void Fill(CEngedelyezes& approvals);
    // What is left of the largest amount for each of the eight property sums of a site, which its
    // further buildings or base-data rows add up to.
    using PropertySumsLeft = std::array<int, 8>;
    template <class Record>
    void FillPropertySums(Record& record, PropertySumsLeft& left);

    CString Text();
    CString TextOfLength(int length);
    int Int();
    // An amount a numeric edit takes (nine digits at most, never negative), the ends included.
    int Amount();
    int Between(int first, int last);
    double Double();
    double Multiplier();  // what the multiplier dialog takes
    double ModuleFactor(int autoMinimum);  // a winery's or solar plant's premium factor
    int PostalCode();     // four digits at most
    int PayerChoice();    // 0, 1 or 3
    int Activity();
    COleDateTime Date();
    COleDateTime ValidDate();

    std::mt19937 m_rng;
};

}  // namespace testfile
