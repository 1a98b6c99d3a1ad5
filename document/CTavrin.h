// The whole offer as one object: the offer-level data (parties, intermediary, previous insurance
// and claims, loan beneficiary, approval-request and cover-letter texts, file bookkeeping), the
// offer header, sixteen site slots, the direct-debit mandate and the SME clause flags.
//
// The class is defined in several places: the document's members below, the premiums and
// underwriting queries in engine/, the field texts of the printed pages in output/. Each keeps to
// its own section of this header.
#pragma once

#include <algorithm>
#include <array>

#include "document/CAjanlat.h"
#include "document/CInkasszo.h"
#include "document/CKKVZaradek.h"
#include "document/CTelephely.h"
#include "engine/CEngedelyezes.h"
#include "platform/core/COleDateTime.h"
#include "platform/core/CString.h"

class CTavrin {
public:
    // =========================================================================================
    // Offer document (document/CTavrin.cpp)
    // =========================================================================================

    static constexpr int kSiteSlots = 16;
    // The bits of ApprovalFlagsA that unlock the KVX choices of the discount, deductible and
    // glass-limit lists: set whenever the KVX mode is on.
    static constexpr int kKvxApprovalBits = (1 << 25) | (1 << 26) | (1 << 27) | (1 << 28);
    // A new offer's PML: the whole of the sums insured.
    static constexpr int kDefaultPmlPercent = 100;

    // Every member built, then the offer-level defaults.
    CTavrin();

    // Every offer-level field to its default, the mandate and the SME flags reset. The version,
    // the header, the sites and the approvals are left alone.
    void InitDefaults();
    // The whole offer back to a new offer; LoadVersion stays.
    void ResetAll();
    // This offer becomes a copy of source. Only the sites in use are copied; the slots above keep
    // what they held. The missing-data report is not copied.
    CTavrin& CopyFrom(const CTavrin& source);
    // Whether anything that is compared differs: every offer-level field except the offer
    // reference and the missing-data report, the header, the sites in use, the granted approvals,
    // the mandate and the SME flags. The question whether to save an offer before it is left asks
    // this of the offer last loaded or saved: needed approvals the program lists, drops or sorts
    // on its own while none is granted are no change to save, nor are the approval bits the KVX
    // mode sets while it is on (kKvxApprovalBits).
    bool DiffersFrom(const CTavrin& other) const;

    // Empties a site slot completely: the site's record, address, building characteristics, clause
    // record and tables, so that nothing of it reaches a site later put in that slot.
    void ClearSiteSlot(int index);
    // Deletes the site in use at index: the later sites move down one slot, the slot they leave is
    // cleared and SiteCount drops by one.
    void RemoveSite(int index);
    // The number of site slots in use, whatever SiteCount holds.
    int SitesInUse() const { return std::clamp(SiteCount, 0, kSiteSlots); }  // inline: every table row asks
    // The site record of slot index (0-based); null outside the sixteen slots.
    const CTelephely* SiteAt(int index) const;

    // ---- Approval request and e-mails ----
    CString ApproverName1;
    CString ApproverName2;
    CString ApproverPosition1;
    CString ApproverPosition2;
    CString RepresentativeEmail;
    CString InsuredEmail;
    CString PartyEmail;

    // The format version of the offer file last read; 0 for a new offer and after every store.
    int LoadVersion = 0;

    // ---- Member records ----
    CAjanlat Header;
    std::array<CTelephely, kSiteSlots> Sites;  // the first SiteCount are in use

