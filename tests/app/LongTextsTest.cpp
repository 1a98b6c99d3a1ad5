// Texts longer than an edit of the toolkit holds (32 767 characters), loaded from an offer file,
// travel whole through every page and dialog that shows them: the pages transferred in full, the
// clause, module, building and table dialogs opened and closed with OK, then a save. Read back
// from the saved file, each text is the loaded one byte for byte. A text the user changes is cut to
// the edit's limit as it is typed; that is the limit's own test, not this one's.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AcceptanceFixture.h"
#include "app/pages/COfferPage.h"
#include "app/pages/OfferPageIds.h"
#include "document/ActivityTable.h"
#include "document/OfferFile.h"
#include "engine/CEngedelyezes.h"
#include "site/SiteSheetIds.h"
#include "site/dialogs/FurtherBuildingIds.h"

namespace {

using namespace acceptance_test;

constexpr int kTextLength = 70'000;

// 70 000 characters, each one byte in the file, Hungarian letters among them; the field's name
// first, so that no two fields hold the same text.
CString LongText(const char* name) {
    static const char* const kWords[] = {"árvíztűrő ", "tükörfúrógép ", "ŐSZIBARACK ", "Kft. 12/3 "};
    std::string text = std::string(name) + ": ";
    int characters = static_cast<int>(text.size());
    for (size_t word = 0; characters < kTextLength; ++word) {
        const CString next(kWords[word % std::size(kWords)]);
        if (characters + next.GetLength() > kTextLength) {
            text.append(static_cast<size_t>(kTextLength - characters), 'x');
            break;
        }
        text += next.GetString();
        characters += next.GetLength();
    }
    return CString(text.c_str());
}

struct TextField {
    const char* name;
    CString& (*of)(CTavrin&);
};

#define TEXT(member) TextField{#member, [](CTavrin& offer) -> CString& { return offer.member; }}

// Every text a page or a dialog shows. Site 1 shows its rows on its page and is a pharmacy (the
// prescriptions clause is its own); site 2 has further buildings; site 3 keeps its items in
// tables. Not here: the texts the program builds itself (clause texts, the save stamp), the
// insured's tax number, whose first part the reader keeps to eight characters, and the base-data
// table, which no dialog shows.
const TextField kShownTexts[] = {
    // Offer page and its clause dialogs.
    TEXT(LoyaltyPolicyNumber), TEXT(Header.TransitVehicleName1), TEXT(Header.TransitVehicleName2),
    TEXT(Header.TransitVehicleName3), TEXT(Header.TransitVehiclePlate1), TEXT(Header.TransitVehiclePlate2),
    TEXT(Header.TransitVehiclePlate3), TEXT(Header.SpecialAgreementFreeText), TEXT(Header.RevisionReason),
    TEXT(Header.LeadShare), TEXT(Header.CoInsurerName), TEXT(Header.CoInsurerShare), TEXT(Header.AtmLimitPerClaim),
    TEXT(Header.AtmLimitPerYear), TEXT(Header.VandalismLimit), TEXT(Header.ExtensionCover),
    TEXT(Header.ExtensionTerritory), TEXT(SmeClauseFlags.OutdoorItemsAmount), TEXT(SmeClauseFlags.OutdoorItemsGroup),
    // The direct-debit mandate; its OK writes the offer's mirror of it too.
    TEXT(Mandate.HolderName), TEXT(Mandate.HolderStreet), TEXT(Mandate.HolderTown), TEXT(Mandate.BankName),
    TEXT(Mandate.BankAddress), TEXT(Mandate.Account1), TEXT(Mandate.Account2), TEXT(Mandate.Account3),
    TEXT(Mandate.SignedAt), TEXT(Mandate.UpperLimit),
    // Cover sheet.
    TEXT(PartyName), TEXT(BrokerName), TEXT(CoverLetterRemark), TEXT(AddresseeName), TEXT(AddresseeFax),
    TEXT(SalutationName),
    // General data.
    TEXT(BrokerCode), TEXT(OrgUnitName), TEXT(OfferNumber), TEXT(OfferCheckDigit), TEXT(RevisedPolicyNumber),
    TEXT(PartyPhone), TEXT(PartyEmail), TEXT(PartyTown), TEXT(PartyStreet), TEXT(PartyTaxNumber),
    TEXT(PartyTaxNumber2), TEXT(PartyTaxNumber3), TEXT(PartyBankName), TEXT(PartyAccount1), TEXT(PartyAccount2),
    TEXT(PartyAccount3), TEXT(LegacyMandateText), TEXT(MailingName), TEXT(MailingPhone), TEXT(MailingTown),
    TEXT(MailingStreet), TEXT(RepresentativeName), TEXT(RepresentativePhone), TEXT(RepresentativeEmail),
    TEXT(RepresentativeBirthPlace), TEXT(RepresentativePosition), TEXT(InsuredName), TEXT(InsuredPhone),
    TEXT(InsuredEmail), TEXT(InsuredTown), TEXT(InsuredStreet), TEXT(InsuredRegistrationNumber),
    TEXT(InsuredBankName), TEXT(InsuredAccount1), TEXT(InsuredAccount2), TEXT(InsuredAccount3),
    TEXT(PreviousInsurer1), TEXT(PreviousInsurer2), TEXT(PreviousPolicyNumber1), TEXT(PreviousPolicyNumber2),
    TEXT(ClaimNature1), TEXT(ClaimNature2), TEXT(ClaimNature3), TEXT(LenderName), TEXT(LenderAddress),
    TEXT(LenderAccount1), TEXT(LenderAccount2), TEXT(LenderAccount3), TEXT(LoanContractNumber),
    // Site 1: its page and its clause dialog.
    TEXT(Sites[0].Address.Name), TEXT(Sites[0].Address.Town), TEXT(Sites[0].Address.Street),
    TEXT(Sites[0].ActivityDescription), TEXT(Sites[0].EquipmentPiecesText[0]), TEXT(Sites[0].EquipmentPiecesText[3]),
    TEXT(Sites[0].EquipmentName[0]), TEXT(Sites[0].EquipmentName[1]), TEXT(Sites[0].EquipmentName[2]),
    TEXT(Sites[0].EquipmentName[3]), TEXT(Sites[0].EquipmentYear[0]), TEXT(Sites[0].EquipmentYear[3]),
    TEXT(Sites[0].ComputerPiecesText[0]), TEXT(Sites[0].ComputerPiecesText[2]), TEXT(Sites[0].ComputerName[0]),
    TEXT(Sites[0].ComputerName[2]), TEXT(Sites[0].ComputerYear[0]), TEXT(Sites[0].ComputerYear[2]),
    TEXT(Sites[0].Clauses.ForeignBuildingCosts), TEXT(Sites[0].Clauses.OutdoorItemsGroup),
    TEXT(Sites[0].Clauses.OutdoorItemsAmount), TEXT(Sites[0].Clauses.FreeText),
    TEXT(Sites[0].Clauses.PrescriptionsAmount), TEXT(Sites[0].Clauses.TermsDeviationPoint),
    TEXT(Sites[0].Clauses.TermsDeviationGroup), TEXT(Sites[0].Clauses.TermsDeviationItems),
    TEXT(Sites[0].Clauses.SecurityLevelText), TEXT(Sites[0].Clauses.RobberyLimitText),
    TEXT(Sites[0].Clauses.StormHailLimitText),
    // Site 2: its address and a further building.
    TEXT(Sites[1].Address.Name), TEXT(Sites[1].Address.Street), TEXT(Sites[1].Buildings[0].Address.Name),
    TEXT(Sites[1].Buildings[0].Address.Town), TEXT(Sites[1].Buildings[0].Address.Street),
    // Site 3: a row of each of its tables.
    TEXT(Sites[2].EquipmentTable.Rows[0].Name), TEXT(Sites[2].ComputerTable.Rows[0].Name),
};

#undef TEXT

// The offer's mirror of the mandate's texts, each with the mandate's text it mirrors.
std::vector<std::pair<CString*, const CString*>> MandateMirror(CTavrin& offer) {
    const CInkasszo& m = offer.Mandate;
    return {{&offer.MandateHolderName, &m.HolderName},     {&offer.MandateHolderTown, &m.HolderTown},
            {&offer.MandateHolderStreet, &m.HolderStreet}, {&offer.MandateBankName, &m.BankName},
            {&offer.MandateBankAddress, &m.BankAddress},   {&offer.MandateAccount1, &m.Account1},
            {&offer.MandateAccount2, &m.Account2},         {&offer.MandateAccount3, &m.Account3}};
}

int RowOfActivityCode(const char* code) {
    for (int row = 0; row < kActivityRowCount; ++row)
        if (GetActivityCode(row) == code) return row;
    return -1;
}

// The offer the test loads: three sites as described above, every shown text long.
void FillOffer(CTavrin& offer) {
    offer.ResetAll();
    offer.SiteCount = 3;
    offer.PartyAddressIsSite1 = 0;  // the party's own address, not site 1's
    offer.Header.NoProductLiability = 1;
    offer.Header.PaymentMethod = 0;  // direct debit: the mandate's button is open
    // The vandalism clause's limit is kept with its approval only.
    offer.Approvals.GetEntries()[0] = ApprovalEntry{.RuleId = 46, .Granted = 1};

    CTelephely& rows = offer.Sites[0];
    rows.ActivityIndex = RowOfActivityCode("5231");
    rows.ComputerKind[0] = 1;
    rows.ComputerSum[0] = 1000;  // the data recovery needs insured computers
    rows.Solar.SumInsured = 10'000;

    CTelephely& buildings = offer.Sites[1];
    buildings.Address.PostalCode = 1011;  // a site without an address takes its first building's
    buildings.SeveralBuildings = 1;
    buildings.BuildingCount = 1;
    buildings.Buildings.resize(1);
    buildings.Buildings[0].Number = 1;
    buildings.Buildings[0].Address.PostalCode = 1011;

    CTelephely& tables = offer.Sites[2];
    tables.EquipmentInTable = 1;
    tables.ComputersInTable = 1;
    for (EquipmentRow* row : {&tables.EquipmentTable.Rows[0], &tables.ComputerTable.Rows[0]}) {
        row->Category = 1;
        row->Pieces = 1;
        row->Year = 2020;
        row->SumInsured = 500;
        row->SiteKey = 2;
    }
    for (const TextField& field : kShownTexts) field.of(offer) = LongText(field.name);
    for (auto [mirror, text] : MandateMirror(offer)) *mirror = *text;
}

// A dialog that opens on a click is closed with OK.
void ClickAndConfirm(CWnd& page, int button, UINT dialog) {
    doubles::Dialogs().Expect(dialog, [](CDialog& opened) { ui::Click(opened, IDOK); });
    ui::Click(page, button);
    doubles::Dialogs().Finish();
}

class LongTexts : public AcceptanceTest {};

}  // namespace

