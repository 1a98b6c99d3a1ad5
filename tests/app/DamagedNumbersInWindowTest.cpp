// Offer files with every number damaged, loaded through the load button: not a number and 1e300
// in every double, -1 and 2 000 000 000 in every number, of one site and of fifteen. Each loads
// with one notice, which names every value the offer holds other than the file's; the offer is
// priced no higher than the largest offer a user can type, the same on every tab; "Kilépés" asks
// nothing, and the offer saved so loads again with no notice, the same premium and no question.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "AcceptanceFixture.h"
#include "document/LoadChanges.h"
#include "tests/offerfile/DamagedOffer.h"
#include "tests/offerfile/OfferFileWriter.h"

namespace {

using namespace acceptance_test;
using namespace damaged_offer;
using offerfile::ItemRule;
using offerfile::StoredItem;
using record::StoredKind;

// The first words of the load's notice.
const char* const kLoadNoticeStart = "Az ajánlat betöltésekor a program az alábbi adatokat módosította";

// The premium "Díj:1.234.567" shows, in forints.
unsigned long long PremiumOf(const std::string& label) {
    const std::string prefix = "Díj:";
    EXPECT_TRUE(label.rfind(prefix, 0) == 0 && label.size() > prefix.size() &&
                label.find_first_not_of("0123456789.", prefix.size()) == std::string::npos)
        << label;
    unsigned long long premium = 0;
    for (char c : label.substr(prefix.size()))
        if (c >= '0' && c <= '9') premium = premium * 10 + static_cast<unsigned>(c - '0');
    return premium;
}

// Reads the file at path as g_Offer, with the load's check but without the window; whether the check
// took anything back.
bool ReadNamesChanges(const fs::path& path) {
    const std::string bytes = ReadFileBytes(path);
    g_Offer.ResetAll();
    ScopedLoadChanges changes;
    testfile::ReadOffer(std::vector<BYTE>(bytes.begin(), bytes.end()));
    return !changes.Changes().IsEmpty();
}

class DamagedNumbersInWindow : public AcceptanceTest, public ::testing::WithParamInterface<std::tuple<Damage, int>> {
protected:
    struct Loaded {
        std::string notice;  // empty: none
        std::string premium;
    };

    // Loads path in a new run of a head-office user through the load button, expecting the load's
    // notice or no box at all; shows every tab, where the premium stays the one the load shows;
    // saves as saveAs, when given; leaves through "Kilépés", which asks nothing.
    Loaded LoadShowEveryTabAndLeave(const fs::path& path, bool notice, const fs::path& saveAs = {}) {
        Loaded loaded;
        StartAgain("");
        g_UserMode = UserMode::HeadOffice;  // the offer's premium with a solar plant is shown to head office alone
        Run([&](CDialog& window, CTavTabCtrl& tabs) {
            if (notice) doubles::MessageBoxes().Expect(IDOK, kLoadNoticeStart);
            Load(window, path);
            const auto& shown = doubles::MessageBoxes().Shown();
            EXPECT_EQ(shown.size(), notice ? 1u : 0u);
            if (!shown.empty()) {
                loaded.notice = shown.front().text.GetString();
                EXPECT_EQ(loaded.notice.rfind(kLoadNoticeStart, 0), 0u) << loaded.notice;
            }
            loaded.premium = TextOf(window, kPremiumLabel);
            for (int tab = 0; tab < tabs.GetPageCount(); ++tab) {
                ui::ClickTab(tabs, tab);
                EXPECT_EQ(TextOf(window, kPremiumLabel), loaded.premium) << "tab " << tab;
            }
            if (!saveAs.empty()) Save(window, saveAs);
            ui::Click(window, IDCANCEL);  // after every tab and the save: no question
        });
        EXPECT_EQ(doubles::MessageBoxes().Shown().size(), notice ? 1u : 0u);
        doubles::MessageBoxes().Finish();
        return loaded;
    }

    // The premium of the largest offer a user can type of sites: the largest offer with every
    // number a page shows or the load keeps in its range at the top of that range (every amount
    // 999 999 999 eFt, every count at its largest, every multiplier 999, every class its highest and
    // its rate the class's, every limit and cover at its list's last item), loaded through the load
    // button. The discounts, the deductibles, the term and the payment frequency keep the largest
    // offer's items (no discount, no deductible, a year's term paid monthly): their last items lower
    // the premium, all of them together to 0. The load may still take values back where ties
    // between items allow less (a heading for an activity, sums whose total is too large): what it
    // keeps is what a user could have typed. Doubles no page shows (kept finite, any value) keep the
    // largest offer's. Its multipliers of 999 take its premium (of one site: 981 000 000 000 000 000 Ft) just
    // below the ceiling of 10^18 the program's premium terms stop at: a damaged file priced above it
    // has a premium no offer a user types reaches.
    unsigned long long LargestPremiumOfSites(int sites) {
        FillLargestOfferOfSites(sites);
        for (const StoredItem& item : offerfile::ListStoredItems(g_Offer)) {
            if (item.rule != ItemRule::Named && item.rule != ItemRule::Unseen) continue;
            const std::string name = item.name.GetString();
            if (name.find("Discount") != std::string::npos || name.find("Deductible") != std::string::npos ||
                name == "Header.TermKind" || name == "Header.PaymentFrequency")
                continue;
            if (item.kind == StoredKind::Int) *static_cast<int*>(item.address) = static_cast<int>(item.highest);
            if (item.kind == StoredKind::Double && item.rule == ItemRule::Named)
                *static_cast<double*>(item.address) = item.highest;
        }
        const fs::path path = WriteOfferAndReset("legnagyobb.tvd");
        const bool notice = ReadNamesChanges(path);
        return PremiumOf(LoadShowEveryTabAndLeave(path, notice).premium);
    }
};

TEST_P(DamagedNumbersInWindow, LoadWithOneNoticeAndSaveWhatLoadsAgainAsItIs) {
    const auto& [damage, sites] = GetParam();
    const unsigned long long largest = LargestPremiumOfSites(sites);
    ASSERT_GT(largest, 0u);

    FillLargestOfferOfSites(sites);
    const std::vector<Value> written = DamageEveryNumber(g_Offer, damage);
    const fs::path path = WriteOfferAndReset("serult.tvd");
    const fs::path saved = folder / "mentett.tvd";
    const Loaded first = LoadShowEveryTabAndLeave(path, true, saved);
    EXPECT_LE(PremiumOf(first.premium), largest) << first.premium << " against the largest offer's " << largest;

    const Loaded again = LoadShowEveryTabAndLeave(saved, false);
    EXPECT_EQ(again.premium, first.premium);

    // Every value the saved offer holds other than the damaged file's is named in the notice.
    EXPECT_FALSE(ReadNamesChanges(saved));
    ExpectEveryValueTakenBackNamed(written, g_Offer, first.notice, damage);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedNumbersInWindow,
                         ::testing::Combine(::testing::ValuesIn(kDamages), ::testing::Values(1, 15)),
                         [](const ::testing::TestParamInfo<std::tuple<Damage, int>>& info) {
                             return std::string(std::get<0>(info.param).name) + "In" +
                                    std::to_string(std::get<1>(info.param)) + "Sites";
                         });

}  // namespace
