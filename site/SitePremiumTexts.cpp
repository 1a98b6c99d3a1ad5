/*
 * Turns the engine's figures for one site into the texts and colours of the site sheet's labels. A
 * Writer appends one entry per label in call order. The Show functions write the sections in page
 * order, and BuildTexts runs the share rule before asking the engine. FigureLabel lets a figure
 * reach a label only if that id is listed, and this is checked at compile time. One public entry
 * uses the offer's record. The other writes the page's values into a copy, lets the engine price
 * that copy, and then copies back only the automatic-minimum factors.
 */
#include "site/SitePremiumTexts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

#include "document/CAppData.h"
#include "document/MoneyText.h"
#include "engine/SitePageFigures.h"
#include "engine/SiteSums.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace site_sheet;

constexpr COLORREF kRed = RGB(255, 0, 0);

CString Amount(double value) { return FormatAmount(value, false); }
// Rates have two decimals and factor products four.
CString Rate(double value) { return FormatFixed(value, 2); }
CString Product(double value) { return FormatFixed(value, 4); }

CString ShareText(double percent) {
    // A whole percent has no decimals and any other has one, so 25.0 shows as 25 and 12.5 keeps
    // one decimal.
    return percent == std::floor(percent) ? FormatFixed(percent, 0) : FormatFixed(percent, 1);
}

// A label that shows a figure: only a label of kFigureLabelIds makes one, and that is checked
// when the program is built, so that the page shows no figure its list does not name.
class FigureLabel {
public:
    // The throw cannot be evaluated at compile time, so an unlisted id stops the build instead of
    // failing at run time. The constructor is not explicit, so the Writer calls take a label id
    // directly and each call is checked.
    consteval FigureLabel(int id) : m_id(id) {
        if (std::ranges::find(kFigureLabelIds, id) == std::end(kFigureLabelIds))
            throw "a label that shows a figure belongs in kFigureLabelIds";
    }
    int Id() const { return m_id; }

private:
    int m_id;
};

// The figure labels of a column of rows, by row.
template <std::size_t N>
consteval std::array<FigureLabel, N> FigureLabels(const int (&ids)[N]) {
    // FigureLabel has no default constructor, so the array cannot be filled by a loop; the index
    // pack builds each element in place from ids[Row].
    return [&ids]<std::size_t... Row>(std::index_sequence<Row...>) consteval {
        return std::array<FigureLabel, N>{FigureLabel(ids[Row])...};
    }(std::make_index_sequence<N>{});
}

// ShowEquipment and ShowGlass index these arrays by rows 0 to 3.
constexpr auto kEquipmentRateLabels = FigureLabels(kEquipmentRateLabelIds);
constexpr auto kEquipmentPremiumLabels = FigureLabels(kEquipmentPremiumLabelIds);
constexpr auto kGlassSumLabels = FigureLabels(kGlassSumLabelIds);
constexpr auto kGlassRateLabels = FigureLabels(kGlassRateLabelIds);
constexpr auto kGlassPremiumLabels = FigureLabels(kGlassPremiumLabelIds);

// The order of the calls sets the order of Labels, which FirstEquipmentLabel depends on.
class Writer {
public:
    explicit Writer(std::vector<SiteLabelText>& labels) : m_labels(labels) {}
    void Text(FigureLabel label, const CString& text, COLORREF colour = RGB(0, 0, 0)) {
        m_labels.push_back({label.Id(), text, colour});
    }
    void Amount(FigureLabel label, double value) { Text(label, ::Amount(value)); }
    void Rate(FigureLabel label, double value) { Text(label, ::Rate(value)); }
    // Captions take a plain id and skip the figure check; their colour stays SiteLabelText's
    // default black.
    void Caption(int id, const CString& text) { m_labels.push_back({id, text}); }

private:
    std::vector<SiteLabelText>& m_labels;
};

