#include "site/SitePremiumTexts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/CAppData.h"
#include "document/MoneyText.h"
#include "document/Rounding.h"
#include "engine/SiteSums.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace site_sheet;

constexpr COLORREF kRed = RGB(255, 0, 0);

CString Amount(double value) { return FormatAmount(value, false); }
CString Rate(double value) { return FormatFixed(value, 2); }
CString Product(double value) { return FormatFixed(value, 4); }

CString ShareText(double percent) {
    return percent == std::floor(percent) ? FormatFixed(percent, 0) : FormatFixed(percent, 1);
}

class Writer {
public:
    explicit Writer(std::vector<SiteLabelText>& labels) : m_labels(labels) {}
    void Text(int id, const CString& text, COLORREF colour = RGB(0, 0, 0)) { m_labels.push_back({id, text, colour}); }
    void Amount(int id, double value) { Text(id, ::Amount(value)); }
    void Rate(int id, double value) { Text(id, ::Rate(value)); }

private:
    std::vector<SiteLabelText>& m_labels;
};

// What the later steps need of the earlier ones.
struct Totals {
    ULONGLONG Property = 0;   // S
    ULONGLONG BurglaryLimit = 0;
    ULONGLONG EquipmentSum = 0;
    ULONGLONG ComputerSum = 0;
    ULONGLONG GlassSum = 0;
};

void ShowSums(const CTelephely& s, Writer& w, Totals& t) {
    const SiteSumFigures f = s.GetSumFigures();
    w.Amount(kOwnSumsLabelId, f.Own);
    w.Amount(kForeignSumsLabelId, f.Foreign);
    w.Amount(kBuildingProvisionLabelId, f.BuildingProvision);
    w.Amount(kMachineryProvisionLabelId, f.MachineryProvision);
    w.Amount(kBuildingSumLabelId, s.GetBuildingSum());
    w.Amount(kMachinerySumLabelId, s.GetMachinerySum());
    w.Amount(kStockSumLabelId, s.GetStockSum());
    w.Amount(kCashSumLabelId, s.GetCashSum());
    w.Amount(kAdditionalCostsSumLabelId, s.GetAdditionalCostsSum());
    t.Property = s.GetTotalSumInsured();
    w.Amount(kPropertySumLabelId, t.Property);
}

void ShowBasicCover(const CTelephely& s, Writer& w, const Totals& t) {
    const PropertyCoverFigures f = s.GetPropertyCoverFigures();
    w.Rate(kPropertySizeFactorLabelId, f.SizeFactor);
    w.Rate(kFlammableFactorLabelId, f.FlammableFactor);
    w.Rate(kPipeFactorLabelId, f.PipeFactor);
    w.Rate(kPropertyDeductibleFactorLabelId, f.DeductibleFactor);
    w.Text(kPropertyFactorProductLabelId, Product(f.FactorProduct));
    w.Rate(kFireClassRateLabelId, s.ClassRate[0]);
    w.Rate(kExtendedFactorLabelId, f.ExtendedFactor);
    w.Rate(kBasicRateLabelId, f.BasicRate);
    w.Rate(kExtendedRateLabelId, f.ExtendedRate);
    w.Amount(kPropertyCoverSumLabelId, t.Property);
    w.Rate(kPropertyRateLabelId, f.Rate);
    w.Amount(kPropertyPremiumLabelId, f.Premium);
}

void ShowBurglary(const CTelephely& s, Writer& w, Totals& t) {
    const BurglaryCoverFigures f = s.GetBurglaryCoverFigures();
    w.Rate(kBurglarySizeFactorLabelId, f.SizeFactor);
    w.Rate(kBurglaryLocationFactorLabelId, f.LocationFactor);
    w.Rate(kBurglaryDeductibleFactorLabelId, f.DeductibleFactor);
    w.Rate(kShareFactorLabelId, f.ShareFactor);
    w.Text(kBurglaryFactorProductLabelId, Product(f.FactorProduct));
    w.Rate(kBurglaryClassRateLabelId, s.ClassRate[1]);
    w.Rate(kBurglaryRateLabelId, f.Rate);
    w.Amount(kBurglaryMachineryLabelId, f.Machinery);
    w.Amount(kBurglaryStockLabelId, f.Stock);
    w.Amount(kBurglaryMovablesLabelId, f.Movables);
    w.Rate(kMovablesRateLabelId, f.Rate);
    w.Text(kSharePercentLabelId, ShareText(f.SharePercent));
    w.Amount(kShareLimitLabelId, f.ShareLimit);
    w.Amount(kBurglaryCashLabelId, f.Cash);
    w.Rate(kCashRateLabelId, f.CashRate);
    w.Amount(kCashLimitLabelId, f.Cash);
    w.Amount(kBurglaryCoveredSumLabelId, f.CoveredSum);
    t.BurglaryLimit = f.Limit;
    w.Amount(kBurglaryLimitLabelId, f.Limit);
    w.Amount(kMovablesPremiumLabelId, f.MovablesPremium);
    w.Amount(kCashPremiumLabelId, f.CashPremium);
    w.Amount(kBurglaryPremiumLabelId, f.Premium);
}

