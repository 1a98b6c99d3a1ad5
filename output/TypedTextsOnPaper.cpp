// The texts the user typed that a box of the printed forms cannot hold whole. A form's text box
// cuts what does not fit it without a mark, so the missing-data report names each such text before
// printing: its tab and field as the user reads them, and how much of it stands on the paper.
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "document/CTavrin.h"
#include "document/MoneyText.h"
#include "document/TextHelpers.h"
#include "output/RenderTemplatePdf.h"
#include "output/SiteSheetFigures.h"

namespace {

constexpr int kSiteSheet1 = 107;
constexpr int kSiteSheet2 = 108;
constexpr int kOfferPage1 = 110;
constexpr int kOfferPage2 = 111;
constexpr int kCoverLetter = 129;
constexpr int kComputerList = 140;
constexpr int kEquipmentList = 141;
constexpr int kMandate = 169;
constexpr int kBuildingList = 171;

// The mandate's fields that print the payer's name and bank.
constexpr int kMandateBankName = 9;
constexpr int kMandateHolderName = 42;
constexpr int kOtherPersonPays = 3;

// A field of the direct-debit mandate as its first copy prints it; nothing when the offer prints no
// mandate. The payer's name and bank are the mandate's own only when another person pays: otherwise
// they are the party's, typed and named on the party's fields.
CString MandateText(const CTavrin& offer, int field) {
    if (!offer.IsDirectDebitPayment() || offer.Mandate.PayerChoice == 0) return {};
    const bool payerField = field == kMandateBankName || field == kMandateHolderName;
    if (payerField && offer.Mandate.PayerChoice != kOtherPersonPays) return {};
    return offer.GetDirectDebitFieldText(field, 1);
}

// The forms that print typed texts in boxes of their own, and their texts of a field (site is the
// 0-based site of a site's form).
struct FormTexts {
    int templateId;
    CString (*text)(const CTavrin& offer, int site, int field);
};

constexpr FormTexts kForms[] = {
    {kSiteSheet1, [](const CTavrin& o, int site, int field) { return o.GetSiteSheet1FieldText(site, field); }},
    {kSiteSheet2, [](const CTavrin& o, int site, int field) {
         return SiteSheetRowText(o.Sites[static_cast<size_t>(site)], field).value_or(CString());
     }},
    {kOfferPage1, [](const CTavrin& o, int site, int field) { return o.GetOfferPage1FieldText(site, field); }},
    {kOfferPage2, [](const CTavrin& o, int site, int field) { return o.GetOfferPage2FieldText(site, field); }},
    {kCoverLetter, [](const CTavrin& o, int, int field) { return o.GetCoverLetterFieldText(field); }},
    {kMandate, [](const CTavrin& o, int, int field) { return MandateText(o, field); }},
};

struct PrintedBox {
    int templateId = 0;  // 0: no box
    int field = 0;
};

// A typed text, where the user types it, and the boxes of the forms that print it as typed.
struct TypedText {
    const char* tab;
    const char* caption;
    std::array<PrintedBox, 2> boxes;
};

const TypedText kOfferTexts[] = {
    {"Fedlap", "Szerződő neve", {{{kOfferPage1, 7}, {kCoverLetter, 1}}}},                 // PartyName
    {"Fedlap", "Biztosításközvetítő neve", {{{kOfferPage1, 1}, {kCoverLetter, 3}}}},      // BrokerName
    {"Fedlap", "Címzett", {{{kCoverLetter, 12}}}},                                        // AddresseeName
    {"Fedlap", "Fax", {{{kCoverLetter, 7}}}},                                             // AddresseeFax
    {"Fedlap", "Tisztelt", {{{kCoverLetter, 4}}}},                                        // SalutationName
    {"Általános adatok", "Biztosításközvetítő kódja", {{{kOfferPage1, 3}}}},              // BrokerCode
    {"Általános adatok", "Szervezeti egység neve", {{{kOfferPage1, 4}}}},                 // OrgUnitName
    {"Általános adatok", "előző kötvényszám", {{{kOfferPage1, 60}}}},                     // RevisedPolicyNumber
    {"Általános adatok", "Szerződő – Telefon", {{{kOfferPage1, 8}}}},                     // PartyPhone
    {"Általános adatok", "Szerződő – eMail", {{{kOfferPage1, 71}}}},                      // PartyEmail
    {"Általános adatok", "Szerződő – Utca", {{{kOfferPage1, 11}}}},                       // PartyStreet
    {"Általános adatok", "Szerződő – Számlavezető pénzintézet neve", {{{kOfferPage1, 63}}}},  // PartyBankName
    {"Általános adatok", "Levelezési cím – Név/cégnév", {{{kOfferPage1, 12}}}},           // MailingName
    {"Általános adatok", "Levelezési cím – Telefonszám", {{{kOfferPage1, 13}}}},          // MailingPhone
    {"Általános adatok", "Levelezési cím – Utca", {{{kOfferPage1, 16}}}},                 // MailingStreet
    {"Általános adatok", "Eljáró személy – Név", {{{kOfferPage1, 17}}}},                  // RepresentativeName
    {"Általános adatok", "Eljáró személy – Telefon", {{{kOfferPage1, 18}}}},              // RepresentativePhone
    {"Általános adatok", "Eljáró személy – eMail", {{{kOfferPage1, 73}}}},                // RepresentativeEmail
    {"Általános adatok", "Eljáró személy – Születési hely", {{{kOfferPage1, 20}}}},       // RepresentativeBirthPlace
    {"Általános adatok", "Eljáró személy – Beosztás", {{{kOfferPage1, 21}}}},             // RepresentativePosition
    {"Általános adatok", "Biztosított – Név/cégnév", {{{kOfferPage1, 22}}}},              // InsuredName
    {"Általános adatok", "Biztosított – Telefon", {{{kOfferPage1, 23}}}},                 // InsuredPhone
    {"Általános adatok", "Biztosított – eMail", {{{kOfferPage1, 72}}}},                   // InsuredEmail
    {"Általános adatok", "Biztosított – Utca", {{{kOfferPage1, 26}}}},                    // InsuredStreet
    {"Általános adatok", "Biztosított – Számlavezető pénzintézet neve", {{{kOfferPage1, 36}}}},  // InsuredBankName
    {"Általános adatok", "A biztosító neve (1. sor)", {{{kOfferPage1, 38}}}},             // PreviousInsurer1
    {"Általános adatok", "Kötvényszám (1. sor)", {{{kOfferPage1, 39}}}},                  // PreviousPolicyNumber1
    {"Általános adatok", "A biztosító neve (2. sor)", {{{kOfferPage1, 42}}}},             // PreviousInsurer2
    {"Általános adatok", "Kötvényszám (2. sor)", {{{kOfferPage1, 43}}}},                  // PreviousPolicyNumber2
    {"Általános adatok", "Kár jellege (1. sor)", {{{kOfferPage1, 48}}}},                  // ClaimNature1
    {"Általános adatok", "Kár jellege (2. sor)", {{{kOfferPage1, 51}}}},                  // ClaimNature2
    {"Általános adatok", "Kár jellege (3. sor)", {{{kOfferPage1, 69}}}},                  // ClaimNature3
    {"Általános adatok", "Hitelnyújtó neve", {{{kOfferPage1, 53}}}},                      // LenderName
    {"Általános adatok", "Hitelnyújtó címe", {{{kOfferPage1, 54}}}},                      // LenderAddress
    {"Általános adatok", "Hitelszerződés száma", {{{kOfferPage1, 56}}}},                  // LoanContractNumber
    // The transit vehicles print only while the transit cover has a premium.
    {"Ajánlat", "Szállítóeszköz megnevezése (1. sor)", {{{kOfferPage2, 75}}}},  // TransitVehicleName1
    {"Ajánlat", "Rendszám (1. sor)", {{{kOfferPage2, 76}}}},                    // TransitVehiclePlate1
    {"Ajánlat", "Szállítóeszköz megnevezése (2. sor)", {{{kOfferPage2, 78}}}},  // TransitVehicleName2
    {"Ajánlat", "Rendszám (2. sor)", {{{kOfferPage2, 79}}}},                    // TransitVehiclePlate2
    {"Ajánlat", "Szállítóeszköz megnevezése (3. sor)", {{{kOfferPage2, 81}}}},  // TransitVehicleName3
    {"Ajánlat", "Rendszám (3. sor)", {{{kOfferPage2, 82}}}},                    // TransitVehiclePlate3
    // The mandate's account numbers, limit and dates print a character a box of their own.
    {"Ajánlat – Inkasszó", "Számlatulajdonos adatai – Név", {{{kMandate, kMandateHolderName}}}},  // Mandate.HolderName
    {"Ajánlat – Inkasszó", "Pénzintézet adatai – Név", {{{kMandate, kMandateBankName}}}},         // Mandate.BankName
    {"Ajánlat – Inkasszó", "Kelt – Helység", {{{kMandate, 101}}}},                                // Mandate.SignedAt
};

// The texts of a site's own tab ("Részletező_" and the site's number).
const TypedText kSiteTexts[] = {
    {nullptr, "Megnevezése", {{{kSiteSheet1, 3}}}},                     // Address.Name
    {nullptr, "Utca", {{{kSiteSheet1, 6}}}},                            // Address.Street
    {nullptr, "Tevékenység pontos megnevezése", {{{kSiteSheet1, 9}}}},  // ActivityDescription
    // The rows of the site's equipment and computers: their pieces and years are digits, which
    // print whole, smaller when need be.
    {nullptr, "Elektromos berendezések megnevezése (1. sor)", {{{kSiteSheet2, 70}}}},  // EquipmentName[0]
    {nullptr, "Elektromos berendezések megnevezése (2. sor)", {{{kSiteSheet2, 78}}}},  // EquipmentName[1]
    {nullptr, "Elektromos berendezések megnevezése (3. sor)", {{{kSiteSheet2, 86}}}},  // EquipmentName[2]
    {nullptr, "Elektromos berendezések megnevezése (4. sor)", {{{kSiteSheet2, 94}}}},  // EquipmentName[3]
    {nullptr, "Számítógépek megnevezése (1. sor)", {{{kSiteSheet2, 103}}}},            // ComputerName[0]
    {nullptr, "Számítógépek megnevezése (2. sor)", {{{kSiteSheet2, 107}}}},            // ComputerName[1]
    {nullptr, "Számítógépek megnevezése (3. sor)", {{{kSiteSheet2, 111}}}},            // ComputerName[2]
};

CString PrintedText(const CTavrin& offer, const PrintedBox& box, int site) {
    for (const FormTexts& form : kForms)
        if (form.templateId == box.templateId) return form.text(offer, site, box.field);
    return {};
}

// The narrowest fit of the text among its boxes; no value when every box holds it whole.
std::optional<FieldTextFit> NarrowestCut(const CTavrin& offer, const TypedText& typed, int site) {
    std::optional<FieldTextFit> narrowest;
    for (const PrintedBox& box : typed.boxes) {
        if (box.templateId == 0) continue;
        const std::optional<FieldTextFit> fit = FitFieldText(static_cast<UINT>(box.templateId), box.field,
                                                             PrintedText(offer, box, site));
        if (fit && fit->shown < fit->length && (!narrowest || fit->shown < narrowest->shown)) narrowest = fit;
    }
    return narrowest;
}

CString CutItem(const CString& tab, const CString& caption, const FieldTextFit& fit) {
    return "\t" + tab + " – " + caption + ": " + IntToString(fit.length) + " karakterből " + IntToString(fit.shown) +
           " fér el a nyomtatványon.";
}

// Appends each text of the list cut on paper after an empty line; the number of texts.
int AppendCuts(const CTavrin& offer, std::span<const TypedText> texts, int site, const CString& siteTab,
               CString& text) {
    int count = 0;
    for (const TypedText& typed : texts) {
        const std::optional<FieldTextFit> fit = NarrowestCut(offer, typed, site);
        if (!fit) continue;
        text += "\n\n" + CutItem(typed.tab ? CString(typed.tab) : siteTab, typed.caption, *fit);
        ++count;
    }
    return count;
}

// A further building's typed texts on the site's building list, eight rows a page of 30 fields:
// its name, after the building's number ("2. "), in the first line of its row, its street in the
// third.
struct BuildingText {
    const char* caption;
    CString CCim::*member;
    int line;
};
const BuildingText kBuildingTexts[] = {
    {"Megnevezése", &CCim::Name, 0},
    {"Utca", &CCim::Street, 2},
};
constexpr int kBuildingsPerPage = 8;
constexpr int kFirstBuildingField = 10;
constexpr int kFieldsPerBuilding = 30;
constexpr int kFieldsPerLine = 10;

// Appends each further building's text that its row of the list cuts; the number of texts.
int AppendBuildingCuts(const CTavrin& offer, int site, const CString& siteTab, CString& text) {
    const int pages = offer.GetBuildingListPageCount(site);
    if (pages == 0) return 0;
    const auto buildings = offer.Sites[static_cast<size_t>(site)].ListedBuildings();
    int count = 0;
    for (int index = 0; index < static_cast<int>(buildings.size()); ++index) {
        const CKiterjesztett& building = buildings[static_cast<size_t>(index)];
        const CString row = " (a(z) " + IntToString(building.Number) + ". további épület)";
        for (const BuildingText& typed : kBuildingTexts) {
            const int field = kFirstBuildingField + index % kBuildingsPerPage * kFieldsPerBuilding + typed.line * kFieldsPerLine;
            int alignment = -1, weight = -1, italic = -1;
            const CString printed = offer.GetSiteListFieldText(pages, index / kBuildingsPerPage, field, site, alignment,
                                                               weight, italic);
            const std::optional<FieldTextFit> fit = FitFieldText(kBuildingList, field, printed);
            if (!fit || fit->shown >= fit->length) continue;
            const int typedLength = (building.Address.*typed.member).GetLength();
            const int before = fit->length - typedLength;  // what the list prints before the typed text
            const FieldTextFit typedFit{typedLength, std::max(fit->shown - before, 0)};
            text += "\n\n" + CutItem(siteTab + " – Több épület", typed.caption + row, typedFit);
            ++count;
        }
    }
    return count;
}

// The computer list prints the names of the site's computer table in order, the equipment list
// those of the equipment table's rows it lists.
constexpr int kListRowsPerPage = CTavrin::kListRowsPerPage;
constexpr int kFirstListNameField = CTavrin::kListNameField;

CString TableRowCaption(const char* name, int tableRow) {
    return CString(name) + " megnevezése (" + IntToString(tableRow + 1) + ". sor)";
}

// Appends each name of the computer table that its row of the list cuts; the number of names.
int AppendComputerListCuts(const CTavrin& offer, int site, const CString& siteTab, CString& text) {
    const int rows = std::min(offer.GetComputerListPageCount(site) * kListRowsPerPage, CTblSzgep::kRowCount);
    int count = 0;
    for (int row = 0; row < rows; ++row) {
        const int field = kFirstListNameField + row % kListRowsPerPage;
        const CString printed = offer.GetComputerListFieldText(site, field, row / kListRowsPerPage);
        const std::optional<FieldTextFit> fit = FitFieldText(kComputerList, field, printed);
        if (!fit || fit->shown >= fit->length) continue;
        text += "\n\n" + CutItem(siteTab + " – Táblázat", TableRowCaption("Számítógép", row), *fit);
        ++count;
    }
    return count;
}

// Appends each name of the equipment table that its row of the equipment list cuts, named by its
// row of the table, where the user types it; the number of names. The list prints a row's name
// trimmed.
int AppendEquipmentListCuts(const CTavrin& offer, int site, const CString& siteTab, CString& text) {
    if (!offer.HasEquipmentTablePage(site)) return 0;
    const CTblEber& table = offer.Sites[static_cast<size_t>(site)].EquipmentTable;
    const std::vector<int> listed = table.ListedRows();
    int count = 0;
    for (int entry = 0; entry < static_cast<int>(listed.size()); ++entry) {
        const int row = listed[static_cast<size_t>(entry)];
        const int field = kFirstListNameField + entry % kListRowsPerPage;
        const CString printed = GetTrimmed(table.Rows[static_cast<size_t>(row)].Name);
        const std::optional<FieldTextFit> fit = FitFieldText(kEquipmentList, field, printed);
        if (!fit || fit->shown >= fit->length) continue;
        text += "\n\n" + CutItem(siteTab + " – Táblázat", TableRowCaption("Elektromos berendezés", row), *fit);
        ++count;
    }
    return count;
}

}  // namespace

int CTavrin::CollectTextsCutOnPaper(CString& text) const {
    int count = AppendCuts(*this, kOfferTexts, 0, {}, text);
    for (int site = 0; site < SitesInUse(); ++site) {
        const CString siteTab = "Részletező_" + IntToString(site + 1);
        count += AppendCuts(*this, kSiteTexts, site, siteTab, text);
        count += AppendBuildingCuts(*this, site, siteTab, text);
        count += AppendComputerListCuts(*this, site, siteTab, text);
        count += AppendEquipmentListCuts(*this, site, siteTab, text);
    }
    return count;
}
