// Field texts of offer page 3: the discounts granted, the premium summary of every site and cover,
// the annual premium with its discount and instalment surcharge, the instalment and the payment
// of the first premium. The premiums are the engine's figures of the offer page's summary
// (GetOfferPagePremiums), so that the printed rows add up to the printed total.
#include <array>

#include "document/CTavrin.h"
#include "document/DateHelpers.h"
#include "document/FixedTerm.h"
#include "document/MoneyText.h"
#include "document/ProgramGlobals.h"
#include "document/Rounding.h"
#include "document/TableAt.h"
#include "engine/OfferPagePremiums.h"
#include "engine/TariffTables.h"
#include "output/FieldTextFormats.h"
#include "output/TemplateFieldProviders.h"

namespace {

// The page prints 8 discount rows: names in fields 181–188 and percents in 191–198. They read
// columns 0 and 2 of the discount table, so column 1, which holds "igen", is never printed.
constexpr int kPrintedDiscountRows = 8;
constexpr int kFirstDiscountNameField = 181;
constexpr int kFirstDiscountPercentField = 191;
constexpr int kDiscountNameColumn = 0;
constexpr int kDiscountPercentColumn = 2;

// The pupils' fixed limit in millions. LiabilityLimitText uses it when only the pupil cover has a
// premium.
constexpr int kPupilLimitMillions = 2;

// ---- Discounts ----

CString DiscountTotalText(const CTavrin& offer) {
    // The percent is truncated before the test. So 0.75 prints nothing, 12.5 prints "12.50 ", and
    // -3 prints "0 ".
    const double percent = offer.GetTariffDiscountPercent();
    if (static_cast<int>(percent) == 0) return {};
    return percent > 0 ? DecimalText(percent, 2) + " " : CString("0 ");
}

// The percent is added to the label only when it is above 0.
CString DiscountTotalLabel(const CTavrin& offer) {
    const double percent = offer.GetTariffDiscountPercent();
    if (percent <= 0) return "Engedmények összesen";
    CString text;
    text.Format("Engedmények összesen (%0.2f%%)", percent);
    return text;
}

// Maps a field to a row of the table. For example, 183 reads row 2's name and 195 row 4's percent.
// The cells hold whatever BuildDiscountTable last put there.
CString DiscountRowText(int field) {
    if (field >= kFirstDiscountNameField && field < kFirstDiscountNameField + kPrintedDiscountRows)
        return CTavrin::GetDiscountTableCell(field - kFirstDiscountNameField, kDiscountNameColumn);
    if (field >= kFirstDiscountPercentField && field < kFirstDiscountPercentField + kPrintedDiscountRows)
        return CTavrin::GetDiscountTableCell(field - kFirstDiscountPercentField, kDiscountPercentColumn);
    return {};
}

// ---- Premium summary ----

CString PropertyText(CTavrin& offer, int field) {
    // The label (173) prints whether or not there is a premium. Field 124 prints the total
    // property sum. Field 125 prints the property premium with its minimum, taken from the page's
    // premiums.
    if (field == 173) return offer.IsBasicCoverOnly() ? "Alapfedezet" : "Alap- és Kibővített fedezet";
    if (offer.SumSitePropertyPremiums() == 0) return {};
    if (field == 124) return AmountText(offer.GetTotalPropertySum());
    return AmountText(PagePremiums(offer).PropertyWithMinimum);  // 125
}

// Field 126 prints the first-risk sum and 127 the premium. Both are blank when the sites' burglary
// premiums add up to 0.
CString BurglaryText(const CTavrin& offer, int field) {
    if (offer.SumSiteBurglaryPremiums() == 0) return {};
    return field == 126 ? AmountText(offer.SumSiteBurglaryFirstRisk()) : AmountText(offer.SumSiteBurglaryPremiums());
}

// Electrical equipment and computers, with the data recovery of the sites that insure computers.
CString EquipmentText(CTavrin& offer, int field) {
    // The label prints always. The computer cover state picks one of the three labels through
    // TableAt.
    if (field == 179) {
        static constexpr std::array<const char*, 3> kLabels = {"Elektromos berendezések és számítógépek biztosítása",
                                                               "Számítógépek biztosítása",
                                                               "Elektromos berendezések biztosítása"};
        // Data recovery of any site, as the premium beside it counts it.
        return CString(TableAt(kLabels, offer.GetOfferComputerCoverState())) +
               TextIf(offer.SumSiteDataBackupPremiums() != 0, "+Adatmentes");
    }
    // Field 128 adds the sites' electrical and computer sums. Field 129 prints the summary's
    // equipment row.
    if (offer.GetEquipmentPremium() == 0) return {};
    if (field == 128) return AmountText(offer.SumSiteElectricalSums() + offer.SumSiteComputerSums());
    return AmountText(PageSummaryFigures(offer).EquipmentRow);  // 129
}

CString GlassText(const CTavrin& offer, int field) {
    const CAjanlat& h = offer.Header;
    // The glass kind prints even without a premium: any nonzero kind reads "első kockázatra", and
    // 0 reads "tételes".
    if (field == 151) return h.GlassCoverKind ? "első kockázatra" : "tételes";
    const ULONGLONG premium = offer.GetGlassPremium(h.GlassCoverKind, h.GlassLimitChoice);
    if (premium == 0) return {};
    if (field == 130) return AmountText(static_cast<ULONGLONG>(offer.GetGlassLimit(h.GlassCoverKind, h.GlassLimitChoice)));
    return AmountText(premium);  // 131
}

// Winery fields need both a nonzero premium and the winery module. Field 156 prints the class text
// and 157 the premium.
CString WineryText(CTavrin& offer, int field) {
    const ULONGLONG premium = offer.SumSiteWineryPremiums();
    if (premium == 0 || !offer.HasWineryModule()) return {};
    return field == 156 ? offer.GetWineryClassText() : AmountText(premium);
}

// Fields 210 and 211 depend only on the sites' solar premiums. Fields 212 (period amount) and 213
// (premium) also need a nonzero solar interruption premium.
CString SolarText(CTavrin& offer, int field) {
    const ULONGLONG premium = offer.SumSiteSolarPremiums();
    if (premium == 0) return {};
    switch (field) {
    case 210: return AmountText(offer.GetTotalSolarSum());
    case 211: return AmountText(premium);
    default: break;
    }
    const CNaperomuUzemszunet& interruption = offer.Header.SolarInterruption;
    if (interruption.GetPremium() == 0) return {};
    return field == 212 ? AmountText(interruption.GetPeriodAmount()) : AmountText(interruption.GetPremium());
}

// Field 132 prints the sum and 133 the premium.
CString CourierRobberyText(const CTavrin& offer, int field) {
    const ULONGLONG premium = offer.GetCourierRobberyPremium();
    if (premium == 0) return {};
    return field == 132 ? AmountText(offer.Header.CourierRobberySum) : AmountText(premium);
}

CString InterruptionText(const CTavrin& offer, int field) {
    const CAjanlat& h = offer.Header;
    const ULONGLONG premium = offer.GetInterruptionPremium();
    // The label prints always. The month count is added only when there is a premium.
    if (field == 177) {
        if (premium == 0) return "Üzemszünet biztosítás";
        CString text;
        text.Format("Üzemszünet biztosítás (%d hónap)", h.GetInterruptionPeriodMonths());
        return text;
    }
    if (premium == 0) return {};
    if (field == 134)
        return AmountText(CTavrin::GetInterruptionLimit(static_cast<ULONGLONG>(h.InterruptionBasis), h.InterruptionPeriodChoice));
    return AmountText(premium);  // 135
}

CString TransitText(const CTavrin& offer, int field) {
    const CAjanlat& h = offer.Header;
    const ULONGLONG premium = offer.GetTransitPremium();
    // The label names the chosen extras only when transit has a premium. For example, loading
    // alone gives "(alapfedezet és be- illetve kirakodás)".
    if (field == 178) {
        CString text = "Szállítmánybiztosítás";
        if (premium == 0) return text;
        if (h.TransitLoading && h.TransitTheft) return text + " (alap- és kibővített fedezet)";
        if (h.TransitLoading) return text + " (alapfedezet és be- illetve kirakodás)";
        if (h.TransitTheft) return text + " (alapfedezet és rablás, lopás)";
        return text + " (alapfedezet)";
    }
    if (premium == 0) return {};
    // Each value is widened to ULONGLONG before adding, so the sum of the three int values is not
    // done in int.
    if (field == 136)
        return AmountText(static_cast<ULONGLONG>(h.TransitValue1) + static_cast<ULONGLONG>(h.TransitValue2) +
                      static_cast<ULONGLONG>(h.TransitValue3));
    return AmountText(premium);  // 137
}

// The values are the kind arguments passed to GetLiabilityPremium.
enum LiabilityKind { General = 0, Employer = 1, Product = 2 };

// "Felelősségbiztosítás (általános, munkáltatói)": the kinds that have a premium.
CString LiabilityLabel(const CTavrin& offer) {
    // The kinds with a premium are joined in a fixed order. For example, general and product
    // premiums give "Felelősségbiztosítás (általános, termék/szolg.)". A product kind listed first
    // gets the long form "termék/szolgáltatói".
    CString kinds;
    if (offer.GetLiabilityPremium(General) != 0) kinds += "általános";
    if (offer.GetLiabilityPremium(Employer) != 0) kinds += kinds.IsEmpty() ? "munkáltatói" : ", munkáltatói";
    if (offer.GetLiabilityPremium(Product) != 0) kinds += kinds.IsEmpty() ? "termék/szolgáltatói" : ", termék/szolg.";
    if (offer.GetPupilLiabilityPremium(offer.Header.PupilCount) != 0) kinds += kinds.IsEmpty() ? "tanulói" : ", tanulói";
    return kinds.IsEmpty() ? CString("Felelősségbiztosítás") : "Felelősségbiztosítás (" + kinds + ")";
}

// The limits of the first kind with a premium: general, employer's, product; the pupils' fixed
// limit when only that cover has one.
CString LiabilityLimitText(const CTavrin& offer, int which) {
    // The argument which picks the limit pair's part: 0 for per claim and 1 for per year. If the
    // first kind with a premium has an invalid limit index, the field is empty and no later kind
    // is tried.
    const CAjanlat& h = offer.Header;
    const std::array<std::pair<LiabilityKind, int>, 3> kinds = {
        {{General, h.GeneralLiabilityLimitChoice}, {Employer, h.EmployerLiabilityLimitChoice}, {Product, h.ProductLiabilityLimitChoice}}};
    for (const auto& [kind, limitIndex] : kinds) {
        if (offer.GetLiabilityPremium(kind) == 0) continue;
        if (!CTavrin::IsValidLimitIndex(limitIndex)) return {};
        return IntToString(CTavrin::GetLiabilityLimitPair(limitIndex, which));
    }
    return TextIf(offer.GetPupilLiabilityPremium(h.PupilCount) != 0, IntToString(kPupilLimitMillions));
}

CString LiabilityText(const CTavrin& offer, int field) {
    // The label prints always. The limits (146, 147) and the premium (139) need a nonzero
    // liability total.
    if (field == 180) return LiabilityLabel(offer);
    const ULONGLONG total = offer.GetLiabilityPremiumTotal();
    if (total == 0) return {};
    if (field == 146) return LiabilityLimitText(offer, 0);
    if (field == 147) return LiabilityLimitText(offer, 1);
    // The same minimum rule as page 2's field 109, so both pages print the same liability premium.
    const ULONGLONG premium = CTavrin::ApplyLiabilityMinimum(total, offer.Header.GeneralLiabilityLimitChoice);
    return TextIf(premium != 0, AmountText(premium));  // 139
}

// ---- Totals ----

// "Tartam: 6 hónap, tartam engedménye: 40%"; nothing when a date of the term is not valid.
CString TermText(const CTavrin& offer) {
    // An open term prints the annual-total label. For a fixed term the reduction is truncated to a
    // whole percent: 0.4 prints 40 and 0.355 prints 35.
    const CAjanlat& h = offer.Header;
    if (!IsFixedTerm(h.TermKind)) return "Szerződés éves díja összesen";
    if (h.FixedTermStart.GetStatus() != COleDateTime::valid || h.FixedTermEnd.GetStatus() != COleDateTime::valid) return {};
    CString text;
    text.Format("Tartam: %d hónap, tartam engedménye: %d%%", MonthsBetweenDates(h.FixedTermStart, h.FixedTermEnd),
                static_cast<int>(CTavrin::GetShortTermReduction(h.ShortTermChoice) * 100));
    return text;
}

// This takes every field the page's switch does not route elsewhere. Any number not listed returns
// empty.
CString TotalsText(CTavrin& offer, int field) {
    const CAjanlat& h = offer.Header;
    const bool fixedTerm = IsFixedTerm(h.TermKind);
    switch (field) {
    case 140: return AmountText(offer.GetTotalAnnualPremium());
    case 141: return AmountText(offer.GetDiscountAmount());
    case 142: return AmountText(PageSummaryFigures(offer).Discounted);
    // The instalment surcharge is printed as a rounded percent, so 0.05 prints 5. A fixed term
    // always prints 0.
    case 149: return fixedTerm ? CString("0") : IntToString(RoundToInt(CTavrin::GetSurchargeRate(h.PaymentFrequency) * 100));
    case 150: return fixedTerm ? CString("egyszeri") : CString(TableAt(g_PaymentFrequencyTextTable, h.PaymentFrequency));
    case 143: return AmountText(offer.GetInstalmentSurcharge());
    case 158: return TermText(offer);
    // The figures the offer page shows: the contract premium or the term's reduction, then the
    // instalment or the single premium.
    case 144: return AmountText(PageSummaryFigures(offer).AnnualLine(fixedTerm));
    case 153: return fixedTerm ? "Határozott idejű szerződés egyszeri díja" : "Gyakoriság szerinti díjrészlet";
    case 145: return AmountText(PageSummaryFigures(offer).PaymentLine(fixedTerm));
    // These boxes are ticked for payment rule 1 or 2. Any other rule leaves both empty.
    case 200: return TextIf(h.PaymentRule == 1, "X");
    case 201: return TextIf(h.PaymentRule == 2, "X");
    default: return {};
    }
}

bool InRange(int field, int first, int last) { return field >= first && field <= last; }

// ---- The printed discount table ----

struct DiscountRow {
    const char* name;
    int CAjanlat::*choice;  // null for the business-policy discount, an offer member
    ULONGLONG component;     // of CTavrin::GetDiscountComponent
};

// In the order the table lists them.
constexpr std::array<DiscountRow, 10> kDiscountRows = {{
    {"Tartamengedmény (felmondási jog kizárása 3 évre)", &CAjanlat::TermDiscount, 0},
    {"Egzisztencia-alapítási engedmény", &CAjanlat::StartUpDiscount, 1},
    {"Hűség engedmény az %s kötvényszám alapján", &CAjanlat::LoyaltyDiscountChoice, 3},
    {"Mennyiségi engedmény", &CAjanlat::QuantityDiscountChoice, 2},
    {"Képviselői engedmény", &CAjanlat::AgentDiscountChoice, 4},
    {"Kiemelt szakmák engedménye", &CAjanlat::PriorityTradeDiscountChoice, 5},
    {"Üzletpolitikai engedmény", nullptr, 6},
    {"Szakreferensi engedmény", &CAjanlat::SpecialistDiscountChoice, 7},
    {"Kockázati engedmény", &CAjanlat::RiskDiscountChoice, 8},
    {"Inkasszó engedmény", &CAjanlat::DirectDebitDiscountChoice, 9},
}};

// The cells are stored row by row. Row 2, column 1 is index 2 × kDiscountTableColumns + 1.
CString& DiscountCell(int row, int column) {
    return g_DiscountTableCells.at(static_cast<std::size_t>(row * kDiscountTableColumns + column));
}

}  // namespace

