#include "site/SitePremiumTexts.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "document/CAppData.h"
#include "document/MoneyText.h"
#include "document/Rounding.h"
#include "engine/SiteSums.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace site_sheet;

constexpr COLORREF kRed = RGB(255, 0, 0);
// Below this sum of covered movables the first-risk share cannot be chosen; a share's limit must
// reach the minimum limit.
constexpr ULONGLONG kShareMovablesMinimum = 5'000;
constexpr double kShareLimitMinimum = 2'000;

// Premiums added without wrapping.
ULONGLONG Add(std::initializer_list<ULONGLONG> premiums) {
    std::uint64_t total = 0;
    for (ULONGLONG premium : premiums) total += premium;
    return SaturatedPremium(total);
}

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

ULONGLONG ShowBasicCover(const CTelephely& s, Writer& w, const Totals& t) {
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
    return f.Premium;
}

ULONGLONG ShowBurglary(const CTelephely& s, Writer& w, Totals& t) {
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
    return f.Premium;
}

ULONGLONG ShowEquipment(const CTelephely& s, Writer& w, Totals& t, SitePremiumTexts& out) {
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
    return f.Premium;
}

// The rows of the transport cover pay the laptop tariff on top; the label turns red then.
ULONGLONG ShowComputers(const CTelephely& s, Writer& w, Totals& t) {
    const ComputerCoverFigures f = s.GetComputerCoverFigures();
    t.ComputerSum = f.SumInsured;
    w.Amount(kComputerSumLabelId, f.SumInsured);
    w.Rate(kComputerTariffRateLabelId, f.TariffRate);
    w.Rate(kComputerRateLabelId, f.Rate);
    w.Text(kComputerPremiumLabelId, Amount(f.Premium), f.Transport ? kRed : RGB(0, 0, 0));
    return f.Premium;
}

ULONGLONG ShowWinery(CTelephely& s, Writer& w, SitePremiumTexts& out) {
    ULONGLONG premium = 0;
    double rate = 0;
    if (CBoraszat::IsWineryActivity(s.ActivityIndex) && WineryLimitIsPriced(s.Winery.LimitIndex)) {
        rate = CBoraszat::GetLimitRate(s.Winery.LimitIndex);
        premium = s.Winery.CalcPremium(static_cast<ULONGLONG>(s.Winery.Amount), s.Winery.LimitIndex);
    }
    out.WineryPremiumFactor = s.Winery.PremiumFactor;
    w.Rate(kWineryRateLabelId, rate);
    w.Amount(kWineryPremiumLabelId, premium);
    return premium;
}

// The rows' sums and premiums are added without wrapping.
ULONGLONG ShowGlass(const CTelephely& s, Writer& w, Totals& t) {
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
    return premium;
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
    w.Amount(kSummaryEquipmentPremiumId, Add({p.Equipment, p.Computers, p.DataRecovery}));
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

FirstRiskShareChoice CheckFirstRiskShare(int share, ULONGLONG coveredMovables) {
    FirstRiskShareChoice choice{share, coveredMovables >= kShareMovablesMinimum, false};
    if (!choice.ListEnabled) {
        choice.Share = 0;
    } else if (CTavrin::GetFirstRiskPercent(share) * coveredMovables / 100 < kShareLimitMinimum) {
        choice.Share = 0;
        choice.LimitRefused = true;
    }
    return choice;
}

const SiteLabelText* SitePremiumTexts::Find(int id) const {
    const auto it = std::ranges::find(Labels, id, &SiteLabelText::Id);
    return it == Labels.end() ? nullptr : &*it;
}

namespace {

// The texts of site: the offer's record of it, or the page's values standing in for the record.
SitePremiumTexts BuildTexts(CTavrin& offer, CTelephely& site, bool withContractLabel) {
    SitePremiumTexts out;
    Writer w(out.Labels);
    Totals t;
    SiteCoverPremiums& p = out.Premiums;

    const FirstRiskShareChoice share = CheckFirstRiskShare(site.FirstRiskShare, site.GetCoveredMovablesSum());
    site.FirstRiskShare = share.Share;
    out.FirstRiskShare = share.Share;
    out.ShareListEnabled = share.ListEnabled;
    out.ShareLimitRefused = share.LimitRefused;

    // Every site premium is banded by sums of all sites (the first-risk share changes none of
    // them); they are summed once for the whole answer.
    const BandingSumsScope bandingSums(offer);
    ShowSums(site, w, t);
    p.Basic = ShowBasicCover(site, w, t);
    p.Burglary = ShowBurglary(site, w, t);
    out.FirstEquipmentLabel = out.Labels.size();
    p.Equipment = ShowEquipment(site, w, t, out);
    p.Computers = ShowComputers(site, w, t);
    w.Amount(kEquipmentAndComputerSumLabelId, double(t.ComputerSum) + t.EquipmentSum);
    w.Amount(kEquipmentAndComputerPremiumLabelId, Add({p.Equipment, p.Computers}));
    p.DataRecovery = p.Computers == 0 ? 0u : static_cast<ULONGLONG>(site.DataRecovery.GetTotalPremium());
    w.Amount(kDataRecoveryPremiumLabelId, p.DataRecovery);

    p.Solar = site.Solar.GetAnnualPremium();
    out.SolarPremiumFactor = site.Solar.PremiumFactor;
    w.Text(kSolarPremiumLabelId, IsSolarPremiumMasked(p.Solar) ? g_AppData.GetMaskedText() : Amount(p.Solar));

    p.Winery = ShowWinery(site, w, out);
    const bool wineryShown =
        (p.Winery != 0) || (CBoraszat::IsHighLimitApproved(site.Winery.LimitIndex) != 0);

    const ULONGLONG glassPremium = ShowGlass(site, w, t);
    out.GlassEnabled = offer.Header.GlassCoverKind == 0;
    p.Glass = out.GlassEnabled ? glassPremium : 0;
    if (!out.GlassEnabled) t.GlassSum = 0;

    p.Total = Add({p.Basic, p.Burglary, p.Equipment, p.Computers, p.DataRecovery, p.Glass, p.Winery, p.Solar});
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
    return BuildTexts(offer, offer.Sites[static_cast<std::size_t>(siteIndex)], withContractLabel);
}

SitePremiumTexts BuildSitePremiumTexts(CTavrin& offer, int siteIndex,
                                       const std::function<void(CTelephely&)>& pageValues, bool withContractLabel) {
    if (!IsSiteInUse(offer, siteIndex)) return {};
    CTelephely& stored = offer.Sites[static_cast<std::size_t>(siteIndex)];
    CTelephely values = stored;
    pageValues(values);
    SitePremiumTexts texts = AskWithSiteValues(offer, siteIndex, values,
                                               [&] { return BuildTexts(offer, values, withContractLabel); });
    if (stored.Winery.AutoMinimum) stored.Winery.PremiumFactor = texts.WineryPremiumFactor;
    if (stored.Solar.AutoMinimum) stored.Solar.PremiumFactor = texts.SolarPremiumFactor;
    return texts;
}
