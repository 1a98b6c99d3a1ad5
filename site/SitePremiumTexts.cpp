#include "site/SitePremiumTexts.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "document/CAppData.h"
#include "document/MoneyText.h"
#include "document/Rounding.h"
#include "engine/SiteSums.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr int kOwnRateCategory = 16;
// Below this sum of covered movables the first-risk share cannot be chosen; a share's limit must
// reach the minimum limit.
constexpr unsigned kShareMovablesMinimum = 5'000;
constexpr double kShareLimitMinimum = 2'000;

// Premiums added without wrapping.
unsigned Add(std::initializer_list<unsigned> premiums) {
    std::uint64_t total = 0;
    for (unsigned premium : premiums) total += premium;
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
    unsigned Property = 0;   // S
    unsigned BurglaryLimit = 0;
    unsigned EquipmentSum = 0;
    unsigned ComputerSum = 0;
    unsigned GlassSum = 0;
};

void ShowSums(const CTelephely& s, Writer& w, Totals& t) {
    w.Amount(1464, double(s.BuildingOwn) + s.MachineryOwn + s.StockOwn + s.CashSum + s.AdditionalCosts);
    w.Amount(1457, double(s.BuildingForeign) + s.MachineryForeign + s.StockForeign);
    w.Amount(1465, std::trunc(CTavrin::GetValueProvisionRate(s.BuildingProvision) *
                              (double(s.BuildingOwn) + s.BuildingForeign)));
    w.Amount(1466, std::trunc(CTavrin::GetValueProvisionRate(s.MachineryProvision) *
                              (double(s.MachineryOwn) + s.MachineryForeign)));
    w.Amount(1458, s.GetBuildingSum());
    w.Amount(1459, s.GetMachinerySum());
    w.Amount(1460, s.GetStockSum());
    w.Amount(1461, s.GetCashSum());
    w.Amount(1462, s.GetAdditionalCostsSum());
    t.Property = s.GetTotalSumInsured();
    w.Amount(1463, t.Property);
}

unsigned ShowBasicCover(const CTelephely& s, Writer& w, const Totals& t) {
    const PropertyCoverFigures f = s.GetPropertyCoverFigures();
    w.Rate(1287, f.SizeFactor);
    w.Rate(1283, f.FlammableFactor);
    w.Rate(1284, f.PipeFactor);
    w.Rate(1285, f.DeductibleFactor);
    w.Text(1286, Product(f.FactorProduct));
    w.Rate(1289, s.ClassRate[0]);
    w.Rate(1288, f.ExtendedFactor);
    w.Rate(1291, f.BasicRate);
    w.Rate(1290, f.ExtendedRate);
    w.Amount(1292, t.Property);
    w.Rate(1294, f.BasicRate + f.ExtendedRate);
    w.Amount(1296, f.Premium);
    return f.Premium;
}

unsigned ShowBurglary(const CTelephely& s, Writer& w, Totals& t) {
    const BurglaryCoverFigures f = s.GetBurglaryCoverFigures();
    w.Rate(1305, f.SizeFactor);
    w.Rate(1306, f.LocationFactor);
    w.Rate(1307, f.DeductibleFactor);
    w.Rate(1308, f.ShareFactor);
    w.Text(1309, Product(f.FactorProduct));
    w.Rate(1301, s.ClassRate[1]);
    w.Rate(1302, f.Rate);
    w.Amount(1331, f.Machinery);
    w.Amount(1332, f.Stock);
    w.Amount(1329, f.Movables);
    w.Rate(1327, f.Rate);
    w.Text(1326, ShareText(f.SharePercent));
    w.Amount(1325, f.ShareLimit);
    w.Amount(1330, f.Cash);
    w.Rate(1328, f.CashRate);
    w.Amount(1324, f.Cash);
    w.Amount(1333, double(f.Movables) + f.Cash);
    t.BurglaryLimit = f.Limit;
    w.Amount(1323, f.Limit);
    w.Amount(1321, f.MovablesPremium);
    w.Amount(1322, f.CashPremium);
    w.Amount(1320, f.Premium);
    return f.Premium;
}

constexpr std::array<int, 4> kEquipmentRateLabels{1496, 1497, 1498, 1561};
constexpr std::array<int, 4> kEquipmentPremiumLabels{1499, 1500, 1501, 1567};

unsigned ShowEquipment(const CTelephely& s, Writer& w, Totals& t, SitePremiumTexts& out) {
    std::uint64_t sum = s.EquipmentTable.GetTotalSumInsured();
    for (std::size_t row = 0; row < 4; ++row) {
        const EquipmentRowFigures f = s.GetElectricalRowFigures(static_cast<int>(row));
        if (s.EquipmentCategory[row] != kOwnRateCategory)
            out.EquipmentRateFields[row] = {false, static_cast<unsigned>(f.TariffRate)};
        w.Rate(kEquipmentRateLabels[row], f.Rate);
        w.Amount(kEquipmentPremiumLabels[row], f.Premium);
        sum += static_cast<unsigned>(s.EquipmentSum[row]);
    }
    t.EquipmentSum = static_cast<unsigned>(sum);
    w.Amount(1489, t.EquipmentSum);
    const unsigned premium = s.GetElectricalPremium();
    w.Amount(1502, premium);
    return premium;
}

// The rows of the transport cover pay the laptop tariff on top; the label turns red then.
unsigned ShowComputers(const CTelephely& s, Writer& w, Totals& t) {
    const ComputerCoverFigures f = s.GetComputerCoverFigures();
    t.ComputerSum = f.SumInsured;
    w.Amount(1519, f.SumInsured);
    w.Rate(1512, f.TariffRate);
    w.Rate(1513, f.Rate);
    w.Text(1514, Amount(f.Premium), f.Transport ? kRed : RGB(0, 0, 0));
    return f.Premium;
}

