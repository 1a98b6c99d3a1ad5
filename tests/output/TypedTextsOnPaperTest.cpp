// The typed texts the printed forms cut: each text the user types that prints in a box of its own
// is named, with its tab and field, when it is longer than the box, and its line stands whole on
// the missing-data list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FormTestSupport.h"
#include "RecordedTexts.h"
#include "SampleOffers.h"
#include "document/CTavrin.h"
#include "document/MoneyText.h"
#include "output/COfferFormSource.h"
#include "output/PdfDocumentBuilders.h"
#include "output/RenderTemplateGdi.h"
#include "output/RenderTemplatePdf.h"
#include "platform/canvas/RecordingDevice.h"

namespace {

struct Typed {
    CString CTavrin::*member;
    const char* named;  // the item's tab and field
};

const Typed kOfferTexts[] = {
    {&CTavrin::PartyName, "Fedlap – Szerződő neve"},
    {&CTavrin::BrokerName, "Fedlap – Biztosításközvetítő neve"},
    {&CTavrin::AddresseeName, "Fedlap – Címzett"},
    {&CTavrin::AddresseeFax, "Fedlap – Fax"},
    {&CTavrin::SalutationName, "Fedlap – Tisztelt"},
    {&CTavrin::BrokerCode, "Általános adatok – Biztosításközvetítő kódja"},
    {&CTavrin::OrgUnitName, "Általános adatok – Szervezeti egység neve"},
    {&CTavrin::RevisedPolicyNumber, "Általános adatok – előző kötvényszám"},
    {&CTavrin::PartyPhone, "Általános adatok – Szerződő – Telefon"},
    {&CTavrin::PartyEmail, "Általános adatok – Szerződő – eMail"},
    {&CTavrin::PartyStreet, "Általános adatok – Szerződő – Utca"},
    {&CTavrin::PartyBankName, "Általános adatok – Szerződő – Számlavezető pénzintézet neve"},
    {&CTavrin::MailingName, "Általános adatok – Levelezési cím – Név/cégnév"},
    {&CTavrin::MailingPhone, "Általános adatok – Levelezési cím – Telefonszám"},
    {&CTavrin::MailingStreet, "Általános adatok – Levelezési cím – Utca"},
    {&CTavrin::RepresentativeName, "Általános adatok – Eljáró személy – Név"},
    {&CTavrin::RepresentativePhone, "Általános adatok – Eljáró személy – Telefon"},
    {&CTavrin::RepresentativeEmail, "Általános adatok – Eljáró személy – eMail"},
    {&CTavrin::RepresentativeBirthPlace, "Általános adatok – Eljáró személy – Születési hely"},
    {&CTavrin::RepresentativePosition, "Általános adatok – Eljáró személy – Beosztás"},
    {&CTavrin::InsuredName, "Általános adatok – Biztosított – Név/cégnév"},
    {&CTavrin::InsuredPhone, "Általános adatok – Biztosított – Telefon"},
    {&CTavrin::InsuredEmail, "Általános adatok – Biztosított – eMail"},
    {&CTavrin::InsuredStreet, "Általános adatok – Biztosított – Utca"},
    {&CTavrin::InsuredBankName, "Általános adatok – Biztosított – Számlavezető pénzintézet neve"},
    {&CTavrin::PreviousInsurer1, "Általános adatok – A biztosító neve (1. sor)"},
    {&CTavrin::PreviousPolicyNumber1, "Általános adatok – Kötvényszám (1. sor)"},
    {&CTavrin::PreviousInsurer2, "Általános adatok – A biztosító neve (2. sor)"},
    {&CTavrin::PreviousPolicyNumber2, "Általános adatok – Kötvényszám (2. sor)"},
    {&CTavrin::ClaimNature1, "Általános adatok – Kár jellege (1. sor)"},
    {&CTavrin::ClaimNature2, "Általános adatok – Kár jellege (2. sor)"},
    {&CTavrin::ClaimNature3, "Általános adatok – Kár jellege (3. sor)"},
    {&CTavrin::LenderName, "Általános adatok – Hitelnyújtó neve"},
    {&CTavrin::LenderAddress, "Általános adatok – Hitelnyújtó címe"},
    {&CTavrin::LoanContractNumber, "Általános adatok – Hitelszerződés száma"},
};

// Words of a length of their own, led by that length, so that the item shows which text it counted;
// never closed by a blank, which would not count.
CString LongText(int characters) {
    const CString words = "Árvíztűrő tükörfúrógép ";
    std::string text = "T" + std::to_string(characters) + " ";
    for (int length = static_cast<int>(text.size()); length < characters; length += words.GetLength()) text += words.Utf8();
    CString cut = CString(text.c_str()).Left(characters);
    if (cut.Right(1) == " ") cut = cut.Left(characters - 1) + "x";
    return cut;
}

class TypedTextsOnPaper : public testing::Test {
protected:
    void SetUp() override { g_Offer.ResetAll(); }
    void TearDown() override { g_Offer.ResetAll(); }
};

// Every text, as long as a text of the program gets (tens of thousands of characters, each a length
// of its own), is named once with its own length, and each line stands whole on the list's line.
TEST_F(TypedTextsOnPaper, EveryTypedTextIsNamedOnALineTheListPrintsWhole) {
    CTavrin& o = g_Offer;
    o.ContractKind = 1;  // a revision prints the previous policy's number
    o.HadPreviousInsurance = o.HadPreviousClaims = o.HasLoanBeneficiary = 1;
    int length = 60'000;
    std::vector<CString> expected;
    for (const Typed& typed : kOfferTexts) {
        o.*typed.member = LongText(++length);
        expected.push_back(CString(typed.named) + ": " + IntToString(length) + " karakterből ");
    }
    const auto typeEach = [&](auto& record, const auto& members) {
        for (const auto& [member, named] : members) {
            record.*member = LongText(++length);
            expected.push_back(CString(named) + ": " + IntToString(length) + " karakterből ");
        }
    };
    // The transit vehicles print with a transit premium; the mandate's payer texts with direct debit
    // from another person.
    o.Header.TransitValue1 = 500;
    const std::pair<CString CAjanlat::*, const char*> vehicles[] = {
        {&CAjanlat::TransitVehicleName1, "Ajánlat – Szállítóeszköz megnevezése (1. sor)"},
        {&CAjanlat::TransitVehiclePlate1, "Ajánlat – Rendszám (1. sor)"},
        {&CAjanlat::TransitVehicleName2, "Ajánlat – Szállítóeszköz megnevezése (2. sor)"},
        {&CAjanlat::TransitVehiclePlate2, "Ajánlat – Rendszám (2. sor)"},
        {&CAjanlat::TransitVehicleName3, "Ajánlat – Szállítóeszköz megnevezése (3. sor)"},
        {&CAjanlat::TransitVehiclePlate3, "Ajánlat – Rendszám (3. sor)"},
    };
    typeEach(o.Header, vehicles);
    o.Header.PaymentMethod = 0;
    o.Mandate.PayerChoice = 3;
    const std::pair<CString CInkasszo::*, const char*> mandate[] = {
        {&CInkasszo::HolderName, "Ajánlat – Inkasszó – Számlatulajdonos adatai – Név"},
        {&CInkasszo::BankName, "Ajánlat – Inkasszó – Pénzintézet adatai – Név"},
        {&CInkasszo::SignedAt, "Ajánlat – Inkasszó – Kelt – Helység"},
    };
    typeEach(o.Mandate, mandate);
    o.SiteCount = 2;
    o.Sites[1].Address.Name = LongText(++length);
    expected.push_back("Részletező_2 – Megnevezése: " + IntToString(length) + " karakterből ");
    o.Sites[1].Address.Street = LongText(++length);
    expected.push_back("Részletező_2 – Utca: " + IntToString(length) + " karakterből ");
    o.Sites[1].ActivityDescription = LongText(++length);
    expected.push_back("Részletező_2 – Tevékenység pontos megnevezése: " + IntToString(length) + " karakterből ");
    // The rows of the second page print with a premium or a sum.
    CTelephely& rows = o.Sites[1];
    for (int k = 0; k < 4; ++k) {
        const auto at = static_cast<size_t>(k);
        rows.EquipmentCategory[at] = k + 2;
        rows.EquipmentSum[at] = 1'000;
        ASSERT_NE(rows.GetElectricalRowPremium(k + 1), 0u);
        rows.EquipmentName[at] = LongText(++length);
        expected.push_back("Részletező_2 – Elektromos berendezések megnevezése (" + IntToString(k + 1) +
                           ". sor): " + IntToString(length) + " karakterből ");
    }
    for (int k = 0; k < 3; ++k) {
        const auto at = static_cast<size_t>(k);
        rows.ComputerSum[at] = 500;
        rows.ComputerName[at] = LongText(++length);
        expected.push_back("Részletező_2 – Számítógépek megnevezése (" + IntToString(k + 1) + ". sor): " +
                           IntToString(length) + " karakterből ");
    }
    // The further buildings: the first row of the list's first page and of its second.
    rows.SeveralBuildings = 1;
    rows.BuildingCount = 9;
    rows.Buildings.assign(9, CKiterjesztett{});
    for (int n = 1; n <= 9; ++n) {
        CKiterjesztett& building = rows.Buildings[static_cast<size_t>(n - 1)];
        building.Number = n;
        if (n != 1 && n != 9) continue;
        const CString row = " (a(z) " + IntToString(n) + ". további épület): ";
        building.Address.Name = LongText(++length);
        expected.push_back("Részletező_2 – Több épület – Megnevezése" + row + IntToString(length) + " karakterből ");
        building.Address.Street = LongText(++length);
        expected.push_back("Részletező_2 – Több épület – Utca" + row + IntToString(length) + " karakterből ");
    }
    // The computer table's names print on the computer list.
    rows.ComputersInTable = 1;
    EquipmentRow& computer = rows.ComputerTable.Rows[1];
    computer.Pieces = 1;
    computer.SumInsured = 300;
    computer.Name = LongText(++length);
    expected.push_back("Részletező_2 – Táblázat – Számítógép megnevezése (2. sor): " + IntToString(length) +
                       " karakterből ");
    // The equipment table's names print on the equipment list, which leaves out the rows without a
    // category: the name of the table's third row stands in the list's second.
    CTelephely& first = o.Sites[0];
    first.EquipmentInTable = 1;
    for (int k = 0; k < 3; ++k) {
        first.EquipmentTable.Rows[static_cast<size_t>(k)] = {
            .Category = k == 1 ? 0 : 3, .Pieces = 1, .SumInsured = 200, .Name = LongText(k == 0 ? 10 : 80'000 + k), .SiteKey = 0};
    }
    expected.push_back("Részletező_1 – Táblázat – Elektromos berendezés megnevezése (3. sor): 80002 karakterből ");

    CString text;
    EXPECT_EQ(o.CollectTextsCutOnPaper(text), static_cast<int>(expected.size())) << text.Utf8();
    for (const CString& item : expected) {
        SCOPED_TRACE(item.Utf8());
        const int at = text.Find("\n\n\t" + item);
        if (at < 0) {
            ADD_FAILURE() << "not named";
            continue;
        }
        const int end = text.Find(U'\n', at + 2);
        CString line = text.Mid(at + 2, (end < 0 ? text.GetLength() : end) - at - 2);
        EXPECT_EQ(line.Right(24), " fér el a nyomtatványon.");
        line.Replace(U'\t', U' ');  // as the list prints it
        const std::optional<FieldTextFit> fit = FitFieldText(117, 10, line);
        ASSERT_TRUE(fit);
        EXPECT_EQ(fit->shown, fit->length);
    }
}

// A marker: words of its own tag ("Mab01 Mab02 ..."), exactly that long, never closed by a blank.
CString Marker(int index, int length) {
    const std::string tag = std::string("M") + static_cast<char>('a' + index / 26) + static_cast<char>('a' + index % 26);
    std::string text;
    for (int word = 1; static_cast<int>(text.size()) < length; ++word) text += tag + (word < 10 ? "0" : "") + std::to_string(word) + " ";
    text.resize(static_cast<size_t>(length));
    if (text.back() == ' ') text.back() = 'x';
    return CString(text.c_str());
}

// The pages of a PDF file as pdftotext reads them in the order they are drawn: a box's rows follow
// one another.
std::vector<std::string> DrawnPages(const std::string& pdf) {
    const std::string text = RunCommand("pdftotext -raw '" + pdf + "' -").output;
    std::vector<std::string> pages;
    for (size_t start = 0, end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
        pages.push_back(text.substr(start, end - start));
    return pages;
}

// How many characters of the marker stand at each place its start is printed (a row break standing
// for a blank, or inside a word too wide for its box). A place that shows less than the marker
// closes it with "…": a cut without the mark fails.
std::vector<int> ShownPlaces(const std::string& page, const CString& marker) {
    std::vector<int> shown;
    const CString all(page.c_str());
    const CString start = marker.Left(std::min(marker.GetLength(), 8));
    for (int at = all.Find(start); at >= 0; at = all.Find(start, at + 1)) {
        int matched = 0, read = at;
        while (matched < marker.GetLength() && read < all.GetLength()) {
            const char32_t printed = all.GetAt(read);
            if (printed == marker.GetAt(matched) || (printed == U'\n' && marker.GetAt(matched) == U' ')) {
                ++matched;
                ++read;
            } else if (printed == U'\n') {
                ++read;  // a word broken over two rows
            } else {
                break;
            }
        }
        if (matched < marker.GetLength()) {
            EXPECT_EQ(all.Mid(read, 1), CString("…")) << "cut without a mark: " << all.Mid(at, read - at + 10).Utf8();
            matched = marker.Left(matched).TrimRight().GetLength();
        }
        shown.push_back(matched);
    }
    return shown;
}

// A typed field, the most it takes, and its name on the list.
struct MarkedField {
    std::function<CString&()> field;
    int length;
    const char* named;
};

// Every typed field holds a marker as long as the field takes (a name and a description without a
// limit as long as the longest seen typed, a text of a file's as long as a hundred characters), on
// an offer that prints every one of them: "Nyomtatás..." writes the offer, the cover sheet with the
// premium calculation and the missing-data list, "ZIZ" prints the approval request and "BÖ" the sums
// summary on paper. Every box that cuts a marker ends in "…"; a marker cut anywhere is named on the
// list with the characters the narrowest of its boxes shows, as pdftotext reads them; none other is.
TEST_F(TypedTextsOnPaper, EveryPrintedBoxOfAMarkerShowsItWholeOrMarkedAndTheListNamesTheNarrowest) {
    ResourcesWithStandIns forms{kEveryForm};
    SetUpThreeDistinctSites();
    CTavrin& o = g_Offer;
    o.ContractKind = 1;
    o.HadPreviousInsurance = o.HadPreviousClaims = o.HasLoanBeneficiary = 1;
    o.Header.TransitValue1 = 500;
    o.Header.PaymentMethod = 0;
    o.Mandate.PayerChoice = 3;
    o.Approvals.AddGrantedApproval(1);
    CTelephely& site = o.Sites[1];
    for (int k = 0; k < 4; ++k) {
        site.EquipmentCategory[static_cast<size_t>(k)] = k + 2;
        site.EquipmentSum[static_cast<size_t>(k)] = 1'000;
    }
    for (int k = 0; k < 3; ++k) site.ComputerSum[static_cast<size_t>(k)] = 500;
    site.SeveralBuildings = 1;
    site.BuildingCount = 2;
    site.Buildings.assign(2, CKiterjesztett{});
    for (int n = 1; n <= 2; ++n) {
        site.Buildings[static_cast<size_t>(n - 1)].Number = n;
        site.Buildings[static_cast<size_t>(n - 1)].Building = site.Building;
    }
    site.ComputersInTable = 1;
    site.ComputerTable.Rows[0] = {.Pieces = 1, .SumInsured = 300, .SiteKey = 1};
    site.EquipmentInTable = 1;
    site.EquipmentTable.Rows[0] = {.Category = 3, .Pieces = 1, .SumInsured = 200, .SiteKey = 1};

    const auto member = [&o](CString CTavrin::*text) { return [&o, text]() -> CString& { return o.*text; }; };
    std::vector<MarkedField> fields = {
        {member(&CTavrin::PartyName), 70, "Fedlap – Szerződő neve"},
        {member(&CTavrin::BrokerName), 50, "Fedlap – Biztosításközvetítő neve"},
        {member(&CTavrin::AddresseeName), 70, "Fedlap – Címzett"},
        {member(&CTavrin::AddresseeFax), 20, "Fedlap – Fax"},
        {member(&CTavrin::SalutationName), 30, "Fedlap – Tisztelt"},
        {member(&CTavrin::BrokerCode), 8, "Általános adatok – Biztosításközvetítő kódja"},
        {member(&CTavrin::OrgUnitName), 30, "Általános adatok – Szervezeti egység neve"},
        {member(&CTavrin::RevisedPolicyNumber), 54, "Általános adatok – előző kötvényszám"},
        {member(&CTavrin::PartyPhone), 15, "Általános adatok – Szerződő – Telefon"},
        {member(&CTavrin::PartyEmail), 50, "Általános adatok – Szerződő – eMail"},
        {member(&CTavrin::PartyStreet), 60, "Általános adatok – Szerződő – Utca"},
        {member(&CTavrin::PartyBankName), 60, "Általános adatok – Szerződő – Számlavezető pénzintézet neve"},
        {member(&CTavrin::MailingName), 50, "Általános adatok – Levelezési cím – Név/cégnév"},
        {member(&CTavrin::MailingPhone), 15, "Általános adatok – Levelezési cím – Telefonszám"},
        {member(&CTavrin::MailingStreet), 50, "Általános adatok – Levelezési cím – Utca"},
        {member(&CTavrin::RepresentativeName), 50, "Általános adatok – Eljáró személy – Név"},
        {member(&CTavrin::RepresentativePhone), 15, "Általános adatok – Eljáró személy – Telefon"},
        {member(&CTavrin::RepresentativeEmail), 50, "Általános adatok – Eljáró személy – eMail"},
        {member(&CTavrin::RepresentativeBirthPlace), 20, "Általános adatok – Eljáró személy – Születési hely"},
        {member(&CTavrin::RepresentativePosition), 20, "Általános adatok – Eljáró személy – Beosztás"},
        {member(&CTavrin::InsuredName), 50, "Általános adatok – Biztosított – Név/cégnév"},
        {member(&CTavrin::InsuredPhone), 15, "Általános adatok – Biztosított – Telefon"},
        {member(&CTavrin::InsuredEmail), 50, "Általános adatok – Biztosított – eMail"},
        {member(&CTavrin::InsuredStreet), 50, "Általános adatok – Biztosított – Utca"},
        {member(&CTavrin::InsuredBankName), 60, "Általános adatok – Biztosított – Számlavezető pénzintézet neve"},
        {member(&CTavrin::PreviousInsurer1), 50, "Általános adatok – A biztosító neve (1. sor)"},
        {member(&CTavrin::PreviousPolicyNumber1), 20, "Általános adatok – Kötvényszám (1. sor)"},
        {member(&CTavrin::PreviousInsurer2), 50, "Általános adatok – A biztosító neve (2. sor)"},
        {member(&CTavrin::PreviousPolicyNumber2), 20, "Általános adatok – Kötvényszám (2. sor)"},
        {member(&CTavrin::ClaimNature1), 40, "Általános adatok – Kár jellege (1. sor)"},
        {member(&CTavrin::ClaimNature2), 40, "Általános adatok – Kár jellege (2. sor)"},
        {member(&CTavrin::ClaimNature3), 40, "Általános adatok – Kár jellege (3. sor)"},
        {member(&CTavrin::LenderName), 60, "Általános adatok – Hitelnyújtó neve"},
        {member(&CTavrin::LenderAddress), 50, "Általános adatok – Hitelnyújtó címe"},
        {member(&CTavrin::LoanContractNumber), 40, "Általános adatok – Hitelszerződés száma"},
        {[&o]() -> CString& { return o.Header.TransitVehicleName1; }, 100, "Ajánlat – Szállítóeszköz megnevezése (1. sor)"},
        {[&o]() -> CString& { return o.Header.TransitVehiclePlate1; }, 100, "Ajánlat – Rendszám (1. sor)"},
        {[&o]() -> CString& { return o.Mandate.HolderName; }, 100, "Ajánlat – Inkasszó – Számlatulajdonos adatai – Név"},
        {[&o]() -> CString& { return o.Mandate.BankName; }, 100, "Ajánlat – Inkasszó – Pénzintézet adatai – Név"},
        {[&o]() -> CString& { return o.Mandate.SignedAt; }, 100, "Ajánlat – Inkasszó – Kelt – Helység"},
        {[&site]() -> CString& { return site.Address.Name; }, 240, "Részletező_2 – Megnevezése"},
        {[&site]() -> CString& { return site.Address.Street; }, 60, "Részletező_2 – Utca"},
        {[&site]() -> CString& { return site.ActivityDescription; }, 240, "Részletező_2 – Tevékenység pontos megnevezése"},
        {[&site]() -> CString& { return site.EquipmentName[0]; }, 40, "Részletező_2 – Elektromos berendezések megnevezése (1. sor)"},
        {[&site]() -> CString& { return site.ComputerName[0]; }, 45, "Részletező_2 – Számítógépek megnevezése (1. sor)"},
        {[&site]() -> CString& { return site.Buildings[1].Address.Name; }, 100,
         "Részletező_2 – Több épület – Megnevezése (a(z) 2. további épület)"},
        {[&site]() -> CString& { return site.Buildings[1].Address.Street; }, 100,
         "Részletező_2 – Több épület – Utca (a(z) 2. további épület)"},
        {[&site]() -> CString& { return site.ComputerTable.Rows[0].Name; }, 100,
         "Részletező_2 – Táblázat – Számítógép megnevezése (1. sor)"},
        {[&site]() -> CString& { return site.EquipmentTable.Rows[0].Name; }, 100,
         "Részletező_2 – Táblázat – Elektromos berendezés megnevezése (1. sor)"},
    };
    for (size_t index = 0; index < fields.size(); ++index)
        fields[index].field() = Marker(static_cast<int>(index), fields[index].length);

    // "Nyomtatás...": the list, then the documents the print dialog writes.
    CString report;
    o.BuildMissingDataText(report, 1);
    o.MissingDataText = report;
    std::vector<std::string> pages;
    const std::pair<const char*, std::function<int(const CString&)>> documents[] = {
        {"ajánlat", &BuildOfferPdf},
        {"fedlap", [](const CString& path) { return BuildCoverSheetPdf(path, 1); }},
        {"hiánylista", &BuildMissingDataPdf},
    };
    // The list's own site headings are the list itself, which its form sets over as many lines as
    // they need: they are not among the boxes the list counts, but they too show a cut.
    std::string headings;
    for (const auto& [name, build] : documents) {
        const std::string path = TestOutputPath(std::string("jelölők ") + name + ".pdf");
        ASSERT_EQ(build(CString(path)), 0) << name;
        for (std::string page : DrawnPages(path)) {
            for (size_t at = page.find("RÉSZLETEZŐ ("); at != std::string::npos; at = page.find("RÉSZLETEZŐ (", at)) {
                const size_t end = std::min(page.find(")", at), page.find("…", at));
                const size_t length =
                    end == std::string::npos ? std::string::npos : end - at + (page.compare(end, 1, ")") == 0 ? 1 : 3);
                headings += page.substr(at, length) + "\n";
                page.erase(at, length);
            }
            pages.push_back(page);
        }
    }
    // "ZIZ" and "BÖ" print the approval request and the sums summary on paper, in the PDF's face.
    for (const int form : {139, 115}) {
        RecordingDevice device{850, 1170, 100, 100};
        CDC dc{device};
        CPage page{0, 0, 850, 1170, &dc, MM_TEXT, "Times New Roman", 1000, 1000};
        COfferFormSource source;
        RenderTemplateGdi(page, source, PaperPageRequest{.templateId = form, .sub = form == 139 ? 1 : -1});
        std::string drawn;
        for (const CanvasRecord& r : device.Texts()) drawn += r.run.text.Utf8() + "\n";
        // The header names the party.
        EXPECT_FALSE(ShownPlaces(drawn, fields[0].field()).empty()) << form << ":\n" << drawn;
        pages.push_back(drawn);
    }

    for (const MarkedField& each : fields) {
        const CString marker = each.field();
        SCOPED_TRACE(std::string(each.named) + ": " + marker.Utf8());
        int fewest = marker.GetLength(), places = 0;
        for (const std::string& page : pages) {
            for (const int shown : ShownPlaces(page, marker)) {
                fewest = std::min(fewest, shown);
                ++places;
            }
        }
        EXPECT_GT(places, 0) << "printed nowhere";
        ShownPlaces(headings, marker);
        const CString named = "\n\n\t" + CString(each.named) + ": ";
        if (fewest == marker.GetLength()) {
            EXPECT_EQ(report.Find(named), -1) << report.Utf8();
        } else {
            EXPECT_NE(report.Find(named + IntToString(marker.GetLength()) + " karakterből " + IntToString(fewest) +
                                  " fér el a nyomtatványon."),
                      -1)
                << fewest << " shown in the narrowest box\n" << report.Utf8();
        }
    }
}

}  // namespace