// Every cell is cleared first. Then the rows are filled from the top with only the discounts whose
// choice is nonzero, so the printed rows have no gaps. The values are read from g_Offer, not from
// this object. Only the loyalty name contains %s, so only that row gets the loyalty policy number.
void CTavrin::BuildDiscountTable() {
    for (CString& cell : g_DiscountTableCells) cell.Empty();
    int next = 0;
    for (const DiscountRow& row : kDiscountRows) {
        // The business-policy row has no header member; its choice comes from
        // GetBusinessPolicyDiscount.
        const int choice = row.choice ? g_Offer.Header.*row.choice : g_Offer.GetBusinessPolicyDiscount();
        if (choice == 0) continue;
        CString name = row.name;
        name.Replace("%s", g_Offer.LoyaltyPolicyNumber);
        DiscountCell(next, 0) = name;
        DiscountCell(next, 1) = "igen";
        // The percent is the engine's component for this row and the chosen step, printed with two
        // decimals.
        DiscountCell(next, 2) = DecimalText(GetDiscountComponent(row.component, choice), 2);
        ++next;
    }
}

// A row or column outside the table returns empty instead of reading a cell.
CString CTavrin::GetDiscountTableCell(int row, int column) {
    if (row < 0 || row >= kDiscountTableRows || column < 0 || column >= kDiscountTableColumns) return {};
    return DiscountCell(row, column);
}

// The discount fields are routed first, then the switch, with TotalsText as the default. The
// method is not const because several helpers take a non-const CTavrin. The site argument is not
// used.
CString CTavrin::GetOfferPage3FieldText(int /*site*/, int field) {
    if (InRange(field, 181, 188) || InRange(field, 191, 198)) return DiscountRowText(field);
    switch (field) {
    case 122: return DiscountTotalText(*this);
    case 148: return DiscountTotalLabel(*this);
    case 123: return IntToString(SitesInUse());
    case 173: case 124: case 125: return PropertyText(*this, field);
    case 126: case 127: return BurglaryText(*this, field);
    case 179: case 128: case 129: return EquipmentText(*this, field);
    case 151: case 130: case 131: return GlassText(*this, field);
    case 156: case 157: return WineryText(*this, field);
    case 210: case 211: case 212: case 213: return SolarText(*this, field);
    case 132: case 133: return CourierRobberyText(*this, field);
    case 177: case 134: case 135: return InterruptionText(*this, field);
    case 178: case 136: case 137: return TransitText(*this, field);
    case 180: case 146: case 147: case 139: return LiabilityText(*this, field);
    default: return TotalsText(*this, field);
    }
}
