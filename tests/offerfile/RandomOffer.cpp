#include "tests/offerfile/RandomOffer.h"

#include <algorithm>
#include <limits>

#include "document/ActivityTable.h"
#include "document/CBoraszat.h"
#include "document/CTblAlap.h"
#include "document/OfferPageRules.h"
#include "document/SiteSheetRules.h"
#include "engine/TariffTables.h"
#include "tests/offerfile/OfferFileWriter.h"

namespace testfile {

namespace {

// Characters that Windows-1250 holds, one byte each in the file.
constexpr const char* kCharacters[] = {
    "a", "Z", "0", "9", " ", ".", "-", "/", "%", "\"", "á", "é", "í", "ó", "ö", "ő", "ú", "ü", "ű",
    "Á", "É", "Í", "Ó", "Ö", "Ő", "Ú", "Ü", "Ű", "€", "§", "ß", "č", "\r", "\n", "\t",
};

// The highest hazard class of a kind that the tariff has a rate for.
template <class Table>
constexpr int LastClassOf(const Table& table) {
    return static_cast<int>(std::size(table)) - 1;
}

}  // namespace

CString RandomOffer::TextOfLength(int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += kCharacters[Between(0, std::size(kCharacters) - 1)];
    return CString(text.c_str());
}

// Mostly short texts, and texts around each bound of the length prefix.
CString RandomOffer::Text() {
    const int kind = Between(0, 99);
    if (kind < 15) return CString();
    if (kind < 70) return TextOfLength(Between(1, 30));
    if (kind < 99) return TextOfLength(Between(250, 260));
    return TextOfLength(Between(65532, 65536));
}

int RandomOffer::Int() {
    return std::uniform_int_distribution<int>(std::numeric_limits<int>::min(), std::numeric_limits<int>::max())(m_rng);
}

int RandomOffer::Amount() {
    const int kind = Between(0, 9);
    return kind == 0 ? 0 : kind == 1 ? 999'999'999 : Between(0, 999'999'999);
}

int RandomOffer::Between(int first, int last) { return std::uniform_int_distribution<int>(first, last)(m_rng); }

template <class Record>
void RandomOffer::FillPropertySums(Record& record, PropertySumsLeft& left) {
    int* const sums[] = {&record.BuildingOwn,     &record.MachineryOwn,    &record.StockOwn,
                         &record.CashSum,         &record.AdditionalCosts, &record.BuildingForeign,
                         &record.MachineryForeign, &record.StockForeign};
    for (size_t i = 0; i < left.size(); ++i) {
        *sums[i] = std::min(Amount(), left[i]);
        left[i] -= *sums[i];
    }
}

// Up to 999 the factor is a multiplier of the dialog's; beyond, only the automatic minimum sets it.
double RandomOffer::ModuleFactor(int autoMinimum) {
    return autoMinimum && Between(0, 3) == 0 ? std::uniform_real_distribution<double>(999, 1e6)(m_rng) : Multiplier();
}

double RandomOffer::Multiplier() { return std::uniform_real_distribution<double>(0, 999)(m_rng); }

int RandomOffer::PostalCode() { return Between(0, 9999); }

// Neither box of the mandate's payer, the contracting party's or another person's.
int RandomOffer::PayerChoice() {
    constexpr int kPayers[] = {0, 1, 3};
    return kPayers[Between(0, 2)];
}

// No activity, or one of the classification's activities (never a heading).
int RandomOffer::Activity() {
    for (;;) {
        const int row = Between(-1, kActivityRowCount - 1);
        if (row < 0 || g_ActivityTable[static_cast<size_t>(row)].Level == ActivityLevelActivity) return row;
    }
}

double RandomOffer::Double() { return std::uniform_real_distribution<double>(-1e6, 1e6)(m_rng); }

COleDateTime RandomOffer::ValidDate() {
    return COleDateTime(std::uniform_real_distribution<double>(-600'000, 2'900'000)(m_rng));
}

COleDateTime RandomOffer::Date() {
    COleDateTime date = ValidDate();
    date.SetStatus(static_cast<COleDateTime::DateTimeStatus>(Between(0, 2)));
    return date;
}

void RandomOffer::Fill(CTavrin& offer, int siteCount) {
    for (const OfferItem& item : OfferItems()) {
        if (const auto* text = std::get_if<CString CTavrin::*>(&item.member))
            offer.*(*text) = Text();
        else if (const auto* number = std::get_if<int CTavrin::*>(&item.member))
            offer.*(*number) = Int();
        else
            offer.*std::get<COleDateTime CTavrin::*>(item.member) = Date();
    }
    for (int* amount : {&offer.LoanAmount, &offer.ClaimAmount1, &offer.ClaimAmount2, &offer.ClaimAmount3})
        *amount = Amount();
    for (int* tick : {&offer.PartyAddressIsSite1, &offer.PartyVatEntitled, &offer.PartyVatNotEntitled,
                      &offer.AdvertisingConsentYes, &offer.AdvertisingConsentNo, &offer.InsuredVatEntitled,
                      &offer.InsuredVatNotEntitled, &offer.HadPreviousInsurance, &offer.NoPreviousInsurance,
                      &offer.HadPreviousClaims, &offer.NoPreviousClaims, &offer.HasLoanBeneficiary,
                      &offer.NoLoanBeneficiary, &offer.CoverStartKnown})
        *tick = Between(0, 1);
    // Ticked, as the whole numbers this filled in before read: with it unticked, showing the offer
    // page can take back the "no product liability" tick of an offer of offices only.
    offer.NoTurnover = 1;
    offer.SiteCount = siteCount;
    offer.ContractKind = Between(0, 1);
    offer.SalutationTitle = Between(0, 2);
    offer.BusinessPolicyDiscount = Between(0, 50);
    offer.InsuredTaxNumber = TextOfLength(Between(0, 8));  // longer numbers are split by the read
    for (int* code : {&offer.InsuredPostalCode, &offer.MailingPostalCode, &offer.PartyPostalCode,
                      &offer.MandateHolderPostalCode})
        *code = PostalCode();
    offer.OfferReference = Text();
    offer.PreviousEndReason1 = Between(0, 4);
    offer.PreviousEndReason2 = Between(0, 4);
    offer.AddresseeKind = Between(0, 2);
    offer.SiteSurveyChoice = Between(0, 3);
    offer.RemarkDiscountChoice = Between(0, 2);
    offer.MandatePayerChoice = PayerChoice();
    // What their controls take: ticks, and the PML share of the sums' summary.
    offer.OfferClausePage = Between(0, 1);
    offer.KvxMode = Between(0, 1);
    offer.PmlPercent = Between(0, 100);

    Fill(offer.Header);
    for (int index = 0; index < siteCount; ++index) Fill(offer.Sites[index]);

    CInkasszo& m = offer.Mandate;
    for (COleDateTime* date : {&m.PaymentStart, &m.PaymentEnd, &m.SignedOn, &m.SpareDate}) *date = Date();
    for (CString* text : {&m.BankName, &m.BankAddress, &m.Account1, &m.Account2, &m.Account3, &m.HolderName,
                          &m.HolderStreet, &m.HolderTown, &m.UpperLimit, &m.SignedAt, &m.SpareText1, &m.SpareText2})
        *text = Text();
    m.HolderPostalCode = PostalCode();
    for (int* number : {&m.SpareInt1, &m.SpareInt2, &m.SpareInt3, &m.SpareInt4}) *number = Int();
    m.PayerChoice = PayerChoice();
    m.PrintThreeCopies = Between(0, 1);
    m.SpareAmount1 = Double();
    m.SpareAmount2 = Double();

    offer.SmeClauseFlags.OutdoorItemsAmount = Text();
    offer.SmeClauseFlags.OutdoorItemsGroup = Text();
    for (int& flag : offer.SmeClauseFlags.Flags) flag = Between(0, 1);
    offer.SmeClauseFlags.FollowSites(offer);  // as the program keeps them

    Fill(offer.Approvals);
    // As the offer page keeps them: monthly payment by direct debit, one business interruption.
    if (offer.Header.PaymentFrequency == 0) offer.Header.PaymentMethod = 0;
    KeepOneBusinessInterruption(offer.Header, offer.Approvals.GetApprovalGranted(kSolarInterruptionRule) != 0);
}

// Mostly a few entries, sometimes a full list; ids of rules and ids of none.
void RandomOffer::Fill(CEngedelyezes& approvals) {
    const int used = Between(0, 9) == 0 ? kApprovalEntryCount : Between(0, 12);
    for (int index = 0; index < used; ++index) {
        ApprovalEntry& entry = approvals.GetEntries()[static_cast<size_t>(index)];
        entry.RuleId = Between(0, 19) == 0 ? Int() : Between(1, kApprovalRuleCount);
        entry.Granted = Between(0, 2) == 0 ? Int() : Between(0, 1);
        for (std::int32_t& value : entry.Reserved) value = Between(0, 3) == 0 ? Int() : 0;
        entry.ReservedValue = Between(0, 3) == 0 ? Double() : 0;
    }
}

void RandomOffer::Fill(CAjanlat& h) {
    for (int* amount : {&h.CourierRobberySum, &h.InterruptionBasis, &h.TransitValue1, &h.TransitValue2,
                        &h.TransitValue3, &h.Turnover, &h.EmployeeCount, &h.PupilCount})
        *amount = Amount();
    for (int* tick : {&h.TransitLoading, &h.TransitTheft, &h.TermDiscount, &h.StartUpDiscount,
                      &h.SolarLiabilityExclusion})
        *tick = Between(0, 1);
    for (int* number : {&h.LegacyHeaderInt1, &h.LegacyHeaderInt2, &h.ClauseFlags, &h.LegacyHeaderInt3,
                        &h.SpecialistDiscountChoice})
        *number = Int();
    h.NoProductLiability = Between(0, 1);  // with a premium, the read may grant its limit approval
    h.LegacyVandalismChoice = Int();  // converted by reads of files before version 68 only
    h.GlassCoverKind = Between(0, 1);
    h.GlassLimitChoice = Between(0, 8);
    h.InterruptionPeriodChoice = Between(0, 3);
    h.LiabilityDeductibleChoice = Between(0, 2);
    h.GeneralLiabilityLimitChoice = Between(-1, 14);
    h.EmployerLiabilityLimitChoice = Between(-1, 14);
    h.ProductLiabilityLimitChoice = Between(-1, 14);
    h.LoyaltyDiscountChoice = Between(0, 3);
    h.AgentDiscountChoice = Between(0, 4);
    h.RiskDiscountChoice = Between(0, 4);
    h.DirectDebitDiscountChoice = Between(0, 1);
    h.QuantityDiscountChoice = Between(0, 5);
    h.PriorityTradeDiscountChoice = Between(0, 3);
    h.TermKind = Between(0, 1);
    h.ShortTermChoice = Between(0, 7);
    h.PaymentMethod = Between(0, 2);
    h.PaymentFrequency = Between(0, 3);
    h.PaymentRule = Between(0, 2);
    h.FixedTermStart = ValidDate();
    h.FixedTermEnd = Date();
    for (CString* text : {&h.TransitVehicleName1, &h.TransitVehicleName2, &h.TransitVehicleName3,
                          &h.TransitVehiclePlate1, &h.TransitVehiclePlate2, &h.TransitVehiclePlate3,
                          &h.SpecialAgreementText, &h.SpecialAgreementFreeText, &h.RevisionReason, &h.LeadShare,
                          &h.CoInsurerName, &h.CoInsurerShare, &h.AtmLimitPerClaim, &h.AtmLimitPerYear,
                          &h.VandalismLimit, &h.ExtensionCover, &h.ExtensionTerritory})
        *text = Text();
    for (double CAjanlat::*multiplier : CAjanlat::Multipliers) h.*multiplier = Multiplier();
    h.SolarInterruption.Amount = Amount();
    h.SolarInterruption.PeriodIndex = Between(0, 4);
    h.SolarInterruption.CoverKind = Between(0, 2);
}

void RandomOffer::Fill(CTelephely& s) {
    for (int* tick : {&s.ComputersInTable, &s.EquipmentInTable, &s.NoBurglaryCover, &s.BurglaryMachinery,
                      &s.BurglaryStock, &s.BurglaryCash, &s.BasicCover, &s.ExtendedCover, &s.FlammableStructure,
                      &s.ExtensivePipeNetwork, &s.CashUsesMultiplier, &s.SeveralBuildings})
        *tick = Between(0, 1);
    for (int* amount : {&s.BuildingOwn, &s.MachineryOwn, &s.StockOwn, &s.CashSum, &s.AdditionalCosts,
                        &s.BuildingForeign, &s.MachineryForeign, &s.StockForeign})
        *amount = Amount();
    s.ActivityIndex = Activity();
    s.BuildingValuation = Between(0, 2);
    s.MachineryValuation = Between(0, 2);
    s.BuildingProvision = Between(0, 4);
    s.MachineryProvision = Between(0, 4);
    s.PropertyDeductible = Between(0, 7);
    s.BurglaryDeductible = Between(0, 7);
    s.BurglaryLocation = Between(0, 1);
    s.FirstRiskShare = Between(0, 8);
    s.EquipmentDeductible = Between(0, 2);
    for (int& kind : s.ComputerKind) kind = Between(0, 2);
    for (int& category : s.EquipmentCategory) category = Between(0, 16);
    for (int& kind : s.GlassKind) kind = Between(0, 23);
    // A class 0 is filled in from the activity.
    s.HazardClass = {Between(1, LastClassOf(g_FireClassRateTable)), Between(1, LastClassOf(g_BurglaryClassRateTable)),
                     Between(1, LastClassOf(g_LiabilityClassFactorTable))};
    for (int& tick : s.ComputerTransport) tick = Between(0, 1);
    for (int& number : s.ReservedInt) number = Int();
    for (int& amount : s.EquipmentSum) amount = Amount();
    // A glass row's area times its unit price is an amount too.
    for (size_t row = 0; row < s.GlassArea.size(); ++row) {
        s.GlassUnitPrice[row] = Amount();
        const int price = s.GlassUnitPrice[row];
        s.GlassArea[row] = std::min(Amount(), price != 0 ? kLargestAmount / price : kLargestAmount);
    }
    for (int& rate : s.EquipmentOwnRate) rate = Amount();
    for (int& amount : s.ComputerSum) amount = Amount();
    for (int kind = HazardFire; kind <= HazardLiability; ++kind)
        s.ClassRate[static_cast<size_t>(kind)] = CTavrin::GetClassRate(kind, s.HazardClass[static_cast<size_t>(kind)]);
    for (double& multiplier : s.Multiplier) multiplier = Multiplier();
    s.ClauseText = Text();
    s.ActivityDescription = Text();
    for (auto* row : {&s.EquipmentPiecesText, &s.EquipmentName, &s.EquipmentYear})
        for (CString& text : *row) text = Text();
    for (auto* row : {&s.ComputerPiecesText, &s.ComputerName, &s.ComputerYear, &s.ReservedText})
        for (CString& text : *row) text = Text();

    Fill(s.Address);
    Fill(s.Building);

    // Mostly a few further buildings, now and then a full list.
    s.BuildingCount = Between(0, 9) == 0 ? CTelephely::kMaxBuildings : Between(0, 3);
    s.Buildings.resize(s.BuildingCount);
    PropertySumsLeft left;
    left.fill(kLargestAmount);
    for (CKiterjesztett& b : s.Buildings) {
        b.Number = Int();
        FillPropertySums(b, left);
        Fill(b.Address);
        Fill(b.Building);
    }
    FillModules(s);
    FillTables(s);
    TakeSeveralBuildingsAsTheSheetShows(s, 0);  // as the site sheet keeps a site of several buildings

    CZaradek& c = s.Clauses;
    for (int* flag : {&c.ForeignBuildingClause, &c.OutdoorItemsClause, &c.ColdStoreClause, &c.FreeTextClause,
                      &c.PrescriptionsClause, &c.LightningClause, &c.TermsDeviationClause, &c.FloodExclusionClause,
                      &c.UnfinishedBuildingClause, &c.UnderinsuranceClause, &c.SecurityClause, &c.RobberyClause,
                      &c.WorksOfArtClause, &c.StormHailClause, &c.InsufficientSecurityClause, &c.UsedVehiclesClause,
                      &c.HighValueItemsClause})
        *flag = Between(0, 1);
    for (CString* text : {&c.ForeignBuildingCosts, &c.OutdoorItemsGroup, &c.OutdoorItemsAmount,
                          &c.ReservedClauseText, &c.FreeText, &c.PrescriptionsAmount, &c.TermsDeviationPoint,
                          &c.TermsDeviationGroup, &c.TermsDeviationItems, &c.SecurityLevelText, &c.RobberyLimitText,
                          &c.StormHailLimitText})
        *text = Text();
}

// The winery module is kept only by a winery; other sites keep a new one.
static int WineryActivity() {
    for (int row = 0; row < kActivityRowCount; ++row)
        if (GetActivityCodeNumber(row) == 1593) return row;
    return -1;
}

void RandomOffer::FillModules(CTelephely& s) {
    for (int& cover : s.DataRecovery.RowCover) cover = Between(0, 2);
    for (int& pieces : s.DataRecovery.RowPieces) pieces = Between(0, CAdatmentes::kMaxPieces);
    if (Between(0, 1)) {
        s.ActivityIndex = WineryActivity();
        s.Winery.AutoMinimum = Between(0, 1);
        s.Winery.LimitIndex = Between(0, 7);
        s.Winery.Amount = Amount();
        s.Winery.PremiumFactor = ModuleFactor(s.Winery.AutoMinimum);
        // Beyond 999 the factor is the one the automatic minimum works out from the amount and the
        // limit whenever the module is priced.
        if (s.Winery.PremiumFactor > 999 && s.Winery.Amount > 0 && s.Winery.LimitIndex > 0)
            s.Winery.PremiumFactor = CBoraszat::CalcMinimumPremiumFactor(static_cast<ULONGLONG>(s.Winery.Amount),
                                                                         s.Winery.LimitIndex);
    }
    CNaperomu& p = s.Solar;
    p.SumInsured = Amount();
    for (int* tick : {&p.NamedPerilsModule, &p.ElectricalModule, &p.AutoMinimum}) *tick = Between(0, 1);
    for (int* number : {&p.Reserved1, &p.Reserved2, &p.Reserved3, &p.Reserved4, &p.Reserved5}) *number = Int();
    for (int& answer : p.Answers) answer = Between(0, 1);
    for (int& limit : p.Limits) limit = Between(0, 2);
    p.PctDeductibleChoice = Between(0, 6);
    p.FixedDeductibleChoice = Between(0, 7);
    p.ReservedDouble = Double();
    p.PremiumFactor = ModuleFactor(p.AutoMinimum);
    p.CommissioningDate = Date();
    p.Text = Text();
}

void RandomOffer::FillTables(CTelephely& s) {
    for (CEquipmentTable* table : {static_cast<CEquipmentTable*>(&s.EquipmentTable),
                                   static_cast<CEquipmentTable*>(&s.ComputerTable)})
        for (EquipmentRow& row : table->Rows) {
            if (Between(0, 3)) continue;  // most rows stay empty
            for (int* number : {&row.SiteKey, &row.BuildingNumber}) *number = Int();
            row.Pieces = Between(0, 9999);  // the table's cells take four digits
            row.Year = Between(0, 9999);
            row.SumInsured = Amount();
            row.OwnRate = Amount();
            row.Category = Between(0, 16);
            row.Name = Text();
            row.SpareText = Text();
        }
    PropertySumsLeft left;
    left.fill(kLargestAmount);
    for (BaseDataRow& row : s.BaseDataTable.Rows) {
        if (Between(0, 3)) continue;
        FillPropertySums(row, left);
        row.PostalCode = PostalCode();
        row.ReservedInt = Int();
        for (int& number : row.ReservedInts) number = Int();
        for (CString* text : {&row.Name, &row.Town, &row.Street, &row.ReservedText}) *text = Text();
    }
}

void RandomOffer::Fill(CCim& address) {
    address.PostalCode = Between(1000, 9999);
    if (address.PostalCode == 6060) address.PostalCode = 6061;  // a known wrong code is repaired by the read
    address.Name = Text();
    address.Town = Text();
    address.Street = Text();
}

void RandomOffer::Fill(CEpuletjellemzok& building) {
    building.StructureChoice = Between(0, 17);
    building.PermanentlyOccupied = Between(0, 2);
    building.ConstructionYear = Between(0, 9999);  // as the building's edits take them
    building.FloorCount = Between(0, 99);
    building.FloorArea = Amount();
}

}  // namespace testfile