    // ---- Offer-level fields ----
    CString BrokerName;
    CString BrokerCode;
    CString OrgUnitName;
    int HadPreviousClaims = 0;
    int NoPreviousClaims = 0;
    int HasLoanBeneficiary = 0;
    int NoLoanBeneficiary = 0;
    CString PartyName;
    int InsuredVatEntitled = 0;
    COleDateTime RepresentativeBirthDate;
    COleDateTime LoanEndDate;
    COleDateTime LoanStartDate;
    COleDateTime ClaimDate1;
    COleDateTime ClaimDate2;
    COleDateTime ClaimDate3;
    COleDateTime PreviousExpiry1;
    COleDateTime PreviousExpiry2;
    CString InsuredTaxNumber;
    int InsuredPostalCode = 0;
    CString PreviousInsurer1;
    CString PreviousInsurer2;
    CString InsuredName;
    CString InsuredPhone;
    CString InsuredStreet;
    CString InsuredTown;
    CString InsuredRegistrationNumber;
    CString RepresentativePosition;
    CString RepresentativeName;
    CString RepresentativeBirthPlace;
    CString RepresentativePhone;
    int PreviousEndReason1 = 0;
    int PreviousEndReason2 = 0;
    CString PartyPhone;
    CString PartyTown;
    CString PartyStreet;
    CString InsuredAccount3;
    CString InsuredAccount2;
    CString InsuredAccount1;
    CString LenderName;
    CString LenderAddress;
    CString LegacyLoanAmountText;  // loan amount of files of versions 0 and 1
    CString LoanContractNumber;
    CString LenderAccount1;
    CString LenderAccount2;
    CString LenderAccount3;
    CString ClaimNature1;
    CString ClaimNature2;
    CString ClaimNature3;
    CString LegacyClaimAmountText1;  // claim amounts of files of versions 0 and 1
    CString LegacyClaimAmountText2;
    CString PreviousPolicyNumber1;
    CString PreviousPolicyNumber2;
    int MailingPostalCode = 0;
    CString MailingName;
    CString MailingPhone;
    CString MailingStreet;
    CString MailingTown;
    CString InsuredBankName;
    int PartyPostalCode = 0;
    CString LoyaltyPolicyNumber;
    CString OfferNumber;  // the serial part, after the prefix "532"
    CString OfferCheckDigit;
    CString RevisedPolicyNumber;
    int SiteCount = 1;
    int HadPreviousInsurance = 0;
    int NoPreviousInsurance = 0;
    int InsuredVatNotEntitled = 0;
    int ContractKind = 0;  // 0 new contract, 1 revision
    int PartyAddressIsSite1 = 1;
    int LoanAmount = 0;    // thousand Ft
    int ClaimAmount1 = 0;
    int ClaimAmount2 = 0;
    int ClaimAmount3 = 0;
    CString InsuredTaxNumber2;
    CString InsuredTaxNumber3;
    CString OfferClauseText;
    int NoTurnover = 0;
    int CoverStartKnown = 0;
    int ApprovalFlagsA = 0;  // older approval bit sets
    int ApprovalFlagsB = 0;  // bit 0: the approval request's "Nyomtatható" tick
    int ApprovedFlagsA = 0;  // the sets as at the last store in head-office mode
    int ApprovedFlagsB = 0;
    int ActivityApprovalWaiver = 0;
    int BusinessPolicyDiscount = 0;  // whole percents
    int SiteSurveyChoice = 0;
    COleDateTime CoverStartDate;
    CString ApprovalJustification;
    CString AttachmentPath1;
    CString AttachmentPath2;
    CString RemarkText;
    CString InspectionSiteNumbers;
    CString CoverLetterRemark;
    CString AddresseeName;
    int RemarkFlags = 0;
    int SavedByFlags = 0;  // bit 0 any other user, bit 1 head office, bit 2 specialist
    int HeadOfficeFlagsA = 0;
    int HeadOfficeFlagsB = 0;
    int RemarkDiscountChoice = 0;
    int SalutationTitle = 0;
    int AddresseeKind = 0;
    int OfferClausePage = 0;
    int KvxMode = 0;
    CString AddresseeFax;
    CString SalutationName;
    CString RequesterName;
    CString RequestDate;
    CString ApprovalDate;
    CString OfferReference;  // "532", the offer number, its check digit and a Luhn digit
    CString SaveStamp;
    int LegacyInt2 = 0;
    int LegacyInt1 = 0;
    CString PartyBankName;
    CString PartyAccount3;
    CString PartyAccount2;
    CString PartyAccount1;
    int PartyVatEntitled = 0;
    int PartyVatNotEntitled = 0;
    CString PartyTaxNumber;
    CString PartyTaxNumber2;
    CString PartyTaxNumber3;
    int MissingDataCount = 0;  // not stored
    CString MissingDataText;   // not stored
    int LegacyMandateInt = 0;
    // The mandate's first members, kept in step with Mandate (older files carry only these).
    COleDateTime MandateStartDate;
    int MandatePayerChoice = 0;
    CString MandateHolderName;
    CString MandateHolderTown;
    CString MandateHolderStreet;
    int MandateHolderPostalCode = 0;
    CString MandateBankName;
    CString MandateBankAddress;
    CString MandateAccount1;
    CString MandateAccount2;
    CString MandateAccount3;
    CString LegacyMandateText;
    int PmlPercent = kDefaultPmlPercent;
    int AdvertisingConsentYes = 0;
    int AdvertisingConsentNo = 0;

    // ---- Member records ----
    CInkasszo Mandate;
    CKKVZaradek SmeClauseFlags;

    // =========================================================================================
    // Offer file (document/OfferFile.cpp) and missing-data report (engine/TavrinMissingData.cpp)
    // =========================================================================================

    // Stores the offer when the archive stores and reads it when the archive loads. Called on
    // g_Offer only: every record of the offer reads the version of the file being read there.
    // A refused or damaged file leaves by CArchiveException with what was read so far in the
    // offer; LoadOfferFile resets it then.
    void Serialize(CArchive& ar);