unsigned ShowWinery(CTelephely& s, Writer& w, SitePremiumTexts& out) {
    unsigned premium = 0;
    double rate = 0;
    if (CBoraszat::IsWineryActivity(s.ActivityIndex) && WineryLimitIsPriced(s.Winery.LimitIndex)) {
        rate = CBoraszat::GetLimitRate(s.Winery.LimitIndex);
        premium = s.Winery.CalcPremium(static_cast<unsigned>(s.Winery.Amount), s.Winery.LimitIndex);
    }
    out.WineryPremiumFactor = s.Winery.PremiumFactor;
    w.Rate(1569, rate);
    w.Amount(1568, premium);
    return premium;
}

constexpr std::array<int, 4> kGlassSumLabels{1528, 1530, 1531, 1532};
constexpr std::array<int, 4> kGlassRateLabels{1537, 1538, 1539, 1540};
constexpr std::array<int, 4> kGlassPremiumLabels{1541, 1542, 1543, 1544};

// The rows' sums and premiums are added without wrapping.
unsigned ShowGlass(const CTelephely& s, Writer& w, Totals& t) {
    std::int64_t sums = 0;
    std::uint64_t premiums = 0;
    for (std::size_t row = 0; row < 4; ++row) {
        const GlassRowFigures f = s.GetGlassRowFigures(static_cast<int>(row));
        w.Amount(kGlassSumLabels[row], static_cast<double>(f.SumInsured));
        w.Rate(kGlassRateLabels[row], f.Rate);
        w.Amount(kGlassPremiumLabels[row], f.Premium);
        sums = AddSaturated(sums, f.SumInsured);
        premiums += f.Premium;
    }
    t.GlassSum = static_cast<unsigned>(std::clamp<std::int64_t>(sums, 0, std::numeric_limits<unsigned>::max()));
    const unsigned premium = SaturatedPremium(premiums);
    w.Amount(1533, static_cast<double>(sums));
    w.Amount(1545, premium);
    return premium;
}

CString EquipmentCaption(unsigned equipment, unsigned computers, bool dataRecovery) {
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
    w.Text(1935, s.ExtendedCover ? "Alap- és Kibővített fedezet" : "Alapfedezet");
    w.Amount(1554, t.Property);
    w.Amount(1555, p.Basic);
    w.Amount(1556, t.BurglaryLimit);
    w.Amount(1557, p.Burglary);
    w.Text(1937, EquipmentCaption(p.Equipment, p.Computers, s.DataRecovery.GetTotalPremium() != 0));
    w.Amount(1562, double(t.ComputerSum) + t.EquipmentSum);
    w.Amount(1563, Add({p.Equipment, p.Computers, p.DataRecovery}));
    w.Amount(1564, t.GlassSum);
    w.Amount(1565, p.Glass);
    w.Text(1571, wineryShown ? CBoraszat::GetLimitText(s.Winery.LimitIndex) : CString("0"));
    w.Amount(1570, wineryShown ? p.Winery : 0);
    w.Amount(1947, static_cast<unsigned>(s.Solar.SumInsured));
    const CString masked = g_AppData.GetMaskedText();
    w.Text(1948, IsSolarPremiumMasked(p.Solar) ? masked : Amount(p.Solar));
    w.Text(1566, IsSolarPremiumMasked(p.Solar) ? masked : Amount(p.Total));
}

}  // namespace

FirstRiskShareChoice CheckFirstRiskShare(int share, unsigned coveredMovables) {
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

SitePremiumTexts BuildSitePremiumTexts(CTavrin& offer, int siteIndex, bool withContractLabel) {
    SitePremiumTexts out;
    if (siteIndex < 0 || siteIndex >= offer.SitesInUse()) return out;
    CTelephely& site = offer.Sites[static_cast<std::size_t>(siteIndex)];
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
    w.Amount(1520, double(t.ComputerSum) + t.EquipmentSum);
    w.Amount(1522, Add({p.Equipment, p.Computers}));
    p.DataRecovery = p.Computers == 0 ? 0u : static_cast<unsigned>(site.DataRecovery.GetTotalPremium());
    w.Amount(1552, p.DataRecovery);

    p.Solar = site.Solar.GetAnnualPremium();
    out.SolarPremiumFactor = site.Solar.PremiumFactor;
    w.Text(1949, IsSolarPremiumMasked(p.Solar) ? g_AppData.GetMaskedText() : Amount(p.Solar));

    p.Winery = ShowWinery(site, w, out);
    const bool wineryShown =
        (p.Winery != 0) || (CBoraszat::IsHighLimitApproved(site.Winery.LimitIndex) != 0);

    const unsigned glassPremium = ShowGlass(site, w, t);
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

SitePremiumTexts BuildSitePremiumTexts(CTavrin& offer, int siteIndex,
                                       const std::function<void(CTelephely&)>& pageValues, bool withContractLabel) {
    SitePremiumTexts texts;
    {
        PageValuesInPlace edit(offer);
        CTelephely* site = edit.Site(siteIndex);
        if (!site) return texts;
        pageValues(*site);
        texts = BuildSitePremiumTexts(offer, siteIndex, withContractLabel);
    }
    CTelephely& stored = offer.Sites[static_cast<std::size_t>(siteIndex)];
    if (stored.Winery.AutoMinimum) stored.Winery.PremiumFactor = texts.WineryPremiumFactor;
    if (stored.Solar.AutoMinimum) stored.Solar.PremiumFactor = texts.SolarPremiumFactor;
    return texts;
}