TEST_F(LongTexts, LoadedTextsLongerThanAnEditHoldsAreSavedWhole) {
    const auto expected = std::make_unique<CTavrin>();
    FillOffer(*expected);
    g_Offer.CopyFrom(*expected);
    const fs::path loaded = folder / "hosszu.tvd";
    const fs::path saved = folder / "mentett.tvd";
    SaveOfferFile(loaded.string().c_str());
    StartAgain("");

    Run([&](CDialog& window, CTavTabCtrl& tabs) {
        Load(window, loaded);
        ASSERT_EQ(tabs.GetSiteCount(), 3);

        ui::ClickTab(tabs, 0);
        CWnd& offerPage = *tabs.GetPage(0);
        ClickAndConfirm(offerPage, offer_page::kClausesButton, 526);
        ClickAndConfirm(offerPage, offer_page::kSmeClausesButton, 538);
        ClickAndConfirm(offerPage, offer_page::kDirectDebitButton, 167);

        ui::ClickTab(tabs, 1);
        CWnd& rows = *tabs.GetPage(1);
        ClickAndConfirm(rows, site_sheet::kSiteClausesButtonId, 525);
        ClickAndConfirm(rows, site_sheet::kBuildingCharacteristicsButtonId, 531);
        ClickAndConfirm(rows, site_sheet::kDataRecoveryButtonId, 153);
        ClickAndConfirm(rows, site_sheet::kSolarPlantButtonId, 541);

        ui::ClickTab(tabs, 2);
        doubles::Dialogs().Expect(118, [](CDialog& list) {
            doubles::Dialogs().Expect(119, [](CDialog& building) { ui::Click(building, IDOK); });
            ui::DoubleClickRow(list, building_list::kListId, 0);
            ui::Click(list, IDOK);
        });
        ui::Click(*tabs.GetPage(2), site_sheet::kBuildingListButtonId);
        doubles::Dialogs().Finish();

        ui::ClickTab(tabs, 3);
        for (const int table : {site_sheet::kEquipmentTableButtonId, site_sheet::kComputerTableButtonId})
            ClickAndConfirm(*tabs.GetPage(3), table, 143);

        ui::ClickTab(tabs, tabs.GetPageCount() - 2);
        ui::ClickTab(tabs, tabs.GetPageCount() - 1);
        Save(window, saved);
        EXPECT_EQ(window.GetWindowText(), "Corvalinde 2009 [mentett.tvd]");
        ui::Click(window, IDCANCEL);
    });

    LoadOfferFile(saved.string().c_str());
    for (const TextField& field : kShownTexts) {
        const CString& text = field.of(g_Offer);
        EXPECT_TRUE(text == field.of(*expected)) << field.name << " reads back " << text.GetLength() << " characters";
    }
    for (auto [mirror, text] : MandateMirror(g_Offer)) EXPECT_TRUE(*mirror == *text) << "the mandate's mirror";
}