    // Appends the report of what the offer lacks before printing to text: the mandatory data
    // (with perSite 1 site by site under each site's heading; with 0 the sites are only counted),
    // the recommended data, the large-risk and signature reminders. Returns the number of lines
    // the printed list needs, never 0.
    int BuildMissingDataText(CString& text, int perSite) const;
    // The mandatory items appended to text; two lines an offer-level item, one a site item, and
    // with perSite 0 two more for each site that has items.
    int CollectMissingMandatory(CString& text, int perSite) const;
    // The recommended items appended to text; two lines each. The flag has no effect.
    int CollectMissingRecommended(CString& text, int flag) const;
    // The typed texts that a box of the printed forms cannot hold whole, each appended to text as a
    // recommended item naming its tab and field and how much of it prints
    // (output/TypedTextsOnPaper.cpp); the number of items.
    int CollectTextsCutOnPaper(CString& text) const;
    // How many parts of a row are missing: a blank text, a 0, a date that is not valid.
    static int CountMissingTextParts(const CString& text, int number, COleDateTime::DateTimeStatus date);
    static int CountMissingTwoTextParts(const CString& first, const CString& second, int number,
                                        COleDateTime::DateTimeStatus date);

    // =========================================================================================
    // Premiums, tariff look-ups and underwriting queries (engine/)
    // =========================================================================================

    // ---- Tariff look-ups (engine/TavrinTariff.cpp) ----
    // An index outside its list answers the neutral value: factor 0, empty text, amount 0.

    // kind 0 fire, 1 burglary, 2 liability; the rate of the hazard class.
    static double GetClassRate(int kind, int hazardClass);
    // Factors of the basic and extended cover: kind 0 the offer-size factor of amount (the property
    // sums of all sites, eFt), 1 flammable structure, 2 extensive pipe network, 3 the deductible.
    static double GetBasicTariffFactor(unsigned kind, int index, ULONGLONG amount);
    // Factors of the burglary cover: kind 0 the offer-size factor of amount (the burglary sums of all
    // sites, eFt), 1 the risk location (always 1.0), 2 the deductible, 3 the first-risk share.
    static double GetBurglaryTariffFactor(unsigned kind, int index, ULONGLONG amount);
    static double GetFirstRiskPercent(int index);  // 100 for "nincs", the full value
    static double GetBooleanFactor(int flag);
    static double GetValueProvisionRate(int index);
    // (own + foreign) raised by the value provision, rounded half up (eFt). Sums are added in 64
    // bits: two of the largest stored sums, raised, leave 32.
    static LONGLONG ApplyValueProvision(int own, int foreign, int index);
    static LONGLONG SumOwnForeign(int own, int foreign);
    static LONGLONG SumAssetGroups(LONGLONG buildings, LONGLONG machinery, LONGLONG stock, LONGLONG cash,
                                   LONGLONG additionalCosts);
    static int GetSingleAmount(int amount);
    // The rate of cash and valuables in the burglary cover (per mille).
    double GetBurglaryRateScale(double multiplier, int useMultiplier, int activityIndex, int cash) const;

    // Electrical equipment: the rate of a category (the own rate for "99 Egyéb").
    static double GetEquipmentRate(int category, ULONGLONG ownRate);
    static int GetEquipmentCategoryCode(int category);  // 99 for the own-rate category
    static CString GetEquipmentCategoryName(int category);
    static int GetEquipmentCategoryCount();
    static double GetEquipmentDeductibleFactor(int index);
    // Computers: the first tariff and the laptop tariff by the band of a sum (eFt).
    static double GetComputerRate(ULONGLONG sumEft);
    static double GetComputerRateB(ULONGLONG sumEft);
    // A premium that is not 0 raised to the minimum of the band of sumEft.
    static ULONGLONG ApplyComputerMinimum(ULONGLONG premium, ULONGLONG sumEft);
    static ULONGLONG ApplyComputerMinimumB(ULONGLONG premium, ULONGLONG sumEft);

    // Minimum premiums; 0 stays 0.
    static ULONGLONG ApplyBasicMinimum(ULONGLONG premium);
    static ULONGLONG ApplyElectricalMinimum(ULONGLONG premium);
    static ULONGLONG ApplyLiabilityMinimum(ULONGLONG premium, int generalLimitIndex);

    // Liability.
    static CString GetLiabilityLimitText(int index);
    static double GetLiabilityLimitFactor(int index);
    static int GetLiabilityLimitPair(int index, int which);  // MFt per claim (0) or per year (1)
    static CString GetLiabilityDeductibleText(int index);
    static double GetLiabilityDeductibleFactor(int index);
    static double GetTurnoverDegression(ULONGLONG turnover, int off);
    static double GetHeadcountFactor(int employees);
    // Limit rows offered, by the level of the limit approval granted and the liability kind.
    static int GetLiabilityLimitChoiceCount(int level, int kind);

    // Other offer-level covers.
    static double GetInterruptionRatioFactor(int index);
    double GetInterruptionRate(int fireClass) const;
    static ULONGLONG GetInterruptionLimit(ULONGLONG amount, int periodIndex);
    double GetTransitRate(int index) const;
    double GetCourierRobberyRate() const;
    // The first-loss limit of index, or the itemised glass sums of the sites in use (eFt).
    LONGLONG GetGlassLimit(int firstLoss, int index) const;
    static CString GetGlassLimitText(int index);
    // The first-loss glass limits the offer may choose from: the first 3, or all when granted.
    int GetGlassLimitChoiceCount() const;
    static double GetShortTermReduction(int index);
    static double GetSurchargeRate(int frequency);
    static int GetFixedTermMonths(int index);
    static CString GetTermText(int index);
    static CString GetValuationBasisText(int index);
    static CString GetSalutationText(int index);
    // The valuation basis the sites in use share (buildings, or machinery when machinery is set);
    // 3 when two sites differ.
    int GetCommonValuationBasis(int machinery) const;