void ShowEquipment(const CTelephely& s, Writer& w, Totals& t, SitePremiumTexts& out) {
    for (std::size_t row = 0; row < 4; ++row) {
        const EquipmentRowFigures f = s.GetElectricalRowFigures(static_cast<int>(row));
        if (s.EquipmentCategory[row] != kOwnRateCategory)
            out.EquipmentRateFields[row] = {false, static_cast<ULONGLONG>(f.TariffRate)};
        w.Rate(kEquipmentRateLabelIds[row], f.Rate);
        w.Amount(kEquipmentPremiumLabelIds[row], f.Premium);
    }
    const EquipmentCoverFigures f = s.GetElectricalCoverFigures();
    t.EquipmentSum = f.SumInsured;
    w.Amount(kEquipmentSumLabelId, f.SumInsured);
    w.Amount(kEquipmentPremiumLabelId, f.Premium);
}

// The rows of the transport cover pay the laptop tariff on top; the label turns red then.
void ShowComputers(const CTelephely& s, Writer& w, Totals& t) {
    const ComputerCoverFigures f = s.GetComputerCoverFigures();
    t.ComputerSum = f.SumInsured;
    w.Amount(kComputerSumLabelId, f.SumInsured);
    w.Rate(kComputerTariffRateLabelId, f.TariffRate);
    w.Rate(kComputerRateLabelId, f.Rate);
    w.Text(kComputerPremiumLabelId, Amount(f.Premium), f.Transport ? kRed : RGB(0, 0, 0));
}

// The rate shows while the premium counts: on a winery activity, at a limit priced for the user.
void ShowWinery(const CTelephely& s, Writer& w, ULONGLONG premium) {
    const bool priced = CBoraszat::IsWineryActivity(s.ActivityIndex) && WineryLimitIsPriced(s.Winery.LimitIndex);
    w.Rate(kWineryRateLabelId, priced ? CBoraszat::GetLimitRate(s.Winery.LimitIndex) : 0.0);
    w.Amount(kWineryPremiumLabelId, premium);
}

// The rows' sums and premiums are added without wrapping.
void ShowGlass(const CTelephely& s, Writer& w, Totals& t) {
    std::int64_t sums = 0;
    std::uint64_t premiums = 0;
    for (std::size_t row = 0; row < 4; ++row) {
        const GlassRowFigures f = s.GetGlassRowFigures(static_cast<int>(row));
        w.Amount(kGlassSumLabelIds[row], static_cast<double>(f.SumInsured));
        w.Rate(kGlassRateLabelIds[row], f.Rate);
        w.Amount(kGlassPremiumLabelIds[row], f.Premium);
        sums = AddSaturated(sums, f.SumInsured);
        premiums += f.Premium;
    }
    t.GlassSum = sums < 0 ? 0 : static_cast<ULONGLONG>(sums);
    const ULONGLONG premium = SaturatedPremium(premiums);
    w.Amount(kGlassSumLabelId, static_cast<double>(sums));
    w.Amount(kGlassPremiumLabelId, premium);
}

CString EquipmentCaption(ULONGLONG equipment, ULONGLONG computers, bool dataRecovery) {
    CString caption;
    if ((equipment != 0) == (computers != 0))
        caption = "Elektromos berendezések és számítógépek biztosítása";
    else if (computers != 0)
        caption = "Számítógépek biztosítása";
    else
        caption = "Elektromos berendezések biztosítása";
    if (dataRecovery) caption += "+Adatmentés";
    return caption;
}

void ShowSummary(const CTelephely& s, Writer& w, const Totals& t, const SiteCoverPremiums& p, bool wineryShown) {
    w.Text(kSummaryPropertyCaptionId, s.ExtendedCover ? "Alap- és Kibővített fedezet" : "Alapfedezet");
    w.Amount(kSummaryPropertySumId, t.Property);
    w.Amount(kSummaryPropertyPremiumId, p.Basic);
    w.Amount(kSummaryBurglaryLimitId, t.BurglaryLimit);
    w.Amount(kSummaryBurglaryPremiumId, p.Burglary);
    w.Text(kSummaryEquipmentCaptionId, EquipmentCaption(p.Equipment, p.Computers, s.DataRecovery.GetTotalPremium() != 0));
    w.Amount(kSummaryEquipmentSumId, double(t.ComputerSum) + t.EquipmentSum);
    w.Amount(kSummaryEquipmentPremiumId, AddPremiums({p.Equipment, p.Computers, p.DataRecovery}));
    w.Amount(kSummaryGlassSumId, t.GlassSum);
    w.Amount(kSummaryGlassPremiumId, p.Glass);
    w.Text(kSummaryWineryLimitId, wineryShown ? CBoraszat::GetLimitText(s.Winery.LimitIndex) : CString("0"));
    w.Amount(kSummaryWineryPremiumId, wineryShown ? p.Winery : 0);
    w.Amount(kSummarySolarSumId, static_cast<ULONGLONG>(s.Solar.SumInsured));
    const CString masked = g_AppData.GetMaskedText();
    w.Text(kSummarySolarPremiumId, IsSolarPremiumMasked(p.Solar) ? masked : Amount(p.Solar));
    w.Text(kSiteTotalPremiumId, IsSolarPremiumMasked(p.Solar) ? masked : Amount(p.Total));
}

}  // namespace

