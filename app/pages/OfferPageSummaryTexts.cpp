/*
 * Builds the id, text and colour of every label in the offer page's premium summary from a priced
 * OfferPagePremiums and the page's choices, with no window involved. BuildSummaryValues gives the
 * amount labels, whose Red flag carries the engine's raised flag for the property, equipment,
 * liability and contract rows and is false for every other row; it also gives the discount caption
 * and, for a fixed term only, the term-reduction caption. BuildSummaryCaptions gives the row
 * captions, which change with which covers carry a premium and which options the page chose.
 * Masking is decided once from the solar premium and hides the solar premium and every total
 * except the discount amount. BuildMainWindowPremium hands the contract premium, its raised flag
 * and the same masking to PremiumLabelFor.
 */
#include "app/pages/OfferPageSummaryTexts.h"

#include <utility>

#include "app/pages/OfferPageIds.h"
#include "document/CAjanlat.h"
#include "document/CAppData.h"
#include "document/CNaperomuUzemszunet.h"
#include "document/CTavrin.h"
#include "document/FixedTerm.h"
#include "document/MoneyText.h"
#include "engine/SiteSums.h"

using namespace offer_page;

namespace {

// Only head office sees the amounts that hold a solar-plant premium.
CString MaskedOr(bool masked, const CString& text) { return masked ? g_AppData.GetMaskedText() : text; }

// Every amount label except the glass limit goes through this one formatter, so the rows read
// alike.
CString Amount(ULONGLONG amount) { return FormatAmountCached(amount); }

// The limit pair of the liability row: the first of general, employer's and product cover that
// has a premium chooses it; pupils' cover alone shows 2 and 2 (million forints).
std::pair<int, int> LiabilityLimits(const OfferPagePremiums& p, const OfferSummaryChoices& c) {
    // With no liability premium both limits show 0, whatever limit indices the page holds.
    if (p.Liability == 0) return {0, 0};
    int index = -1;
    // The order decides which choice wins: with general and product cover both priced, the general
    // limit index is shown and the product one is ignored.
    if (p.General != 0) index = c.GeneralLimit;
    else if (p.Employer != 0) index = c.EmployerLimit;
    else if (p.Product != 0) index = c.ProductLimit;
    // An index of -1 survives only when the liability premium comes from none of the three covers
    // above, as with pupils' cover alone.
    if (index < 0) return {2, 2};
    // Column 0 of the limit table gives the per-claim figure and column 1 the per-year figure,
    // matching the perClaim and perYear order BuildSummaryValues unpacks.
    return {CTavrin::GetLiabilityLimitPair(index, 0), CTavrin::GetLiabilityLimitPair(index, 1)};
}

CString DiscountCaption(double percent) {
    // Zero and negative percentages both show a plain "0 %" rather than a formatted number.
    if (percent <= 0) return "Engedmények összesen: 0 %";
    CString text;
    // The doubled percent sign prints one literal percent; 12.5 shows as "12.50 %".
    text.Format("Engedmények összesen: %.2f %%", percent);
    return text;
}

CString EquipmentCaption(const OfferPagePremiums& p) {
    static const char* const kByState[] = {"Elektromos berendezések és számítógépek biztosítása",
                                           "Számítógépek biztosítása", "Elektromos berendezések biztosítása"};
    // Only states 1 and 2 pick their own caption; 0 and any state outside 1..2 fall back to entry
    // 0, so the index never leaves the three-entry table.
    CString text = kByState[p.ComputerCoverState >= 1 && p.ComputerCoverState <= 2 ? p.ComputerCoverState : 0];
    if (p.DataBackup != 0) text += "+Adatmentés";
    return text;
}

CString GlassCaption(const OfferPagePremiums& p, const OfferSummaryChoices& c) {
    // An unpriced glass row shows the bare caption; otherwise scope 0 picks the first variant and
    // any other scope value the second.
    if (p.Glass == 0) return "Üvegbiztosítás";
    return c.GlassScope == 0 ? "Üvegbiztosítás (tételes)" : "Üvegbiztosítás (első kockázatra)";
}

CString InterruptionCaption(const OfferPagePremiums& p, const OfferSummaryChoices& c) {
    if (p.Interruption == 0) return "Üzemszünet biztosítás";
    CString text;
    // The page holds the period as an index, which InterruptionPeriodMonthsAt turns into the month
    // count shown.
    text.Format("Üzemszünet biztosítás (%d hónap)", CAjanlat::InterruptionPeriodMonthsAt(c.InterruptionPeriod));
    return text;
}

CString SolarInterruptionCaption(const OfferPagePremiums& p, const OfferSummaryChoices& c) {
    if (p.SolarInterruption == 0) return "Üzemszünet biztosítás naperőművek esetén";
    CString text;
    // The CString is cast explicitly because Format takes its arguments through varargs, where
    // only the raw pointer is meaningful.
    text.Format("Üzemszünet biztosítás naperőművek esetén (%s)",
                static_cast<const char*>(CNaperomuUzemszunet::GetPeriodText(c.SolarPeriod)));
    return text;
}

CString TransitCaption(const OfferPagePremiums& p, const OfferSummaryChoices& c) {
    CString text = "Szállítmánybiztosítás";
    if (p.Transit == 0) return text;
    // Both options together choose the combined suffix; checking that case first lets loading
    // alone and theft alone each get their own suffix, and neither gives base cover only.
    if (c.TransitLoading && c.TransitTheft) text += " (alap- és kibővített fedezet)";
    else if (c.TransitLoading) text += " (alapfedezet és be- illetve kirakodás)";
    else if (c.TransitTheft) text += " (alapfedezet és rablás, lopás)";
    else text += " (alapfedezet)";
    return text;
}

CString LiabilityCaption(const OfferPagePremiums& p) {
    if (p.Liability == 0) return "Felelősségbiztosítás";
    CString covers;
    // The first priced cover gets its bare name and each later one a ", " prefix, so employer's
    // and pupils' cover alone give "(munkáltatói, tanulói)"; product cover uses a shorter name
    // when it is not first.
    const auto add = [&covers](ULONGLONG premium, const char* first, const char* later) {
        if (premium != 0) covers += covers.IsEmpty() ? first : later;
    };
    add(p.General, "általános", ", általános");
    add(p.Employer, "munkáltatói", ", munkáltatói");
    add(p.Product, "termék/szolgáltatói", ", termék/szolg.");
    add(p.Pupils, "tanulói", ", tanulói");
    return "Felelősségbiztosítás (" + covers + ")";
}

}  // namespace