    // Tariff-discount components, in the order the tariff discount adds them: 0 term, 1 start-up,
    // 2 quantity, 3 loyalty, 4 agent's, 5 priority trade, 6 business policy, 7 specialist, 8 risk,
    // 9 direct debit.
    static double GetDiscountComponent(ULONGLONG component, int index);
    static CString GetLoyaltyDiscountText(int index);
    static CString GetPriorityTradeDiscountText(int index);
    static CString GetRiskDiscountText(int index);
    static CString GetQuantityDiscountText(int index);
    int GetBusinessPolicyDiscount() const;
    static double GetProfessionalDiscountChoice(int index);
    static int GetPriorityTradeChoiceCount();
    static int GetRiskDiscountChoiceCount();
    static int GetQuantityDiscountChoiceCount();

    // ---- Sums over the sites in use that the site premiums are banded by, eFt (engine/TavrinSiteSums.cpp) ----
    ULONGLONG SumSitePropertySums() const;
    ULONGLONG SumSiteBurglarySums() const;
    ULONGLONG SumSiteComputerSums() const;

    // ---- Further sums over the sites in use, eFt (engine/TavrinSiteSums.cpp) ----
    // "Except" forms leave out site number site (1-based; 0 leaves out none) and add start.
    ULONGLONG GetTotalPropertySum() const;
    ULONGLONG SumSitePropertyExcept(ULONGLONG start, int site) const;
    ULONGLONG SumSiteBuildingSums() const;
    ULONGLONG SumSiteMachinerySums() const;
    ULONGLONG SumSiteStockSums() const;
    ULONGLONG SumSiteCashSums() const;
    ULONGLONG SumSiteAdditionalCostSums() const;
    ULONGLONG SumSiteBurglarySumsExcept(ULONGLONG start, int site, int ignoreStart) const;
    ULONGLONG SumSiteBurglaryFirstRisk() const;
    ULONGLONG SumSiteElectricalSums() const;
    ULONGLONG SumSiteComputerSumsExcept(ULONGLONG start, int site) const;
    ULONGLONG SumSiteEquipmentSums() const;
    ULONGLONG GetTotalSolarSum() const;
    int CountExtendedCoverSites() const;
    int GetMaxLiabilityClass() const;  // 0 without sites
    int GetMaxFireClass() const;
    // 0-based index of the first site with the highest fire class; -1 when no class is above 0.
    int FindSiteWithHighestFireClass() const;
    // One column of the sums-insured summary over the sites; 0 for a category it does not have.
    ULONGLONG SumByCategory(int category) const;

    // ---- Sums of the site premiums, Ft; they never wrap (engine/TavrinSitePremiums.cpp) ----
    // Asking for a solar premium may move the solar module's premium factor, hence not const.
    ULONGLONG SumSitePropertyPremiums() const;
    ULONGLONG SumSitePropertyPremiumsExcept(int site) const;
    ULONGLONG SumSiteExtendedCoverPremiums() const;
    ULONGLONG SumSiteBurglaryPremiums() const;
    ULONGLONG SumSiteBurglaryPremiumsExcept(int site) const;
    ULONGLONG SumSiteElectricalPremiums() const;
    // The data recovery of the sites whose computer premium is not 0.
    ULONGLONG SumSiteDataBackupPremiums() const;
    ULONGLONG SumSiteDataBackupPremiumsExcept(int site) const;
    // The winery module of the sites with a winery activity.
    ULONGLONG SumSiteWineryPremiums();
    ULONGLONG SumSiteWineryPremiumsExcept(int site);
    ULONGLONG SumSiteSolarPremiums();
    ULONGLONG SumSiteSolarPremiumsExcept(int site);
    // Both computer tariffs of all sites, each with the minimum of its band.
    ULONGLONG GetComputerPremium() const;
    // The same while site number site is edited, with that site's four values given.
    ULONGLONG CalcComputerPremiumExcept(ULONGLONG base, ULONGLONG extra, ULONGLONG computerSum, ULONGLONG laptopSum,
                                       int site) const;
    // Electrical equipment and computers, without the 3 000 Ft minimum.
    ULONGLONG GetEquipmentPremium() const;
    // 1 when only computers carry a premium, 2 when only electrical equipment does, else 0.
    static int CalcCoverState(ULONGLONG electrical, ULONGLONG computers);
    int GetComputerCoverState(int siteIndex) const;
    int GetOfferComputerCoverState() const;