void ShowSums(const SitePageFigures& f, Writer& w) {
    w.Amount(kOwnSumsLabelId, f.Sums.Own);
    w.Amount(kForeignSumsLabelId, f.Sums.Foreign);
    w.Amount(kBuildingProvisionLabelId, f.Sums.BuildingProvision);
    w.Amount(kMachineryProvisionLabelId, f.Sums.MachineryProvision);
    w.Amount(kBuildingSumLabelId, f.BuildingSum);
    w.Amount(kMachinerySumLabelId, f.MachinerySum);
    w.Amount(kStockSumLabelId, f.StockSum);
    w.Amount(kCashSumLabelId, f.CashSum);
    w.Amount(kAdditionalCostsSumLabelId, f.AdditionalCostsSum);
    w.Amount(kPropertySumLabelId, f.PropertySum);
}

void ShowBasicCover(const CTelephely& s, const SitePageFigures& figures, Writer& w) {
    const PropertyCoverFigures& f = figures.Property;
    w.Rate(kPropertySizeFactorLabelId, f.SizeFactor);
    w.Rate(kFlammableFactorLabelId, f.FlammableFactor);
    w.Rate(kPipeFactorLabelId, f.PipeFactor);
    w.Rate(kPropertyDeductibleFactorLabelId, f.DeductibleFactor);
    w.Text(kPropertyFactorProductLabelId, Product(f.FactorProduct));
    // The class rate comes from the site record, not from the engine's figures.
    w.Rate(kFireClassRateLabelId, s.ClassRate[0]);
    w.Rate(kExtendedFactorLabelId, f.ExtendedFactor);
    w.Rate(kBasicRateLabelId, f.BasicRate);
    w.Rate(kExtendedRateLabelId, f.ExtendedRate);
    w.Amount(kPropertyCoverSumLabelId, figures.PropertySum);
    w.Rate(kPropertyRateLabelId, f.Rate);
    w.Amount(kPropertyPremiumLabelId, f.Premium);
}

void ShowBurglary(const CTelephely& s, const BurglaryCoverFigures& f, Writer& w) {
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
    w.Amount(kBurglaryLimitLabelId, f.Limit);
    w.Amount(kMovablesPremiumLabelId, f.MovablesPremium);
    w.Amount(kCashPremiumLabelId, f.CashPremium);
    w.Amount(kBurglaryPremiumLabelId, f.Premium);
}

void ShowEquipment(const CTelephely& s, const SitePageFigures& figures, Writer& w, SitePremiumTexts& out) {
    for (std::size_t row = 0; row < 4; ++row) {
        const EquipmentRowFigures& f = figures.EquipmentRows[row];
        // A tariff row hands the page its tariff rate cut to a whole number, so 12.7 gives 12. An
        // own-rate row keeps the default Keep, and the page leaves the user's value as it is.
        if (s.EquipmentCategory[row] != kOwnRateCategory)
            out.EquipmentRateFields[row] = {false, static_cast<ULONGLONG>(f.TariffRate)};
        w.Rate(kEquipmentRateLabels[row], f.Rate);
        w.Amount(kEquipmentPremiumLabels[row], f.Premium);
    }
    w.Amount(kEquipmentSumLabelId, figures.Equipment.SumInsured);
    w.Amount(kEquipmentPremiumLabelId, figures.Equipment.Premium);
}

// The rows of the transport cover pay the laptop tariff on top; the label turns red then.
void ShowComputers(const ComputerCoverFigures& f, Writer& w) {
    w.Amount(kComputerSumLabelId, f.SumInsured);
    w.Rate(kComputerTariffRateLabelId, f.TariffRate);
    w.Rate(kComputerRateLabelId, f.Rate);
    w.Text(kComputerPremiumLabelId, Amount(f.Premium), f.Transport ? kRed : RGB(0, 0, 0));
}

void ShowGlass(const SitePageFigures& f, Writer& w) {
    for (std::size_t row = 0; row < 4; ++row) {
        // Glass sums are whole numbers and are shown through the same amount format as the other
        // sums.
        w.Amount(kGlassSumLabels[row], static_cast<double>(f.GlassRows[row].SumInsured));
        w.Rate(kGlassRateLabels[row], f.GlassRows[row].Rate);
        w.Amount(kGlassPremiumLabels[row], f.GlassRows[row].Premium);
    }
    w.Amount(kGlassSumLabelId, static_cast<double>(f.GlassSum));
    w.Amount(kGlassPremiumLabelId, f.GlassPremium);
}

