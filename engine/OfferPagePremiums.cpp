/*
 * Gathers the offer page's premiums, sums and summary totals from the engine. GetOfferPagePremiums
 * reads each figure under scopes that fix the banding sums and table-row validity, then takes the
 * totals from GetOfferSummaryFigures. Those totals are priced with uncounted wineries at limit
 * "---", and the counted winery premium is added afterwards. GetProductPremiumIfTaken prices with
 * a header copy whose product opt-out is cleared.
 */
#include "engine/OfferPagePremiums.h"

#include <cstdint>

#include "document/CEquipmentTable.h"
#include "document/CNaperomuUzemszunet.h"
#include "document/FixedTerm.h"
#include "engine/PagePremiums.h"
#include "engine/SitePremiums.h"
#include "engine/SiteSums.h"

namespace {

// The electrical minimum is applied first, then the counted data backup is added in 64 bits before
// SaturatedPremium.
ULONGLONG EquipmentRowPremium(CTavrin& offer) {
    const ULONGLONG dataBackup = CountedDataBackupPremiums(offer, offer.GetComputerPremium());
    return SaturatedPremium(std::uint64_t{CTavrin::ApplyElectricalMinimum(offer.GetEquipmentPremium())} + dataBackup);
}

// Every total derives from GetTotalAnnualPremium. Discounted stops at 0, so a total of 100 000
// with a 120 000 discount gives 0.
OfferSummaryFigures PriceSummary(CTavrin& offer) {
    OfferSummaryFigures figures;
    figures.Total = offer.GetTotalAnnualPremium();
    figures.Discount = offer.CalcDiscountAmount(figures.Total);
    figures.Discounted = figures.Total > figures.Discount ? figures.Total - figures.Discount : 0u;
    figures.Surcharge = offer.CalcSurchargeForAmount(figures.Total);
    if (IsFixedTerm(HeaderOf(offer).TermKind))
        figures.TermReduction =
            figures.Discounted - offer.CalcFixedTermPremium(1, HeaderOf(offer).ShortTermChoice, figures.Discounted, 0);
    // The contract premium and whether a minimum raised it come from GetContractPremium, not from
    // the figures above.
    const ContractPremium contract = GetContractPremium(offer);
    figures.Contract = contract.Premium;
    figures.ContractRaised = contract.RaisedByMinimum();
    figures.Instalment = offer.GetInstalmentAmount();
    figures.EquipmentRow = EquipmentRowPremium(offer);
    return figures;
}

}  // namespace

ULONGLONG GetCountedWineryPremium(CTavrin& offer) {
    return WineryPremiumsCounted(offer) ? offer.SumSiteWineryPremiums() : 0u;
}

OfferSummaryFigures GetOfferSummaryFigures(CTavrin& offer) {
    // Winery is set after the winery-limited asking ends, so it is 0 exactly when the total
    // counted no winery premium.
    OfferSummaryFigures figures = AskWithCountedWineries(offer, [&offer] { return PriceSummary(offer); });
    figures.Winery = GetCountedWineryPremium(offer);
    return figures;
}

ULONGLONG GetProductPremiumIfTaken(CTavrin& offer) {
    constexpr int kProductLiability = 2;
    // The copy starts from the standing-in or stored header, so the stored offer's opt-out is left
    // untouched.
    OfferLevelValues taken{HeaderOf(offer), NoTurnoverOf(offer), BusinessPolicyDiscountOf(offer)};
    taken.Header.NoProductLiability = 0;
    return AskWithOfferValues(offer, taken, [&offer] { return offer.GetLiabilityPremium(kProductLiability); });
}

