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

// A premium of forints as the engine rounds it: RoundToInt read as an unsigned amount.
unsigned Premium(double forints) { return static_cast<unsigned>(RoundToInt(forints)); }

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

unsigned ShowBasicCover(const CTavrin& offer, const CTelephely& s, Writer& w, const Totals& t) {
    const double size = CTavrin::GetBasicTariffFactor(0, 0, offer.SumSitePropertySums());
    const double flammable = CTavrin::GetBasicTariffFactor(1, s.FlammableStructure, t.Property);
    const double pipes = CTavrin::GetBasicTariffFactor(2, s.ExtensivePipeNetwork, t.Property);
    const double deductible = CTavrin::GetBasicTariffFactor(3, s.PropertyDeductible, t.Property);
    const double product = deductible * (flammable * size * pipes);
    const double extended = CTavrin::GetBooleanFactor(s.ExtendedCover);
    const double basicRate =
        Round2Decimals(s.ClassRate[0] * product * s.Multiplier[SiteMultiplierSlot::Basic]);
    const double extendedRate = Round2Decimals(s.Multiplier[SiteMultiplierSlot::Extended] * (extended * product));
    w.Rate(1287, size);
    w.Rate(1283, flammable);
    w.Rate(1284, pipes);
    w.Rate(1285, deductible);
    w.Text(1286, Product(product));
    w.Rate(1289, s.ClassRate[0]);
    w.Rate(1288, extended);
    w.Rate(1291, basicRate);
    w.Rate(1290, extendedRate);
    w.Amount(1292, t.Property);
    w.Rate(1294, basicRate + extendedRate);
    const unsigned premium = Premium(t.Property * (basicRate + extendedRate));
    w.Amount(1296, premium);
    return premium;
}

// The share rule first: it can take the share back to "nincs" before the premium is worked.
unsigned ShowBurglary(CTavrin& offer, CTelephely& s, Writer& w, Totals& t, SitePremiumTexts& out) {
    const unsigned machinery = s.BurglaryMachinery ? s.GetMachinerySum() : 0;
    const unsigned stock = s.BurglaryStock ? s.GetStockSum() : 0;
    const unsigned cash = s.BurglaryCash ? static_cast<unsigned>(s.CashSum) : 0;
    const unsigned movables = machinery + stock;

    out.ShareListEnabled = movables >= kShareMovablesMinimum;
    if (!out.ShareListEnabled) {
        s.FirstRiskShare = 0;
    } else if (CTavrin::GetFirstRiskPercent(s.FirstRiskShare) * movables / 100 < kShareLimitMinimum) {
        s.FirstRiskShare = 0;
        out.ShareLimitRefused = true;
    }
    out.FirstRiskShare = s.FirstRiskShare;

    const double size = CTavrin::GetBurglaryTariffFactor(0, 0, offer.SumSiteBurglarySums());
    const double location = CTavrin::GetBurglaryTariffFactor(1, s.BurglaryLocation, 0);
    const double deductible = CTavrin::GetBurglaryTariffFactor(2, s.BurglaryDeductible, 0);
    const double share = CTavrin::GetBurglaryTariffFactor(3, s.FirstRiskShare, 0);
    const double product = share * (location * size * deductible);
    const double multiplier = s.Multiplier[SiteMultiplierSlot::Burglary];
    const double rate = Round2Decimals(multiplier * product * s.ClassRate[1]);
    const double cashRate = offer.GetBurglaryRateScale(multiplier, s.CashUsesMultiplier, s.ActivityIndex, s.CashSum);
    const double percent = CTavrin::GetFirstRiskPercent(s.FirstRiskShare);
    const auto limit = static_cast<unsigned>(percent * movables / 100);

    w.Rate(1305, size);
    w.Rate(1306, location);
    w.Rate(1307, deductible);
    w.Rate(1308, share);
    w.Text(1309, Product(product));
    w.Rate(1301, s.ClassRate[1]);
    w.Rate(1302, rate);
    w.Amount(1331, machinery);
    w.Amount(1332, stock);
    w.Amount(1329, movables);
    w.Rate(1327, rate);
    w.Text(1326, ShareText(percent));
    w.Amount(1325, limit);
    w.Amount(1330, cash);
    w.Rate(1328, cashRate);
    w.Amount(1324, cash);
    w.Amount(1333, double(movables) + cash);
    t.BurglaryLimit = s.NoBurglaryCover ? 0 : cash + limit;
    w.Amount(1323, t.BurglaryLimit);

    // The movables pay on their whole sum, not on the share's limit.
    const unsigned movablesPremium = s.NoBurglaryCover ? 0 : Premium(rate * movables);
    const unsigned cashPremium = s.NoBurglaryCover ? 0 : Premium(cashRate * cash);
    const unsigned premium = Add({movablesPremium, cashPremium});
    w.Amount(1321, movablesPremium);
    w.Amount(1322, cashPremium);
    w.Amount(1320, premium);
    return premium;
}