CString EquipmentCaption(ULONGLONG equipment, ULONGLONG computers, bool dataRecovery) {
    CString caption;
    // Both premiums nonzero or both zero give the combined caption. Equipment 0 with computers
    // 5000 gives the computers-only caption.
    if ((equipment != 0) == (computers != 0))
        caption = "Elektromos berendezések és számítógépek biztosítása";
    else if (computers != 0)
        caption = "Számítógépek biztosítása";
    else
        caption = "Elektromos berendezések biztosítása";
    // The data-recovery suffix is added after any of the three captions.
    if (dataRecovery) caption += "+Adatmentés";
    return caption;
}

// The summary's glass sum is 0 while first-loss glass stands in for the itemised rows.
void ShowSummary(const CTelephely& s, const SitePageFigures& f, bool glassEnabled, Writer& w) {
    const SiteCoverPremiums& p = f.Premiums;
    // Both sums are added as double, so the combined sum does not wrap.
    const double equipmentSum = double(f.Computers.SumInsured) + f.Equipment.SumInsured;
    // With first-loss glass, or a glass sum of zero or below, the summary shows 0.
    const std::int64_t glassSum = glassEnabled && f.GlassSum > 0 ? f.GlassSum : 0;
    w.Caption(kSummaryPropertyCaptionId, s.ExtendedCover ? "Alap- és Kibővített fedezet" : "Alapfedezet");
    w.Amount(kSummaryPropertySumId, f.PropertySum);
    w.Amount(kSummaryPropertyPremiumId, p.Basic);
    w.Amount(kSummaryBurglaryLimitId, f.Burglary.Limit);
    w.Amount(kSummaryBurglaryPremiumId, p.Burglary);
    // Data recovery counts as taken whenever its total premium is nonzero.
    w.Caption(kSummaryEquipmentCaptionId, EquipmentCaption(p.Equipment, p.Computers, s.DataRecovery.GetTotalPremium() != 0));
    w.Amount(kSummaryEquipmentSumId, equipmentSum);
    w.Amount(kSummaryEquipmentPremiumId, AddPremiums({p.Equipment, p.Computers, p.DataRecovery}));
    w.Amount(kSummaryGlassSumId, static_cast<ULONGLONG>(glassSum));
    w.Amount(kSummaryGlassPremiumId, p.Glass);
    // When the winery is not shown, its limit reads "0" and its premium 0, whatever the engine
    // priced.
    w.Text(kSummaryWineryLimitId, f.WineryShown ? CBoraszat::GetLimitText(s.Winery.LimitIndex) : CString("0"));
    w.Amount(kSummaryWineryPremiumId, f.WineryShown ? p.Winery : 0);
    w.Amount(kSummarySolarSumId, static_cast<ULONGLONG>(s.Solar.SumInsured));
    const CString masked = g_AppData.GetMaskedText();
    // A masked solar premium also masks the site total, so the total cannot reveal the solar
    // premium.
    w.Text(kSummarySolarPremiumId, IsSolarPremiumMasked(p.Solar) ? masked : Amount(p.Solar));
    w.Text(kSiteTotalPremiumId, IsSolarPremiumMasked(p.Solar) ? masked : Amount(p.Total));
}

}  // namespace

const SiteLabelText* SitePremiumTexts::Find(int id) const {
    // Searches Labels linearly by Id and returns the first match. The pointer points into the
    // vector and lasts only while Labels is unchanged.
    const auto it = std::ranges::find(Labels, id, &SiteLabelText::Id);
    return it == Labels.end() ? nullptr : &*it;
}

