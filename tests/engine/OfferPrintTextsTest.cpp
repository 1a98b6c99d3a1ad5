// The offer's texts for printing and for the print dialog: the proposed output file name, the
// offer number, the start of cover, the head-office remarks, the old vandalism limits and the
// winery class.
#include <gtest/gtest.h>

#include <algorithm>

#include "document/CTavrin.h"
#include "document/Luhn.h"
#include "document/ProgramGlobals.h"
#include "tests/document/RecordFileSupport.h"

namespace {

class OfferPrintTexts : public ::testing::Test {
protected:
    void SetUp() override { g_Offer.ResetAll(); }
    void TearDown() override { g_Offer.ResetAll(); }
};

// The folder of a path: everything up to and including its last separator.
CString FolderOf(const CString& path) {
    const int end = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    return path.Left(end + 1);
}

TEST_F(OfferPrintTexts, OutputFileNameFromTheOfferPath) {
    g_Offer.PartyName = "Kovács és Társa Kft.";
    struct Case {
        const char* path;
        const char* suffix;
        const char* name;
    } cases[] = {
        // A new offer is named after the contracting party, in the offer's folder.
        {"C:\\Ajanlatok\\Corvalinde1.tvd", " ajánlat.pdf", "C:\\Ajanlatok\\Kovács és Társa Kft ajánlat.pdf"},
        {"/home/ugynok/Ajánlatok/Corvalinde1.tvd", " fedlap.pdf", "/home/ugynok/Ajánlatok/Kovács és Társa Kft fedlap.pdf"},
        {"xCorvalinde1.tvd", "_INK.pdf", "Kovács és Társa Kft_INK.pdf"},
        // Kept as it always was: a path whose only separator is its first character.
        {"\\Corvalinde1.tvd", " ajánlat.pdf", "\\Corvalinde1.tvd"},
        // The default name standing first is an ordinary offer name.
        {"Corvalinde1.tvd", " ajánlat.pdf", "Corvalinde1 ajánlat.pdf"},
        {"corvalinde1.tvd", " ajánlat.pdf", "corvalinde1 ajánlat.pdf"},
        // A saved offer: its own name without the extension, in either case.
        {"C:\\Ajanlatok\\Kovacs.TVD", " ajánlat.pdf", "C:\\Ajanlatok\\Kovacs ajánlat.pdf"},
        {"/home/ugynok/ÁRVÍZTŰRŐ TÜKÖRFÚRÓ.TVD", " ajánlat.pdf", "/home/ugynok/ÁRVÍZTŰRŐ TÜKÖRFÚRÓ ajánlat.pdf"},
        {"C:\\régi\\Ajánlat.dmv", "_INK.pdf", "C:\\régi\\Ajánlat_INK.pdf"},
        {"C:\\Ajanlatok\\Kovacs", " ajánlat.pdf", "C:\\Ajanlatok\\Kovacs ajánlat.pdf"},
        {".tvd", " ajánlat.pdf", ".tvd ajánlat.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(g_Offer.MakeOutputFileName(c.path, c.suffix), c.name);
    }
}

TEST_F(OfferPrintTexts, PartyNameNeverLeavesTheOffersFolder) {
    const CString path = "/home/ugynok/Ajánlatok/Corvalinde1.tvd";
    struct Case {
        const char* party;
        const char* file;
    } cases[] = {
        {"../../etc/passwd", "_.._etc_passwd ajánlat.pdf"},
        {"..\\..\\Windows\\win.ini", "_.._Windows_win.ini ajánlat.pdf"},
        {"C:\\Temp\\x", "C__Temp_x ajánlat.pdf"},
        {"/abs/path", "_abs_path ajánlat.pdf"},
        {"Név\tfül\r\núj sor", "Név_fül__új sor ajánlat.pdf"},
        {"Ügyes*Kft", "Ügyes_Kft ajánlat.pdf"},
        {"\"Bé?ta\" <Bt> | Zrt", "_Bé_ta_ _Bt_ _ Zrt ajánlat.pdf"},
        {" . Pont Bt. . ", "Pont Bt ajánlat.pdf"},
        // Nothing of the name is left: the new offer's own name stands in its place.
        {"..", "Corvalinde1 ajánlat.pdf"},
        {"", "Corvalinde1 ajánlat.pdf"},
        {"   ", "Corvalinde1 ajánlat.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.party);
        g_Offer.PartyName = c.party;
        const CString name = g_Offer.MakeOutputFileName(path, " ajánlat.pdf");
        EXPECT_EQ(FolderOf(name), "/home/ugynok/Ajánlatok/");
        EXPECT_EQ(name.Mid(FolderOf(name).GetLength()), c.file);
    }
}

TEST_F(OfferPrintTexts, OfferNumberAndItsCheck) {
    struct Case {
        const char* number;
        const char* checkDigit;
        const char* printed;
        int valid;
    } cases[] = {
        {"12345", "2", "532123452", 1},
        {"00001", "5", "532000015", 1},
        {"12345", "3", "532123453", 0},      // wrong check digit
        {"12345", "2 ", "532123452 ", 1},    // a trailing blank is trimmed
        {"1234", "52", "532123452", 1},      // the split between the parts does not matter
        {"12345 ", "2", "53212345 2", 0},    // a blank inside the number
        {"12345", "", "53212345", 0},        // eight characters
        {"123456", "2", "5321234562", 0},    // ten characters
        {"1234a", "2", "5321234a2", 0},
        {"", "", "532", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        g_Offer.OfferNumber = c.number;
        g_Offer.OfferCheckDigit = c.checkDigit;
        const CString& printed = g_Offer.FormatOfferNumber();
        EXPECT_EQ(&printed, &g_FieldTextBuffer);
        EXPECT_EQ(printed, c.printed);
        EXPECT_EQ(g_Offer.IsOfferNumberValid(), c.valid);
    }
    EXPECT_TRUE(IsValidLuhnNumber("532123452"));  // the table's valid numbers are real ones
}

TEST_F(OfferPrintTexts, StartOfCover) {
    const COleDateTime fixedStart(2024, 3, 1, 0, 0, 0), coverStart(2025, 11, 30, 0, 0, 0);
    COleDateTime notValid = coverStart;
    notValid.SetStatus(COleDateTime::invalid);
    struct Case {
        const char* what;
        int termKind;
        COleDateTime fixed;
        int startKnown;
        COleDateTime start;
        const char* text;
    } cases[] = {
        {"fixed term", 1, fixedStart, 1, coverStart, "20240301"},
        {"fixed term without a valid start", 1, notValid, 1, coverStart, "20251130"},
        {"open-ended with a known start", 0, fixedStart, 1, coverStart, "20251130"},
        {"open-ended without a known start", 0, fixedStart, 0, coverStart, ""},
        {"known start that is not a date", 0, fixedStart, 1, notValid, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_Offer.Header.TermKind = c.termKind;
        g_Offer.Header.FixedTermStart = c.fixed;
        g_Offer.CoverStartKnown = c.startKnown;
        g_Offer.CoverStartDate = c.start;
        EXPECT_EQ(g_Offer.FormatCoverStartDate(), c.text);
    }
}

TEST_F(OfferPrintTexts, HeadOfficeRemarks) {
    const char* kFinish = "A biztosítás megköthető a mellékelt fájl szerinti tartalommal, a hiányzó adatok kitöltése után.";
    g_Offer.RemarkText = "Egyedi %s %d megjegyzés";  // a user text is appended as it stands
    g_Offer.InspectionSiteNumbers = "2., 3.";
    struct Case {
        int flags;
        int discountChoice;
        const char* before;
        CString text;
    } cases[] = {
        {0b11, 0, "", CString(kFinish) + "\r\nEgyedi %s %d megjegyzés"},
        {0b10, 0, "Előző", CString("Előző\r\n") + kFinish},
        {1 << 4, 1, "", "Ha szükséges, még 10% szakmai engedmény adható."},
        {1 << 4, 3, "", ""},  // a choice outside the list offers no discount
        {1 << 6, 0, "",
         "Szakreferensi helyszíni szemle és kockázat-elbírálás a(z) 2., 3. sorszámú részletező(kö)n felvett "
         "épület(ek)/telephely(ek) esetében szükséges."},
        {0b1111110, 2, "",
         CString(kFinish) +
             "\r\nKizárólag díjkalkuláció kiajánlása végett a mellékelt fájl visszatölthető és kinyomtatható."
             "\r\nAjánlat csak valamennyi telephely / épület ismerete illetve kockázat-elbírálása, a biztosítási "
             "összegek telephelyenként / épületenként történő megadása, valamint a kártörténet ismertetése után "
             "adható ki.\r\nHa szükséges, még 15% szakmai engedmény adható."
             "\r\nA részletes számítógép listát kérjük csatolni az ajánlat mellé."
             "\r\nSzakreferensi helyszíni szemle és kockázat-elbírálás a(z) 2., 3. sorszámú részletező(kö)n "
             "felvett épület(ek)/telephely(ek) esetében szükséges."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        g_Offer.RemarkFlags = c.flags;
        g_Offer.RemarkDiscountChoice = c.discountChoice;
        CString text = c.before;
        g_Offer.BuildHeadOfficeRemarks(text);
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(OfferPrintTexts, OlderFilesVandalismLimit) {
    const struct {
        int index;
        const char* text;
    } cases[] = {{-1, ""}, {0, "-"}, {1, "100"}, {2, "150"}, {3, "200"}, {4, ""}};
    for (const auto& c : cases) EXPECT_EQ(CTavrin::GetLegacyText(c.index), c.text) << c.index;
}

TEST_F(OfferPrintTexts, WineryClassIsTheLargestLimitWithPremium) {
    g_Offer.SiteCount = 4;
    auto winery = [](CTelephely& site, const char* activity, int amount, int limit) {
        site.ActivityIndex = ActivityRowOf(activity);
        site.Winery.Amount = amount;
        site.Winery.LimitIndex = limit;
    };
    EXPECT_EQ(g_Offer.GetWineryClassText(), "");
    winery(g_Offer.Sites[0], "1593", 5'000, 2);
    winery(g_Offer.Sites[1], "1594", 0, 7);     // no premium
    winery(g_Offer.Sites[2], "5211", 5'000, 6);  // not a winery
    winery(g_Offer.Sites[3], "1594", 8'000, 4);
    winery(g_Offer.Sites[4], "1594", 8'000, 5);  // not in use
    EXPECT_EQ(g_Offer.GetWineryClassText(), "10.000 eFt/kár/év");
    g_Offer.Sites[3].Winery.LimitIndex = 99;  // a damaged choice has no rate, hence no premium
    EXPECT_EQ(g_Offer.GetWineryClassText(), "2.000 eFt/kár/év");
}

}  // namespace
