#include "app/pages/OfferPageSummaryTexts.h"

#include <cstdint>
#include <utility>

#include "app/shell/MainWindowIds.h"
#include "document/CAjanlat.h"
#include "document/CAppData.h"
#include "document/CNaperomuUzemszunet.h"
#include "document/CTavrin.h"
#include "document/MoneyText.h"
#include "engine/SiteSums.h"

namespace {

// Only head office sees the amounts that hold a solar-plant premium.
CString MaskedOr(bool masked, const CString& text) { return masked ? g_AppData.GetMaskedText() : text; }

CString Amount(unsigned amount) { return FormatAmountCached(amount); }

// The limit pair of the liability row: the first of general, employer's and product cover that
// has a premium chooses it; pupils' cover alone shows 2 and 2 (million forints).
std::pair<int, int> LiabilityLimits(const OfferPagePremiums& p, const OfferSummaryChoices& c) {
    if (p.Liability == 0) return {0, 0};
    int index = -1;
    if (p.General != 0) index = c.GeneralLimit;
    else if (p.Employer != 0) index = c.EmployerLimit;
    else if (p.Product != 0) index = c.ProductLimit;
    if (index < 0) return {2, 2};
    return {CTavrin::GetLiabilityLimitPair(index, 0), CTavrin::GetLiabilityLimitPair(index, 1)};
}

CString DiscountCaption(double percent) {
    if (percent <= 0) return "Engedmények összesen: 0 %";
    CString text;
    text.Format("Engedmények összesen: %.2f %%", percent);
    return text;
}

CString EquipmentCaption(const OfferPagePremiums& p) {
    static const char* const kByState[] = {"Elektromos berendezések és számítógépek biztosítása",
                                           "Számítógépek biztosítása", "Elektromos berendezések biztosítása"};
    CString text = kByState[p.ComputerCoverState >= 1 && p.ComputerCoverState <= 2 ? p.ComputerCoverState : 0];
    if (p.HasComputerPremium && p.DataBackup != 0) text += "+Adatmentés";
    return text;
}

CString GlassCaption(const OfferPagePremiums& p, const OfferSummaryChoices& c) {
    if (p.Glass == 0) return "Üvegbiztosítás";
    return c.GlassScope == 0 ? "Üvegbiztosítás (tételes)" : "Üvegbiztosítás (első kockázatra)";
}

CString InterruptionCaption(const OfferPagePremiums& p, const OfferSummaryChoices& c) {
    if (p.Interruption == 0) return "Üzemszünet biztosítás";
    CString text;
    text.Format("Üzemszünet biztosítás (%d hónap)", CAjanlat::InterruptionPeriodMonthsAt(c.InterruptionPeriod));
    return text;
}

CString SolarInterruptionCaption(const OfferPagePremiums& p, const OfferSummaryChoices& c) {
    if (p.SolarInterruption == 0) return "Üzemszünet biztosítás naperőművek esetén";
    CString text;
    text.Format("Üzemszünet biztosítás naperőművek esetén (%s)",
                static_cast<const char*>(CNaperomuUzemszunet::GetPeriodText(c.SolarPeriod)));
    return text;
}

CString TransitCaption(const OfferPagePremiums& p, const OfferSummaryChoices& c) {
    CString text = "Szállítmánybiztosítás";
    if (p.Transit == 0) return text;
    if (c.TransitLoading && c.TransitTheft) text += " (alap- és kibővített fedezet)";
    else if (c.TransitLoading) text += " (alapfedezet és be- illetve kirakodás)";
    else if (c.TransitTheft) text += " (alapfedezet és rablás, lopás)";
    else text += " (alapfedezet)";
    return text;
}

CString LiabilityCaption(const OfferPagePremiums& p) {
    if (p.Liability == 0) return "Felelősségbiztosítás";
    CString covers;
    const auto add = [&covers](unsigned premium, const char* first, const char* later) {
        if (premium != 0) covers += covers.IsEmpty() ? first : later;
    };
    add(p.General, "általános", ", általános");
    add(p.Employer, "munkáltatói", ", munkáltatói");
    add(p.Product, "termék/szolgáltatói", ", termék/szolg.");
    add(p.Pupils, "tanulói", ", tanulói");
    return "Felelősségbiztosítás (" + covers + ")";
}

}  // namespace