    // ---- Liability and the other offer-level covers, Ft (engine/TavrinLiability.cpp, engine/TavrinOfferCovers.cpp) ----
    // kind 0 general, 1 employer's, 2 product and service, 3 pupils'; 0 for another kind.
    ULONGLONG GetLiabilityPremium(int kind) const;
    // The four kinds together, before the liability minimum.
    ULONGLONG GetLiabilityPremiumTotal() const;
    double GetGeneralLiabilityRate(int liabilityClass, int areaMode) const;
    double GetEmployerLiabilityRate(int liabilityClass) const;
    // Doubled while a site has activity 9303.
    double GetProductLiabilityRate(int liabilityClass, int areaMode) const;
    int GetPupilRate(int pupils, int liabilityClass) const;  // Ft per pupil
    ULONGLONG GetPupilLiabilityPremium(int pupils) const;
    ULONGLONG GetEffectiveProductPremium() const;
    BOOL HasProductLiabilityPremium() const;
    ULONGLONG GetInterruptionPremium() const;
    ULONGLONG GetCourierRobberyPremium() const;
    ULONGLONG CalcCourierRobberyPremium(ULONGLONG sum) const;
    ULONGLONG GetTransitPremium() const;
    // First-loss glass by its limit, or the itemised glass of the sites (but site number site).
    ULONGLONG GetGlassPremium(int firstLoss, int limitIndex) const;
    ULONGLONG GetGlassPremiumExcept(int firstLoss, int limitIndex, int site) const;
    ULONGLONG GetSolarInterruptionPremium() const;
    // What the offer page shows of the liability covers and of the other offer-level covers, for
    // the offer as it stands.
    LiabilityFigures GetLiabilityFigures() const;
    OfferCoverFigures GetOfferCoverFigures() const;

    // ---- Premium of the offer (engine/TavrinPremium.cpp) ----
    // Every call prices the offer afresh; nothing is kept between calls.

    // The twelve covers added, before the discount.
    ULONGLONG GetTotalAnnualPremium();
    // The same while site number site is being edited, with its current values given.
    ULONGLONG GetTotalAnnualPremiumExcept(int site, ULONGLONG property, ULONGLONG burglary, ULONGLONG electrical,
                                         ULONGLONG computerBase, ULONGLONG itemisedGlass, ULONGLONG computerSum,
                                         ULONGLONG dataBackup, ULONGLONG laptopExtra, ULONGLONG winery,
                                         ULONGLONG laptopSum, ULONGLONG solar);
    // The ten discount components added, whole percents; no upper bound.
    double GetTariffDiscountPercent() const;
    ULONGLONG GetDiscountAmount();
    ULONGLONG CalcDiscountAmount(ULONGLONG amount) const;
    ULONGLONG GetInstalmentSurcharge();
    ULONGLONG CalcSurchargeForAmount(ULONGLONG amount) const;
    static ULONGLONG CalcInstalmentSurcharge(int fixedTerm, int frequency, ULONGLONG amount);
    // The annual premium to pay: discount, surcharge and the minimum premiums.
    ULONGLONG GetDiscountedAnnualPremium();
    // Whether the offer holds nothing but equipment and pupils' liability (minimum 10 000 Ft).
    BOOL QualifiesForEquipmentMinimum();
    BOOL IsEquipmentOnlyOffer();
    // With a site of activity 9303: at least 30 000, or 40 000 above 10 000 eFt turnover; it raises
    // any premium, 0 included.
    ULONGLONG ApplyFuneralMinimum(ULONGLONG premium) const;
    ULONGLONG CalcFuneralMinimum(ULONGLONG premium, int turnover) const;
    ULONGLONG GetFixedTermPremium();
    ULONGLONG CalcFixedTermPremium(int fixedTerm, int reductionIndex, ULONGLONG amount, int applyMinimum);
    ULONGLONG GetInstalmentAmount();
    static ULONGLONG CalcInstalmentAmount(int fixedTerm, int frequency, ULONGLONG amount);
    // The discounted annual premium per eFt insured; 0 without sums.
    double GetAverageRate();
    // The largest site exposure plus the interruption limit (eFt).
    ULONGLONG GetLargestExposure() const;
    ULONGLONG GetPmlAtPercent(double percent) const;
    ULONGLONG GetPml() const;

    // ---- Activities of the sites in use (engine/TavrinActivities.cpp) ----
    // Codes compared as numbers; a site without an activity has none.
    BOOL HasActivity(int code) const;
    BOOL HasActivityCode(const char* code) const;

    // ---- Clause permission, product group, output file names and printed-page questions
    //      (engine/TavrinClausePermission.cpp, TavrinProductGroup.cpp, TavrinOfferTexts.cpp,
    //      TavrinPageQuestions.cpp) ----

    // Sets text to the report of the chosen SME clauses that may not be granted (leaves it as it
    // is when there are none) and returns their number.
    int BuildClausePermissionText(CString& text) const;

    // The product group row of the first site in use whose activity has one; -1 when none.
    int FindProductGroup() const;
    int HasProductGroup() const;
    int GetProductGroupPicture() const;       // JPEG resource; 0 without a group
    double GetProductGroupValue(int kind) const;  // picture scale for kind 0, 14, 11; else 0
    CString GetProductGroupTitle() const;     // empty without a group