constexpr std::array<int, 4> kEquipmentRateLabels{1496, 1497, 1498, 1561};
constexpr std::array<int, 4> kEquipmentPremiumLabels{1499, 1500, 1501, 1567};

unsigned ShowEquipment(const CTelephely& s, Writer& w, Totals& t, SitePremiumTexts& out) {
    const double deductible = CTavrin::GetEquipmentDeductibleFactor(s.EquipmentDeductible);
    std::uint64_t sum = s.EquipmentTable.GetTotalSumInsured();
    for (std::size_t row = 0; row < 4; ++row) {
        const double rate =
            CTavrin::GetEquipmentRate(s.EquipmentCategory[row], static_cast<unsigned>(s.EquipmentOwnRate[row]));
        if (s.EquipmentCategory[row] != kOwnRateCategory)
            out.EquipmentRateFields[row] = {false, static_cast<unsigned>(rate)};
        const double modified =
            RoundDecimals(deductible * (s.Multiplier[SiteMultiplierSlot::ElectricalEquipment] * rate), 2);
        w.Rate(kEquipmentRateLabels[row], modified);
        w.Amount(kEquipmentPremiumLabels[row], s.GetElectricalRowPremium(static_cast<int>(row) + 1));
        sum += static_cast<unsigned>(s.EquipmentSum[row]);
    }
    t.EquipmentSum = static_cast<unsigned>(sum);
    w.Amount(1489, t.EquipmentSum);
    const unsigned premium = s.GetElectricalPremium();
    w.Amount(1502, premium);
    return premium;
}

// The rows of the transport cover pay the laptop tariff on top; the label turns red then.
unsigned ShowComputers(const CTavrin& offer, const CTelephely& s, Writer& w, Totals& t) {
    const double baseRate = CTavrin::GetComputerRate(offer.SumSiteComputerSums());
    const double rate = Round2Decimals(CTavrin::GetEquipmentDeductibleFactor(s.EquipmentDeductible) *
                                       (baseRate * s.Multiplier[SiteMultiplierSlot::Computers]));
    t.ComputerSum = s.GetComputerSum();
    const unsigned premium = s.GetComputerPremium();
    const bool transport = std::ranges::any_of(s.ComputerTransport, [](int flag) { return flag != 0; });
    w.Amount(1519, t.ComputerSum);
    w.Rate(1512, baseRate);
    w.Rate(1513, rate);
    w.Text(1514, Amount(premium), transport ? kRed : RGB(0, 0, 0));
    return premium;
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

// Area, unit price, multiplier and rate multiplied without rounding a rate; the premium is rounded.
unsigned ShowGlass(const CTelephely& s, Writer& w, Totals& t) {
    std::int64_t sums = 0;
    std::uint64_t premiums = 0;
    for (std::size_t row = 0; row < 4; ++row) {
        const int rate = CTelephely::GetGlassKindRate(s.GlassKind[row]);
        const std::int64_t sum = std::int64_t{s.GlassArea[row]} * s.GlassUnitPrice[row];
        const unsigned premium = Premium(s.Multiplier[SiteMultiplierSlot::ItemisedGlass] * rate * s.GlassArea[row] *
                                         s.GlassUnitPrice[row]);
        w.Amount(kGlassSumLabels[row], static_cast<double>(sum));
        w.Rate(kGlassRateLabels[row], rate);
        w.Amount(kGlassPremiumLabels[row], premium);
        sums = AddSaturated(sums, sum);
        premiums += premium;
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

    // Every site premium is banded by sums of all sites (the first-risk share changes none of
    // them); they are summed once for the whole answer.
    const BandingSumsScope bandingSums(offer);
    ShowSums(site, w, t);
    p.Basic = ShowBasicCover(offer, site, w, t);
    p.Burglary = ShowBurglary(offer, site, w, t, out);
    out.FirstEquipmentLabel = out.Labels.size();
    p.Equipment = ShowEquipment(site, w, t, out);
    p.Computers = ShowComputers(offer, site, w, t);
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