// Masking depends on the solar premium alone; every masked row in the summary and the main
// window's label follows this one answer.
bool IsSummaryMasked(const OfferPagePremiums& premiums) { return IsSolarPremiumMasked(premiums.Solar); }

std::vector<SummaryLabel> BuildSummaryValues(const OfferPagePremiums& p, const OfferSummaryChoices& c) {
    // Computed once so that every masked row agrees.
    const bool masked = IsSummaryMasked(p);
    const OfferSummaryFigures& t = p.Totals;
    const auto [perClaim, perYear] = LiabilityLimits(p, c);
    // Entries without a third value have Red false, so each value label's colour is set anew on
    // every show. When WineryShown is false, the winery class shows "0" and the premium 0 whatever
    // the engine computed.
    std::vector<SummaryLabel> labels = {
        {kSummaryPropertySum, Amount(p.PropertySum)},
        {kSummaryPropertyPremium, Amount(p.PropertyWithMinimum), p.PropertyRaised},
        {kSummaryBurglaryLimit, Amount(p.BurglaryFirstRisk)},
        {kSummaryBurglaryPremium, Amount(p.Burglary)},
        {kSummaryEquipmentSum, Amount(p.EquipmentSum)},
        {kSummaryEquipmentPremium, Amount(t.EquipmentRow), p.EquipmentRaised},
        {kSummaryGlassLimit, FormatAmount(static_cast<double>(p.GlassLimit), false)},
        {kSummaryGlassPremium, Amount(p.Glass)},
        {kSummaryCourierSum, Amount(p.CourierSum)},
        {kSummaryCourierPremium, Amount(p.Courier)},
        {kSummaryInterruptionLimit, Amount(p.InterruptionLimit)},
        {kSummaryInterruptionPremium, Amount(p.Interruption)},
        {kSummarySolarInterruptionAmount, Amount(p.SolarInterruptionAmount)},
        {kSummarySolarInterruptionPremium, Amount(p.SolarInterruption)},
        {kSummaryTransitSum, Amount(p.TransitSum)},
        {kSummaryTransitPremium, Amount(p.Transit)},
        {kSummaryLiabilityPremium, Amount(p.LiabilityWithMinimum), p.LiabilityRaised},
        {kSummaryLimitPerClaim, IntToString(perClaim)},
        {kSummaryLimitPerYear, IntToString(perYear)},
        {kSummaryWineryClass, p.WineryShown ? p.WineryClass : CString("0")},
        {kSummaryWineryPremium, Amount(p.WineryShown ? p.Winery : 0u)},
        {kSummarySolarSum, Amount(p.SolarSum)},
        {kSummarySolarPremium, MaskedOr(masked, Amount(p.Solar))},
        {kSummaryTotal, MaskedOr(masked, Amount(t.Total))},
        {kSummaryDiscount, Amount(t.Discount)},
        {kSummaryDiscounted, MaskedOr(masked, Amount(t.Discounted))},
        {kSummarySurchargeOrReduction, MaskedOr(masked, Amount(IsFixedTerm(c.TermKind) ? t.TermReduction : t.Surcharge))},
        {kSummaryContractPremium, MaskedOr(masked, Amount(t.Contract)), t.ContractRaised},
        {kInstalmentValue, MaskedOr(masked, Amount(t.Instalment))},
        {kDiscountCaption, DiscountCaption(p.DiscountPercent)},
    };
    // Only a fixed term adds the caption label; for other term kinds no label for
    // kSurchargeCaption is produced, and the surcharge row above shows the surcharge instead of
    // the term reduction.
    if (IsFixedTerm(c.TermKind)) {
        CString caption;
        caption.Format("Határozott idejű biztosítás tartam engedménye (%d %%)",
                       static_cast<int>(CTavrin::GetShortTermReduction(c.ShortTermIndex) * 100));
        labels.push_back({kSurchargeCaption, caption});
    }
    return labels;
}

std::vector<SummaryLabel> BuildSummaryCaptions(const OfferPagePremiums& p, const OfferSummaryChoices& c) {
    // These captions carry no colour; the page shows them with plain text.
    return {
        {kSummaryEquipmentCaption, EquipmentCaption(p)},
        {kSummaryPropertyCaption, p.BasicCoverOnly ? "Alapfedezet" : "Alap- és Kibővített fedezet"},
        {kSummaryGlassCaption, GlassCaption(p, c)},
        {kSummaryInterruptionCaption, InterruptionCaption(p, c)},
        {kSummarySolarInterruptionCaption, SolarInterruptionCaption(p, c)},
        {kSummaryTransitCaption, TransitCaption(p, c)},
        {kSummaryLiabilityCaption, LiabilityCaption(p)},
    };
}

PremiumLabelText BuildMainWindowPremium(const OfferPagePremiums& premiums) {
    // Only the contract premium total, its raised flag and the masking reach the label.
    return PremiumLabelFor(premiums.Totals.Contract, premiums.Totals.ContractRaised, IsSummaryMasked(premiums));
}