    // The output file proposed for the offer file at path: a new offer's file is named after the
    // contracting party, in the offer's folder; another has its extension replaced by suffix.
    CString MakeOutputFileName(const CString& path, const CString& suffix) const;
    // "532", the offer number and its check digit, in g_FieldTextBuffer.
    const CString& FormatOfferNumber() const;
    // The printed offer number has nine digits whose last is the Luhn digit of the others.
    int IsOfferNumberValid() const;
    // YYYYMMDD of the fixed term's start or the known start of cover; empty when neither applies.
    CString FormatCoverStartDate() const;
    // Appends the head-office remark sentences chosen in RemarkFlags, one a line.
    void BuildHeadOfficeRemarks(CString& text) const;
    // The vandalism limit text of an older file's choice; empty outside the old list.
    static CString GetLegacyText(int index);
    // The limit text of the largest winery limit among the sites with winery premium.
    CString GetWineryClassText() const;

    // Which pages of the full offer are printed for a site (0-based index; 0 outside the slots).
    int GetBuildingListPageCount(int site) const;
    int HasEquipmentTablePage(int site) const;
    int HasComputerTablePage(int site) const;
    // kind 0 equipment table, 1 computer table, 2 base-data table.
    int SiteTableInUse(int site, int kind) const;
    int IsLoanBeneficiarySet() const;
    int IsDirectDebitPayment() const;
    int GetDataExchangeDeclaration() const;
    // The clause sheet of the full offer: asked for by the user, or an SME clause chosen (the
    // shopping-centre clause is first brought in line with the sites' activities).
    int HasClausePage();
    // Whether the offer is a KVX offer: "/kvx" on the command line and KvxMode set; 0 with skip.
    int IsKvxOffer(int skip) const;
    static int IsValidLimitIndex(int index);  // 0..14

    // =========================================================================================
    // Underwriting queries, site findings and approvals (engine/)
    // =========================================================================================

    // The approvals of this offer (g_OfferApprovals for the current offer).
    CEngedelyezes Approvals;

    // Sums in thousand forints, premiums in forints. A level is the UserMode whose authority is
    // tested (head office, specialist, senior specialist); a level a query does not know gives 0.
    // The activity finders write the activity code of the site that gave the finding through
    // activity (-1 when none) and give 0 when there is none.

    // ---- Thresholds by authority level (engine/TavrinAuthorityQueries.cpp) ----
    int IsGeneralLiabilityLimitOverAuthority(UserMode level, int* activity) const;
    int IsEmployerLiabilityLimitOverAuthority(UserMode level, int* activity) const;
    int IsProductLiabilityLimitOverAuthority(UserMode level, int* activity) const;
    int IsGlassLimitOverAuthority(UserMode level) const;
    int IsTurnoverOverAuthority(UserMode level) const;
    int IsTotalSumOverAuthority(UserMode level) const;
    int IsMovablesSumOverAuthority(UserMode level) const;
    int IsComputerSumOverAuthority(UserMode level) const;
    int IsComputerAgeOverAuthority(UserMode level) const;
    int IsUnlistedEquipmentOverAuthority(UserMode level) const;
    // Not const: the level-4 limit is measured against the premium, and pricing a module with an
    // automatic minimum moves its factor.
    int IsVandalismLimitOverAuthority(UserMode level);
    int IsFireClass7Activity(UserMode level) const;
    int IsActivity6512WithPropertyCover(UserMode level) const;

    // ---- Fixed limits, discounts and minimums (engine/TavrinLimitQueries.cpp) ----
    int IsCourierRobberySumOverLimit() const;
    int IsTransitSumOverLimit() const;
    int IsInterruptionLimitOverLimit() const;
    int IsElectricalSumOverLimit() const;
    int IsLargeRisk() const;
    int TariffDiscountExceedsCap() const;
    int DiscountInputsExceedCap() const;
    // These price the offer, hence not const.
    int IsQuantityDiscountNotAllowed();
    int GetDisallowedQuantityDiscount();
    ULONGLONG GetInstalmentBelowMinimum();
    int IsComputerMinimumPremiumApplied() const;

    // ---- Activity findings (engine/TavrinActivityQueries.cpp) ----
    int FindSpecialistApprovalActivity(int* activity) const;
    int FindBurglaryApprovalActivity(UserMode level, int* activity) const;
    int FindLiabilityClassActivity(int* activity) const;
    int FindGeneralLiabilityApprovalActivity(int* activity) const;
    int FindGeneralLiabilityListedActivity(int* activity) const;
    int FindEmployerLiabilityListedActivity(int* activity) const;
    int FindProductLiabilityListedActivity(int* activity) const;
    int FindEmployerLiability6512(int* activity) const;
    int FindProductLiability6512(int* activity) const;
    int FindEmployerLiabilityClassActivity(int* activity) const;
    int FindProductLiabilityApprovalActivity(int* activity) const;
    int AllActivitiesAre0000() const;
    int IsProductLiabilityBlockedFor0000(int* activity) const;
    int HasLarge0000Site() const;
    int ProductLiabilityNeedsHeadOffice(int* activity) const;
    int FindApprovalActivityAnyCover(int* activity) const;
    int IsPriorityTrade(int code, const COleDateTime& date) const;
    int AllSitesArePriorityTrades() const;
    int AnySiteIsPriorityTrade(int fixedTerm, int startKnown, const COleDateTime& coverStart,
                               const COleDateTime& insuranceStart) const;
    int AnySiteIsPriorityTradeAtStart() const;
    int HasActivity5200() const;
    int HasActivity5231Or5232() const;
    int HasWinery1593Or1594() const;