const SiteLabelText* SitePremiumTexts::Find(int id) const {
    const auto it = std::ranges::find(Labels, id, &SiteLabelText::Id);
    return it == Labels.end() ? nullptr : &*it;
}

namespace {

// The site's premiums as the page counts them: a high winery limit that awaits its approval counts
// nothing meanwhile, so the site is priced at limit "---" (as the contract premium is).
SiteCoverPremiums PagePremiums(CTavrin& offer, int siteIndex, const CTelephely& site) {
    if (!WineryAwaitsApproval(site)) return GetSiteCoverPremiums(offer, siteIndex);
    CTelephely values = site;
    values.Winery.LimitIndex = 0;
    return AskWithSiteValues(offer, siteIndex, values, [&] { return GetSiteCoverPremiums(offer, siteIndex); });
}

// The texts of site: the offer's record of it, or the page's values standing in for the record.
SitePremiumTexts BuildTexts(CTavrin& offer, int siteIndex, CTelephely& site, bool withContractLabel) {
    SitePremiumTexts out;
    Writer w(out.Labels);
    Totals t;

    const FirstRiskShareChoice share = CheckFirstRiskShare(site);
    site.FirstRiskShare = share.Share;
    out.FirstRiskShare = share.Share;
    out.ShareListEnabled = share.ListEnabled;
    out.ShareLimitRefused = share.LimitRefused;

    // Every site premium is banded by sums of all sites (the first-risk share changes none of
    // them); they are summed once for the whole answer.
    const BandingSumsScope bandingSums(offer);
    const SiteCoverPremiums& p = out.Premiums = PagePremiums(offer, siteIndex, site);
    out.WineryPremiumFactor = site.Winery.PremiumFactor;
    out.SolarPremiumFactor = site.Solar.PremiumFactor;
    ShowSums(site, w, t);
    ShowBasicCover(site, w, t);
    ShowBurglary(site, w, t);
    out.FirstEquipmentLabel = out.Labels.size();
    ShowEquipment(site, w, t, out);
    ShowComputers(site, w, t);
    w.Amount(kEquipmentAndComputerSumLabelId, double(t.ComputerSum) + t.EquipmentSum);
    w.Amount(kEquipmentAndComputerPremiumLabelId, AddPremiums({p.Equipment, p.Computers}));
    w.Amount(kDataRecoveryPremiumLabelId, p.DataRecovery);
    w.Text(kSolarPremiumLabelId, IsSolarPremiumMasked(p.Solar) ? g_AppData.GetMaskedText() : Amount(p.Solar));
    ShowWinery(site, w, p.Winery);
    const bool wineryShown =
        (p.Winery != 0) || (CBoraszat::IsHighLimitApproved(site.Winery.LimitIndex) != 0);

    ShowGlass(site, w, t);
    out.GlassEnabled = offer.Header.GlassCoverKind == 0;
    if (!out.GlassEnabled) t.GlassSum = 0;
    ShowSummary(site, w, t, p, wineryShown);

    if (withContractLabel) {
        out.HasContractLabel = true;
        out.ContractLabel = ContractPremiumLabel(offer);
    }
    return out;
}

bool IsSiteInUse(const CTavrin& offer, int siteIndex) { return siteIndex >= 0 && siteIndex < offer.SitesInUse(); }

}  // namespace

SitePremiumTexts BuildSitePremiumTexts(CTavrin& offer, int siteIndex, bool withContractLabel) {
    if (!IsSiteInUse(offer, siteIndex)) return {};
    return BuildTexts(offer, siteIndex, offer.Sites[static_cast<std::size_t>(siteIndex)], withContractLabel);
}

SitePremiumTexts BuildSitePremiumTexts(CTavrin& offer, int siteIndex,
                                       const std::function<void(CTelephely&)>& pageValues, bool withContractLabel) {
    if (!IsSiteInUse(offer, siteIndex)) return {};
    CTelephely& stored = offer.Sites[static_cast<std::size_t>(siteIndex)];
    CTelephely values = stored;
    pageValues(values);
    SitePremiumTexts texts = AskWithSiteValues(offer, siteIndex, values,
                                               [&] { return BuildTexts(offer, siteIndex, values, withContractLabel); });
    if (stored.Winery.AutoMinimum) stored.Winery.PremiumFactor = texts.WineryPremiumFactor;
    if (stored.Solar.AutoMinimum) stored.Solar.PremiumFactor = texts.SolarPremiumFactor;
    return texts;
}
