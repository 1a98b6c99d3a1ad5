// The typed texts the printed forms cut: each text the user types that prints in a box of its own
// is named, with its tab and field, when it is longer than the box, and its line stands whole on
// the missing-data list.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/CTavrin.h"
#include "document/MoneyText.h"
#include "output/RenderTemplatePdf.h"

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
    while (CString(text.c_str()).GetLength() < characters) text += words.Utf8();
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

}  // namespace
