// Right after a save the offer on screen is the one saved: neither "Kilépés" nor "Visszatöltés..."
// asks whether to save it, whatever the loaded offer held — every value set, values that no page
// offers and that the pages change when they take them in, a fixed term that ends before it starts.
#include <string>

#include "AcceptanceFixture.h"
#include "document/LoadChanges.h"
#include "document/OfferFile.h"
#include "document/SiteSheetRules.h"
#include "tests/offerfile/RandomOffer.h"

namespace {

using namespace acceptance_test;

class SaveQuestion : public AcceptanceTest {
protected:
    // The offer in g_Offer written as an offer file of the test's folder.
    fs::path WriteOffer(const char* name) const {
        const fs::path path = folder / name;
        SaveOfferFile(path.string().c_str());
        return path;
    }

    // Whether the load of the file names a change it makes: a value the file check or a page takes
    // back.
    static bool LoadTellsOfChanges(const fs::path& offer) {
        ScopedLoadChanges changes;
        LoadOfferFile(offer.string().c_str());
        for (int site = 0; site < g_Offer.SitesInUse(); ++site) TakeAsTheSheetShows(g_Offer.Sites[site], site + 1);
        g_Offer.ResetAll();
        return !changes.Changes().IsEmpty();
    }

    // A new run loads the file and saves it under another name; then a load (cancelled at its file
    // dialog) and the exit ask nothing: an unexpected message box fails the test.
    void ExpectNoQuestionAfterSave(const fs::path& offer) {
        const bool noticed = LoadTellsOfChanges(offer);
        StartAgain("");
        Run([&](CDialog& window, CTavTabCtrl&) {
            // A value the offer does not allow is named by the load, once.
            if (noticed) doubles::MessageBoxes().Expect(IDOK, "Az ajánlat betöltésekor");
            Load(window, offer);
            Save(window, folder / "mentett.tvd");
            ASSERT_EQ(window.GetWindowText(), "Corvalinde 2009 [mentett.tvd]") << "saved";
            doubles::FileDialogs().ExpectCancel();
            ui::Click(window, kLoadButton);
            doubles::FileDialogs().Finish();
            ui::Click(window, IDCANCEL);
        });
    }
};

}  // namespace

TEST_F(SaveQuestion, NothingIsAskedAfterSavingAnOfferWithEveryValueSet) {
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE("random offer " + std::to_string(seed));
        g_Offer.ResetAll();
        testfile::RandomOffer(seed).Fill(g_Offer, 1 + static_cast<int>(seed % 3));
        g_Offer.KvxMode = 0;
        // Values that no page offers: choices outside their lists and negative amounts.
        CAjanlat& header = g_Offer.Header;
        header.GlassLimitChoice = 40;
        header.PaymentMethod = -3;
        header.InterruptionPeriodChoice = 9;
        header.Turnover = -1;
        CTelephely& site = g_Offer.Sites[0];
        site.BuildingOwn = -7;
        site.PropertyDeductible = 12;
        site.EquipmentCategory[1] = 99;
        site.GlassKind[2] = -2;
        site.Winery.LimitIndex = 50;
        // A save without a product-liability limit is refused before it writes.
        g_Offer.Header.NoProductLiability = 1;
        ExpectNoQuestionAfterSave(WriteOffer("minden.tvd"));
    }
}

TEST_F(SaveQuestion, NothingIsAskedAfterSavingAFixedTermThatEndsBeforeItStarts) {
    g_Offer.ResetAll();
    g_Offer.Header.NoProductLiability = 1;
    g_Offer.Header.TermKind = 1;
    g_Offer.Header.FixedTermStart = COleDateTime(2027, 6, 1, 0, 0, 0);
    g_Offer.Header.FixedTermEnd = COleDateTime(2027, 1, 1, 0, 0, 0);
    ExpectNoQuestionAfterSave(WriteOffer("hatarozott.tvd"));
}