    // ---- Ages, counted from the current year (engine/TavrinAgeQueries.cpp) ----
    int AllElectricalEquipmentWithinAge() const;
    // Mode 1: some computer is older than 5 years; mode 2: some computer is 4 or 5 years old.
    int HasComputerOfAge(int mode) const;

    // ---- Site findings: a site number is 1-based (0 none), a site index 0-based (-1 none)
    //      (engine/TavrinSiteFindings.cpp) ----
    int FindSiteWithoutBuildingArea() const;
    int FindSiteWithoutOccupancyAnswer() const;
    int FindSiteNotPermanentlyOccupied() const;
    int FindSiteWithoutActivityName() const;
    int FindSiteWithoutStreet() const;
    int FindSiteWithComputerSumTooLow() const;
    int FindSiteWithoutPropertyCover() const;
    int FindSiteBasicDeductibleAboveSum() const;
    int FindSiteBurglaryDeductibleAboveSum() const;
    int FindSiteWineryAboveStock() const;
    int FindSiteWineryBelowMinimum() const;
    int FindSiteWineryWithoutBasic() const;
    int FindSiteWineryLimitNeedsApproval() const;
    int FindSiteWineryLimitAboveStockShare() const;
    int FindSiteSolarSumTooLow() const;
    int FindSiteSolarPremiumTooLow() const;
    int CountPossiblyUnderinsured() const;
    int HasIncompleteSite() const;
    int IsSiteComplete(int site) const;
    int CountCompleteSites() const;
    // Appends "n." for every site (or building of a site) in a flood zone with extended cover and
    // without the flood-exclusion clause, separated by ","; 1 when the text is not empty then.
    int ListFloodZoneSites(CString& sites) const;

    // ---- Premium presence (engine/TavrinPremiumPresence.cpp) ----
    int HasEmployerLiabilityWithoutGeneral() const;
    int IsLiabilityLimitAboveGeneral() const;
    int IsCashOnlyOffer() const;
    int OtherSitesHaveNoPremium(int skip) const;
    int AllSitesHaveNoPremium() const;
    int IsBasicCoverOnly() const;
    int HasGeneralLiabilityPremium() const;
    int HasDataBackupPremium() const;
    int HasWineryPremium() const;
    int HasWineryModule() const;
    int HasSolarPremium() const;
    int HasUnlistedEquipment() const;
    int HasComputerRowOption() const;
    int WineryLimitNeedsApproval() const;
    int HasWineryApprovalTick() const;
    int HasLiabilityLimitApproval() const;

    // ---- Printing approval and the old approval bit sets (engine/TavrinApprovals.cpp) ----
    int GetPrintApproval() const;
    int IsPrintApproved(const void* dialog) const;
    // Sorts the approvals and builds their printed list; 1 when there is any.
    int HasPrintableApprovals();
    int HasApprovalRelevantFlags() const;
    int CountSpecialistFlagBits() const;
    int CountActivityFlagBits() const;
    int CountOtherFlagBits() const;
    // For a file without an approvals block: the approvals granted by its old bit sets, appended
    // to the emptied list. Some bits are decided by the offer and cleared when they name the
    // lower level's rule.
    void BuildApprovalsFromFlagBits();

    // =========================================================================================
    // Field texts of the printed pages (output/)
    // =========================================================================================

    // Each form template's numbered fields, as the renderer asks for them; an empty text leaves the
    // field empty, as does a field the page does not have. Nothing in the offer changes.

    // Offer page 1: parties, intermediary, term, payment, previous insurance, claims, loan
    // (output/TavrinOfferPage1.cpp). The site is not used.
    CString GetOfferPage1FieldText(int site, int field) const;
    // The declarations of the contracting party (output/TavrinDeclaration.cpp).
    CString GetDeclarationFieldText(int field) const;
    // The missing-data list: the stored report set into 41 rows a page, a long line over several rows
    // (output/TavrinMissingDataList.cpp).
    CString GetMissingDataFieldText(int pageIndex, int field) const;
    // The cover letter of the cover sheet (output/TavrinCoverLetter.cpp).
    CString GetCoverLetterFieldText(int field) const;
    // The winery clause's heading: variant 2 in the cover sheet, 1 in the full offer.
    CString GetWineryClauseFieldText(int field, int variant) const;