// One answer: the sums of all sites that band the site premiums, and which sites' table rows
// count, are worked out once for all its questions (none of them changes a site's sums).
OfferPagePremiums GetOfferPagePremiums(CTavrin& offer) {
    // Both scopes must outlive every query below, GetOfferSummaryFigures included.
    const BandingSumsScope bandingSums(offer);
    const CEquipmentTable::RowValidityScope tableRows;
    const CAjanlat& h = HeaderOf(offer);
    OfferPagePremiums p;
    p.Property = offer.SumSitePropertyPremiums();
    p.Burglary = offer.SumSiteBurglaryPremiums();
    p.Equipment = offer.GetEquipmentPremium();
    p.DataBackup = CountedDataBackupPremiums(offer, offer.GetComputerPremium());
    p.Glass = offer.GetGlassPremium(h.GlassCoverKind, h.GlassLimitChoice);
    p.FirstLossGlass = h.GlassCoverKind == 1 ? p.Glass : 0u;
    p.Winery = offer.SumSiteWineryPremiums();
    p.Solar = offer.SumSiteSolarPremiums();
    p.Courier = offer.CalcCourierRobberyPremium(static_cast<unsigned>(h.CourierRobberySum));
    p.Interruption = offer.GetInterruptionPremium();
    p.SolarInterruption = offer.GetSolarInterruptionPremium();
    p.Transit = offer.GetTransitPremium();
    p.LiabilityCovers = offer.GetLiabilityFigures();
    p.General = p.LiabilityCovers.General.Premium;
    p.Employer = p.LiabilityCovers.Employer.Premium;
    p.Product = p.LiabilityCovers.Product.Premium;
    p.ProductIfTaken = GetProductPremiumIfTaken(offer);
    p.Pupils = p.LiabilityCovers.PupilPremium;
    p.Liability = p.LiabilityCovers.Total;

    // A row counts as raised only when its minimum exceeds the raw figure. For example, property
    // of 15 000 lifted to 20 000 sets PropertyRaised.
    p.PropertyWithMinimum = CTavrin::ApplyBasicMinimum(p.Property);
    p.EquipmentWithMinimum = CTavrin::ApplyElectricalMinimum(p.Equipment);
    p.LiabilityWithMinimum = CTavrin::ApplyLiabilityMinimum(p.Liability, h.GeneralLiabilityLimitChoice);
    p.PropertyRaised = p.PropertyWithMinimum > p.Property;
    // Equipment is also raised when a computer minimum applied, even if the electrical minimum
    // left the row unchanged.
    p.EquipmentRaised = p.EquipmentWithMinimum > p.Equipment || offer.IsComputerMinimumPremiumApplied() != 0;
    p.LiabilityRaised = p.LiabilityWithMinimum > p.Liability;

    p.PropertySum = offer.SumSitePropertySums();
    p.BurglaryFirstRisk = offer.SumSiteBurglaryFirstRisk();
    p.EquipmentSum = offer.SumSiteEquipmentSums();
    p.GlassLimit = offer.GetGlassLimit(h.GlassCoverKind, h.GlassLimitChoice);
    p.SolarSum = offer.GetTotalSolarSum();
    p.CourierSum = static_cast<unsigned>(h.CourierRobberySum);
    p.OtherCovers = offer.GetOfferCoverFigures();
    p.TransitSum = p.OtherCovers.TransitSum;
    p.InterruptionLimit = CTavrin::GetInterruptionLimit(static_cast<unsigned>(h.InterruptionBasis), h.InterruptionPeriodChoice);
    // The period amount is worked out only when the solar interruption cover has a premium.
    p.SolarInterruptionAmount =
        p.SolarInterruption != 0
            ? CNaperomuUzemszunet::CalcPeriodAmount(static_cast<unsigned>(h.SolarInterruption.Amount),
                                                    h.SolarInterruption.PeriodIndex)
            : 0u;

    p.ComputerCoverState = offer.GetOfferComputerCoverState();
    p.BasicCoverOnly = offer.IsBasicCoverOnly() != 0;
    // The class text is read only when the row shows: either a counted winery premium exists or
    // the approval tick is set.
    p.WineryShown = GetCountedWineryPremium(offer) != 0 || offer.HasWineryApprovalTick() != 0;
    if (p.WineryShown) p.WineryClass = offer.GetWineryClassText();
    p.DiscountPercent = offer.GetTariffDiscountPercent();
    p.Totals = GetOfferSummaryFigures(offer);
    return p;
}