bool IsSummaryMasked(const OfferPagePremiums& premiums) { return IsSolarPremiumMasked(premiums.Solar); }

std::vector<SummaryLabel> BuildSummaryValues(const OfferPagePremiums& p, const OfferSummaryChoices& c) {
    const bool masked = IsSummaryMasked(p);
    const OfferSummaryFigures& t = p.Totals;
    const unsigned dataBackup = p.HasComputerPremium ? p.DataBackup : 0;
    const auto [perClaim, perYear] = LiabilityLimits(p, c);
    std::vector<SummaryLabel> labels = {
        {1308, Amount(p.PropertySum)},
        {1305, Amount(p.PropertyWithMinimum), p.PropertyWithMinimum > p.Property},
        {1301, Amount(p.BurglaryFirstRisk)},
        {1475, Amount(p.Burglary)},
        {1302, Amount(p.EquipmentSum)},
        {1479, Amount(SaturatedPremium(std::uint64_t{p.EquipmentWithMinimum} + dataBackup)),
         p.EquipmentWithMinimum > p.Equipment || p.ComputerMinimumApplied},
        {1309, FormatAmount(static_cast<double>(p.GlassLimit), false)},
        {1315, Amount(p.Glass)},
        {1471, Amount(p.CourierSum)},
        {1316, Amount(p.Courier)},
        {1472, Amount(p.InterruptionLimit)},
        {1317, Amount(p.Interruption)},
        {1477, Amount(p.SolarInterruptionAmount)},
        {1338, Amount(p.SolarInterruption)},
        {1473, Amount(p.TransitSum)},
        {1318, Amount(p.Transit)},
        {1319, Amount(p.LiabilityWithMinimum), p.LiabilityWithMinimum > p.Liability},
        {1474, IntToString(perClaim)},
        {1333, IntToString(perYear)},
        {1335, p.WineryShown ? p.WineryClass : CString("0")},
        {1336, Amount(p.WineryShown ? p.Winery : 0u)},
        {1341, Amount(p.SolarSum)},
        {1340, MaskedOr(masked, Amount(p.Solar))},
        {1327, MaskedOr(masked, Amount(t.Total))},
        {1328, Amount(t.Discount)},
        {1329, MaskedOr(masked, Amount(t.Discounted))},
        {1330, MaskedOr(masked, Amount(c.TermKind != 0 ? t.TermReduction : t.Surcharge))},
        {1331, MaskedOr(masked, Amount(t.Contract)), t.ContractRaised},
        {1332, MaskedOr(masked, Amount(t.Instalment))},
        {1321, DiscountCaption(p.DiscountPercent)},
    };
    if (c.TermKind != 0) {
        CString caption;
        caption.Format("Határozott idejű biztosítás tartam engedménye (%d %%)",
                       static_cast<int>(CTavrin::GetShortTermReduction(c.ShortTermIndex) * 100));
        labels.push_back({1323, caption});
    }
    return labels;
}

std::vector<SummaryLabel> BuildSummaryCaptions(const OfferPagePremiums& p, const OfferSummaryChoices& c) {
    return {
        {1312, EquipmentCaption(p)},
        {1310, p.BasicCoverOnly ? "Alapfedezet" : "Alap- és Kibővített fedezet"},
        {1313, GlassCaption(p, c)},
        {1306, InterruptionCaption(p, c)},
        {1337, SolarInterruptionCaption(p, c)},
        {1307, TransitCaption(p, c)},
        {1304, LiabilityCaption(p)},
    };
}

SummaryLabel BuildMainWindowPremium(const OfferPagePremiums& premiums) {
    const CString amount = IsSummaryMasked(premiums) ? g_AppData.GetMaskedText() : Amount(premiums.Totals.Contract);
    return {main_window::kPremiumLabel, "Díj:" + amount, premiums.Totals.ContractRaised};
}