    // The direct-debit mandate (output/TavrinDirectDebit.cpp): copy 1 to 3 inside the full offer,
    // -1 printed alone. Most fields are boxes of one character of a value each.
    CString GetDirectDebitFieldText(int field, int copy) const;
    // The payer's data by code (0 name, 4 bank, 6-8 account groups, 10/11 payment start and end,
    // 12 upper limit, 13 date and 14 place of signing), from the party or the mandate as the payer
    // choice says.
    CString GetMandateFieldValue(int code) const;
    // The contracting party's data whatever the payer: 0 name, 1 postal code, 2 town, 3 street,
    // 9 the offer number when it has exactly nine characters.
    CString GetMandatePayerText(int code) const;
    // The head-office approval request (output/TavrinApprovalRequest.cpp). The printed approval
    // list runs over as many pages as it needs, 24 lines a page; page is 1-based (below 1: the
    // first). The list fields set styleWord to their line's style ("bold" for a heading); the
    // other fields leave it.
    CString GetApprovalRequestFieldText(int field, CString& styleWord, int page) const;
    int GetApprovalRequestPageCount() const;
    // The heading of the clause sheet (sheet 1) and its continuations (2, ...); document kind 2 for
    // the cover sheet's pages, 1 for the full offer's (output/TavrinClauseSheet.cpp).
    CString GetClauseSheetFieldText(int field, int documentKind, int sheet, int site) const;
    // The offer number of the declaration pages.
    CString GetOfferNumberFieldText(int field) const;
    // Offer page 2: the covers of the whole offer (output/TavrinOfferPage2.cpp). The site is not used.
    CString GetOfferPage2FieldText(int site, int field) const;
    // Offer page 3: the discounts, the premium summary and the contract's premium
    // (output/TavrinOfferPage3.cpp). The site is not used.
    CString GetOfferPage3FieldText(int site, int field);
    // Refills the printed discount table g_DiscountTableCells from the current offer g_Offer: each
    // discount granted takes the next row (name, "igen", percent), the rows after them stay empty.
    // The builders of the full offer and the cover sheet call it before drawing.
    static void BuildDiscountTable();
    // A cell of the discount table (row 0..9, column 0..2); empty outside it.
    static CString GetDiscountTableCell(int row, int column);

    // The premium calculation: every cover with its sum, deductible and premium, the discounts and
    // the premium to pay (output/TavrinPremiumCalc.cpp). Prices the offer, hence not const.
    CString GetPremiumCalcFieldText(int field);
    // The sums-insured summary of all sites per asset group (output/TavrinSumsSummary.cpp).
    CString GetSumsSummaryFieldText(int field) const;
    // One page (0-based, of pageCount) of a site's building list; the total row's captions set the
    // alignment (an HPDF_TALIGN_* value), weight and italic flag, which arrive holding the
    // element's own (output/TavrinSiteList.cpp).
    CString GetSiteListFieldText(int pageCount, int page, int field, int site, int& alignment, int& weight,
                                 int& italic) const;
    // The electrical-equipment list (the collected print rows) and the computer list (the table's
    // rows in order) of a site, kListRowsPerPage rows a page, a row's name in field kListNameField
    // plus the row's place on its page; page is 0-based (output/TavrinEquipmentLists.cpp).
    static constexpr int kListRowsPerPage = 46;
    static constexpr int kListNameField = 60;
    CString GetEquipmentListFieldText(int site, int field, int page = 0) const;
    CString GetComputerListFieldText(int site, int field, int page = 0) const;
    // The pages of the site's equipment or computer list in the full offer; 0 when the site prints
    // none.
    int GetEquipmentListPageCount(int site) const;
    int GetComputerListPageCount(int site) const;
    // The site sheet's first page: address, activity, sums, fire and burglary cover of the site
    // (0-based) (output/TavrinSiteSheet1.cpp).
    CString GetSiteSheet1FieldText(int site, int field) const;
    // The site sheet's second page: equipment, computers, data recovery, glass, winery and the site's
    // summary (output/TavrinSiteSheet2.cpp). Not const: the winery and solar premiums may move
    // their premium factors when asked.
    CString GetSiteSheet2FieldText(int site, int field);
    // The solar site page that holds the summary too: the solar plant's fields, the rest as on the
    // second page (output/TavrinSolarPages.cpp).
    CString GetSolarSiteFieldText(int site, int field);
    // The solar site page and the summary page that follows it: fields below 200 as on the second
    // page, the others as on the solar site page.
    CString GetSolarSheetFieldText(int site, int field);
};

// The current offer, which every page, dialog, calculation and document reads and writes, and the
// snapshot taken after every load and save.
extern CTavrin g_Offer;
extern CTavrin g_SavedOffer;

// Members of the current offer under the names the rest of the program uses.
extern int& g_ApprovalFlagsA;
extern int& g_ApprovalFlagsB;
// Who saved the offer file (bit 0 an agent or a senior specialist, bit 1 head office, bit 2 a
// specialist), and the approval flags as head office saved them.
extern int& g_SaverFlags;
extern int& g_HeadOfficeSavedFlagsA;
extern int& g_HeadOfficeSavedFlagsB;
extern int& g_KvxMode;
extern CEngedelyezes& g_OfferApprovals;