namespace {

// The texts of site: the offer's record of it, or the page's values standing in for the record.
SitePremiumTexts BuildTexts(CTavrin& offer, int siteIndex, CTelephely& site, bool withContractLabel) {
    SitePremiumTexts out;
    Writer w(out.Labels);

    // The share rule runs before the figures are asked for, and the kept share goes into site. The
    // site is either the record or the copy standing in for it, so the figures are priced with
    // that share.
    const FirstRiskShareChoice share = CheckFirstRiskShare(site);
    site.FirstRiskShare = share.Share;
    out.FirstRiskShare = share.Share;
    out.ShareListEnabled = share.ListEnabled;
    out.ShareLimitRefused = share.LimitRefused;

    // A single call gives every figure of the page, so all sections come from one answer.
    const SitePageFigures f = GetSitePageFigures(offer, siteIndex);
    // p refers to out.Premiums, so it sees the premiums copied in on this line.
    const SiteCoverPremiums& p = out.Premiums = f.Premiums;
    out.WineryPremiumFactor = site.Winery.PremiumFactor;
    out.SolarPremiumFactor = site.Solar.PremiumFactor;
    ShowSums(f, w);
    ShowBasicCover(site, f, w);
    ShowBurglary(site, f.Burglary, w);
    // The count of labels written so far marks where the equipment labels begin.
    out.FirstEquipmentLabel = out.Labels.size();
    ShowEquipment(site, f, w, out);
    ShowComputers(f.Computers, w);
    w.Amount(kEquipmentAndComputerSumLabelId, double(f.Computers.SumInsured) + f.Equipment.SumInsured);
    w.Amount(kEquipmentAndComputerPremiumLabelId, AddPremiums({p.Equipment, p.Computers}));
    w.Amount(kDataRecoveryPremiumLabelId, p.DataRecovery);
    w.Text(kSolarPremiumLabelId, IsSolarPremiumMasked(p.Solar) ? g_AppData.GetMaskedText() : Amount(p.Solar));
    w.Rate(kWineryRateLabelId, f.WineryRate);
    w.Amount(kWineryPremiumLabelId, p.Winery);
    ShowGlass(f, w);
    // Itemised glass counts only when the header's glass cover kind is 0; this flag also limits
    // the summary's glass sum.
    out.GlassEnabled = offer.Header.GlassCoverKind == 0;
    ShowSummary(site, f, out.GlassEnabled, w);

    // The contract label is only computed when the caller asks for it.
    if (withContractLabel) {
        out.HasContractLabel = true;
        out.ContractLabel = ContractPremiumLabel(offer);
    }
    return out;
}

// A negative index, or one at or past the count of sites in use, is out of range.
bool IsSiteInUse(const CTavrin& offer, int siteIndex) { return siteIndex >= 0 && siteIndex < offer.SitesInUse(); }

}  // namespace

SitePremiumTexts BuildSitePremiumTexts(CTavrin& offer, int siteIndex, bool withContractLabel) {
    // An out-of-range site gets default texts: no labels, share 0 and no contract label.
    if (!IsSiteInUse(offer, siteIndex)) return {};
    return BuildTexts(offer, siteIndex, offer.Sites[static_cast<std::size_t>(siteIndex)], withContractLabel);
}

SitePremiumTexts BuildSitePremiumTexts(CTavrin& offer, int siteIndex,
                                       const std::function<void(CTelephely&)>& pageValues, bool withContractLabel) {
    if (!IsSiteInUse(offer, siteIndex)) return {};
    CTelephely& stored = offer.Sites[static_cast<std::size_t>(siteIndex)];
    // The page's values go into a copy, so the share written by BuildTexts also lands in the copy
    // and not in the record.
    CTelephely values = stored;
    pageValues(values);
    // The builder captures values by reference, so the engine and BuildTexts see the same copy
    // that pageValues filled.
    SitePremiumTexts texts = AskWithSiteValues(offer, siteIndex, values,
                                               [&] { return BuildTexts(offer, siteIndex, values, withContractLabel); });
    // The record's own flags decide here, not the page's values. Only a module on automatic
    // minimum takes the factor found, for example a winery factor of 1.2 priced from the page's
    // values.
    if (stored.Winery.AutoMinimum) stored.Winery.PremiumFactor = texts.WineryPremiumFactor;
    if (stored.Solar.AutoMinimum) stored.Solar.PremiumFactor = texts.SolarPremiumFactor;
    return texts;
}
