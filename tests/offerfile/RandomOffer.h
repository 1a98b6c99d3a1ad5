// Offers with random values in every item that the offer file stores, as the list of stored items
// names them: texts of every length class of the file's length prefix (with Hungarian letters),
// numbers over the whole range the load keeps, dates of every status. Values that the program
// ties to one another are tied as its pages tie them, so that a stored and read offer compares
// equal. An item the file gains is filled without a word here.
#pragma once

#include <cstdint>
#include <random>

#include "document/CTavrin.h"
#include "document/OfferFileSteps.h"

namespace testfile {

inline constexpr int kLargestAmount = 999'999'999;

class RandomOffer {
public:
    explicit RandomOffer(std::uint32_t seed) : m_rng(seed) {}

    // The whole offer: siteCount sites, each with its further buildings, and every item the file
    // stores for them.
    void Fill(CTavrin& offer, int siteCount);

private:
    // The counts of the records that the file holds: sites and further buildings.
    void SetLayout(CTavrin& offer, int siteCount);
    // One stored item, within the range the load keeps for it.
    void Fill(const offerfile::StoredItem& item);
    // The values that the program ties to others, beyond each item's own range.
    void KeepTies(CTavrin& offer);
    void KeepTies(CTelephely& site);
    void KeepTies(CEngedelyezes& approvals);

    CString Text();
    CString TextOfLength(int length);
    int Int();
    // A whole number from first to last, the ends more often than the rest (an amount's 0 and
    // 999 999 999, a list's first and last item).
    int Biased(int first, int last);
    int Between(int first, int last);
    double Uniform(double lowest, double highest);
    double Double();
    int PayerChoice();  // 0, 1 or 3
    int Activity();
    COleDateTime Date();  // of every status

    std::mt19937 m_rng;
};

}  // namespace testfile
