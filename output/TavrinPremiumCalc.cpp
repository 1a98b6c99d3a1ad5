// Field texts of the premium calculation: every cover of the offer with its sum or limit, its
// deductible and its annual premium, then the discounts, the surcharge and the premium to pay.
// Every figure comes from the premium engine, so the page shows the offer's own premiums.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "document/ActivityTable.h"
#include "document/CTavrin.h"
#include "document/DateHelpers.h"
#include "document/FixedTerm.h"
#include "document/MoneyText.h"
#include "document/Rounding.h"
#include "document/TableAt.h"
#include "document/TextHelpers.h"
#include "engine/OfferPagePremiums.h"
#include "engine/PrintedPremiums.h"
#include "engine/TariffTables.h"
#include "output/FieldTextFormats.h"
#include "output/TemplateFieldProviders.h"
#include "platform/core/Clock.h"

namespace {

constexpr const char* kDiffers = "Telephelyenként/épületenként eltérő";
constexpr const char* kDiffersShort = "eltérő";
constexpr int kOfferNumberMinLength = 6;

// An amount, empty when it is 0.
CString AmountOrEmpty(std::int64_t amount) {
    return amount == 0 ? CString() : AmountText(static_cast<ULONGLONG>(amount));
}

CString Formatted(const char* format, int value) {
    CString text;
    text.Format(format, value);
    return text;
}

// ForintsText appends " Ft" to AmountText's rendering, and MinimumText puts "de min. " in front of
// that. For 50000 the result reads "de min. " + AmountText(50000) + " Ft".
CString ForintsText(std::int64_t amount) { return AmountText(static_cast<ULONGLONG>(amount)) + " Ft"; }
CString MinimumText(std::int64_t amount) { return "de min. " + ForintsText(amount); }

// Takes its argument by value, so the caller's text stays untouched. Both sides of every street
// and description comparison pass through RemoveBlanksLower here, so the two sides are always
// compared in the same normalised form.
CString Compared(CString text) {
    RemoveBlanksLower(text);
    return text;
}

// Postal code, town, then street, as "%d %s, %s".
CString AddressText(const CCim& address) {
    CString text;
    text.Format("%d %s, %s", address.PostalCode, static_cast<const char*>(address.Town), static_cast<const char*>(address.Street));
    return text;
}

// A site counts as having an activity only when the code looked up for its ActivityIndex is
// non-empty. Activity skips sites without one.
bool HasActivity(const CTelephely& site) { return !GetActivityCode(site.ActivityIndex).IsEmpty(); }

// The uniform value of a per-site quantity among the complete sites that carry a premium: the
// value of the last such site, when every other complete site with a premium has it too.
// No such site gives no value: the field then stays empty.
struct Uniform {
    // The quantity of the last complete site whose premium is non-zero.
    std::int64_t value = 0;
    // Cleared by the second pass of UniformAmong as soon as any qualifying site has a different
    // quantity.
    bool uniform = true;
    // True once at least one complete site with a premium was seen. When false, value is
    // meaningless.
    bool found = false;
};

// A discount's word in the granted list, with the test on the offer that says whether it was
// granted.
struct DiscountWord {
    const char* word;
    bool (*granted)(const CTavrin&);
};

// The table's order is the order in which the words appear in the list.
const std::array<DiscountWord, 10> kDiscountWords = {{
    {"tartam", [](const CTavrin& o) { return o.Header.TermDiscount != 0; }},
    {"egzisztencia", [](const CTavrin& o) { return o.Header.StartUpDiscount != 0; }},
    {"mennyiségi", [](const CTavrin& o) { return o.Header.QuantityDiscountChoice > 0; }},
    {"hűség", [](const CTavrin& o) { return o.Header.LoyaltyDiscountChoice != 0; }},
    {"képviselői", [](const CTavrin& o) { return o.Header.AgentDiscountChoice != 0; }},
    {"kiemelt szakma", [](const CTavrin& o) { return o.Header.PriorityTradeDiscountChoice != 0; }},
    {"szakreferensi", [](const CTavrin& o) { return o.Header.SpecialistDiscountChoice != 0; }},
    {"kockázati", [](const CTavrin& o) { return o.Header.RiskDiscountChoice != 0; }},
    {"inkasszó", [](const CTavrin& o) { return o.Header.DirectDebitDiscountChoice != 0; }},
    {"üzl.pol.", [](const CTavrin& o) { return o.BusinessPolicyDiscount != 0; }},
}};

// Joins the words of the granted discounts with ", " and wraps them in parentheses. With the term
// and loyalty discounts granted this gives "(tartam, hűség)". With none granted the text stays
// empty, without parentheses.
CString DiscountsGranted(const CTavrin& offer) {
    CString words;
    for (const DiscountWord& discount : kDiscountWords) {
        if (!discount.granted(offer)) continue;
        if (!words.IsEmpty()) words += ", ";
        words += discount.word;
    }
    return words.IsEmpty() ? words : "(" + words + ")";
}

// Liability limits of a kind in million forints: element 0 per claim, 1 per year.
CString LimitMillions(int choice, int element) {
    // An invalid choice gives an empty text rather than reading the table.
    if (!CTavrin::IsValidLimitIndex(choice)) return {};
    // The choice selects the row of the pair table, and element selects the per-claim (0) or
    // per-year (1) value.
    return Formatted("%d", TableAt(TableAt(g_LiabilityLimitPairTable, choice), element));
}

// The texts of the premium calculation, computed once per field from the current offer.
class PremiumCalcTexts {
public:
    // A field's text, or no value when the field belongs to another group.
    using Answer = std::optional<CString>;

    // Holds references only. GetPremiumCalcFieldText builds one of these per call, so it never
    // outlives the offer.
    explicit PremiumCalcTexts(CTavrin& offer) : o(offer), h(offer.Header) {}

    CString Text(int field);

private:
    // The site whose data stand for the offer when it has one complete site: the one with the
    // highest fire class, or the complete site itself when no site has a fire class.
    const CTelephely& RepresentativeSite() const {
        // A negative index means no site has a fire class.
        int index = o.FindSiteWithHighestFireClass();
        // FirstCompleteSite gives 0 even when no site is complete.
        if (index < 0) index = FirstCompleteSite();
        const CTelephely* site = o.SiteAt(index);
        // When SiteAt finds no site at that index, the first entry of Sites stands in.
        return site ? *site : FirstSite();
    }
    int FirstCompleteSite() const {
        for (int index = 0; index < o.SitesInUse(); ++index)
            if (o.IsSiteComplete(index)) return index;
        return 0;
    }
    // With exactly one complete site, that site's data are printed directly. Otherwise the helpers
    // compare values across sites.
    bool OneCompleteSite() const { return o.CountCompleteSites() == 1; }
    // Covers every site in use, complete or not. AllSitesAsFirst therefore also compares
    // incomplete sites, unlike UniformAmong.
    std::span<const CTelephely> SitesInUse() const { return std::span<const CTelephely>(o.Sites).first(o.SitesInUse()); }
    const CTelephely& FirstSite() const { return o.Sites[0]; }

    template <class Quantity, class Premium>
    Uniform UniformAmong(Quantity quantity, Premium premium) const {
        // Two passes are needed. The first finds the last qualifying value, and the second checks
        // every qualifying site against it. For deductibles 10000 (premium), 20000 (no premium)
        // and 10000 (premium), the result is value 10000 with uniform true, because the site
        // without a premium is ignored.
        Uniform result;
        for (int index = 0; index < o.SitesInUse(); ++index)
            if (o.IsSiteComplete(index) && premium(o.Sites[static_cast<size_t>(index)]) != 0) {
                result.value = quantity(o.Sites[static_cast<size_t>(index)]);
                result.found = true;
            }
        for (int index = 0; index < o.SitesInUse(); ++index) {
            const CTelephely& site = o.Sites[static_cast<size_t>(index)];
            if (o.IsSiteComplete(index) && premium(site) != 0 && quantity(site) != result.value) result.uniform = false;
        }
        return result;
    }

    template <class Same>
    bool AllSitesAsFirst(Same same) const {
        // Site 0 is compared with itself, so a single site in use is always uniform.
        return std::ranges::all_of(SitesInUse(), [&](const CTelephely& site) { return same(site, FirstSite()); });
    }

    CString RiskLocation() const;
    CString Activity(CString (*text)(int), const char* differs) const;
    CString ActivityDescription() const;
    CString SiteDeductible(int (CTelephely::*deductible)() const, ULONGLONG (CTelephely::*premium)() const) const;
    Uniform EquipmentDeductibleMinimum() const;
    CString FirstRiskShare() const;
    CString Title() const;

    // The equipment cover is the site electrical premiums plus the computer premium. When it is 0,
    // the equipment sum and deductible fields stay empty.
    ULONGLONG EquipmentPremium() const { return o.SumSiteElectricalPremiums() + o.GetComputerPremium(); }
    // The liability premium after the engine applies the minimum that belongs to the general
    // liability limit choice.
    ULONGLONG LiabilityPremium() const { return CTavrin::ApplyLiabilityMinimum(o.GetLiabilityPremiumTotal(), h.GeneralLiabilityLimitChoice); }
    // The engine's figures of the offer page: premiums with their minimums and the totals.
    const OfferPagePremiums& Premiums() { return PagePremiums(o); }
    const OfferSummaryFigures& Totals() { return PageSummaryFigures(o); }
    // The vehicles' values at the base, loading and theft rates; 0 for an extra not taken.
    ULONGLONG TransitPart(int part) const { return GetTransitPartPremiums(o).at(static_cast<size_t>(part)); }
    ULONGLONG PupilPremium() const { return o.GetPupilLiabilityPremium(h.PupilCount); }
    ULONGLONG GlassPremium() const { return o.GetGlassPremium(h.GlassCoverKind, h.GlassLimitChoice); }
    bool FixedTerm() const { return IsFixedTerm(h.TermKind); }
    double ShortTermReduction() const { return CTavrin::GetShortTermReduction(h.ShortTermChoice); }
    // The first value is widened before adding, so the sum is worked out in 64 bits.
    std::int64_t TransitValues() const { return std::int64_t{h.TransitValue1} + h.TransitValue2 + h.TransitValue3; }
    ULONGLONG InterruptionLimit() const {
        return CTavrin::GetInterruptionLimit(static_cast<ULONGLONG>(h.InterruptionBasis), h.InterruptionPeriodChoice);
    }
    // The winery fields need both a winery premium on some site and the winery module on the
    // offer.
    bool WineryShown() { return o.SumSiteWineryPremiums() != 0 && o.HasWineryModule(); }
    bool SolarInterruptionShown() { return h.SolarInterruption.GetPremium() != 0 && o.SumSiteSolarPremiums() != 0; }

    Answer PremiumText(int field);
    Answer SumText(int field);
    Answer DeductibleText(int field);
    Answer TotalText(int field);
    Answer HeaderText(int field);

    CTavrin& o;
    const CAjanlat& h;
};

CString PremiumCalcTexts::RiskLocation() const {
    if (o.CountCompleteSites() == 0) return {};  // no site names a place yet
    // Several complete sites share one address only when every site in use has the same postal
    // code and normalised street. The town is not compared.
    if (OneCompleteSite()) return AddressText(RepresentativeSite().Address);
    const bool sameAddress = AllSitesAsFirst([](const CTelephely& site, const CTelephely& first) {
        return site.Address.PostalCode == first.Address.PostalCode && Compared(site.Address.Street) == Compared(first.Address.Street);
    });
    if (sameAddress) return AddressText(FirstSite().Address);
    // For example, three complete sites at different addresses give "Több telephely is biztosított
    // (3 db)".
    return Formatted("Több telephely is biztosított (%d db)", o.CountCompleteSites());
}

// The activity's name or code: the representative site's, or the one every site with an activity
// shares.
CString PremiumCalcTexts::Activity(CString (*text)(int), const char* differs) const {
    if (OneCompleteSite()) return text(RepresentativeSite().ActivityIndex);
    const CTelephely* first = nullptr;
    for (const CTelephely& site : SitesInUse()) {
        if (!HasActivity(site)) continue;
        // The first site with an activity fixes the index. Any later site with another index ends
        // the walk with the differs text.
        if (!first) first = &site;
        else if (site.ActivityIndex != first->ActivityIndex) return differs;
    }
    // No site with an activity gives an empty text.
    return first ? text(first->ActivityIndex) : CString();
}

CString PremiumCalcTexts::ActivityDescription() const {
    // The one complete site's description is printed as stored, not normalised.
    if (OneCompleteSite()) return RepresentativeSite().ActivityDescription;
    const bool same = AllSitesAsFirst([](const CTelephely& site, const CTelephely& first) {
        return Compared(site.ActivityDescription) == Compared(first.ActivityDescription);
    });
    return same ? FirstSite().ActivityDescription : CString(kDiffers);
}

CString PremiumCalcTexts::SiteDeductible(int (CTelephely::*deductible)() const, ULONGLONG (CTelephely::*premium)() const) const {
    // With one site its deductible is printed even if that site has no premium of the kind. The
    // caller's TextIf checks only the offer-wide premium.
    if (OneCompleteSite()) return ForintsText((RepresentativeSite().*deductible)());
    // The member pointers choose which deductible and which premium are read, so the property and
    // burglary fields share this code.
    const Uniform common = UniformAmong([&](const CTelephely& s) { return std::int64_t{(s.*deductible)()}; },
                                        [&](const CTelephely& s) { return (s.*premium)(); });
    if (!common.found) return {};
    return common.uniform ? ForintsText(common.value) : CString(kDiffersShort);
}

Uniform PremiumCalcTexts::EquipmentDeductibleMinimum() const {
    // One site is reported as found and uniform whatever its premium.
    if (OneCompleteSite()) return {RepresentativeSite().GetDeductibleMinimum(), true, true};
    // A site takes part when its electrical and computer premiums together are non-zero.
    return UniformAmong([](const CTelephely& s) { return std::int64_t{s.GetDeductibleMinimum()}; },
                        [](const CTelephely& s) { return static_cast<std::int64_t>(s.GetElectricalPremium()) + s.GetComputerPremium(); });
}

CString PremiumCalcTexts::FirstRiskShare() const {
    double percent = 0;
    if (OneCompleteSite()) {
        percent = RepresentativeSite().GetFirstRiskPercent();
    } else {
        // The stored FirstRiskShare is compared, while the percent printed comes from
        // GetFirstRiskPercent.
        const bool same = AllSitesAsFirst([](const CTelephely& site, const CTelephely& first) { return site.FirstRiskShare == first.FirstRiskShare; });
        if (!same) return "hányadrész:eltérő";
        percent = FirstSite().GetFirstRiskPercent();
    }
    const int whole = static_cast<int>(percent);
    CString text;
    // Below 3 the share is printed with one decimal, and below 1 it prints nothing. From 3 up it
    // is truncated to whole percents. For example, 2.5 gives "hányadrész:2.5 %", 0.5 gives empty,
    // and 7.8 gives "hányadrész:7 %".
    if (percent < 3) {
        if (whole != 0) text.Format("hányadrész:%.1f %%", percent);
    } else {
        text.Format("hányadrész:%d %%", whole);
    }
    return text;
}

CString PremiumCalcTexts::Title() const {
    // With no product group found, a generic title is used.
    if (o.FindProductGroup() == -1) return "vállalkozói vagyon- és felelősségbiztosítási díjkalkuláció";
    CString title = o.GetProductGroupTitle();
    // Every occurrence of "ajánlat" in the group title is replaced, turning the offer title into
    // the calculation's title.
    title.Replace("ajánlat", "díjkalkuláció");
    return title;
}

PremiumCalcTexts::Answer PremiumCalcTexts::HeaderText(int field) {
    // Formatted on each HeaderText call, whatever the field, because Text asks this group first.
    const CString offerNumber = o.FormatOfferNumber();
    // A number shorter than kOfferNumberMinLength hides both the number and its label in fields 88
    // and 89.
    const bool numbered = offerNumber.GetLength() >= kOfferNumberMinLength;
    switch (field) {
    case 1: return o.PartyName;
    case 2: return RiskLocation();
    case 3: return Activity(&GetActivityName, kDiffers);
    case 4: return Activity(&GetActivityCode, kDiffersShort);
    case 5: return AmountText(o.SumSiteBuildingSums());
    case 6: return AmountText(o.SumSiteMachinerySums());
    case 7: return AmountText(o.SumSiteStockSums());
    case 8: return AmountText(o.SumSiteCashSums());
    case 9: return AmountText(o.SumSiteAdditionalCostSums());
    case 10: return AmountText(o.GetTotalPropertySum());
    // Unlike field 10, field 54 shows the total property sum only when some site has a property
    // premium.
    case 54: return TextIf(o.SumSitePropertyPremiums() != 0, AmountText(o.GetTotalPropertySum()));
    case 90: return ActivityDescription();
    case 88: return TextIf(numbered, offerNumber);
    case 89: return TextIf(numbered, "Sorszám:");
    case 91: {
        // ContractKind 0 leaves the field empty. Otherwise the trimmed policy number is used, with
        // a dotted line for handwriting when it is blank.
        if (o.ContractKind == 0) return CString();
        const CString policy = GetTrimmed(o.RevisedPolicyNumber);
        CString text;
        text.Format("az %s kötvényszámú ajánlat(ok) átdolgozására",
                    policy.IsEmpty() ? "................................." : static_cast<const char*>(policy));
        return text;
    }
    case 92: return Title();
    case 47: return o.BrokerName;
    // Today's date, so the printed text depends on the day of printing.
    case 48: return FormatLongDate(Clock::Today());
    // No value here lets Text try the next group.
    default: return std::nullopt;
    }
}

PremiumCalcTexts::Answer PremiumCalcTexts::PremiumText(int field) {
    switch (field) {
    // The base property premium is the property premium minus the extended cover, clamped at 0.
    // For example, 120000 − 30000 gives 90000. When the extended cover exceeds the property
    // premium the result is 0, and the field is empty.
    case 11: return AmountOrEmpty(std::max<std::int64_t>(0, static_cast<std::int64_t>(o.SumSitePropertyPremiums()) - o.SumSiteExtendedCoverPremiums()));
    case 12: return AmountOrEmpty(o.SumSiteExtendedCoverPremiums());
    case 13: return AmountOrEmpty(Premiums().PropertyWithMinimum);
    case 14: return AmountOrEmpty(o.SumSiteBurglaryPremiums());
    case 15: return AmountOrEmpty(o.SumSiteElectricalPremiums());
    case 16: return AmountOrEmpty(o.GetComputerPremium());
    case 17: return AmountOrEmpty(Premiums().EquipmentWithMinimum);
    // Data backup is shown only alongside a computer premium.
    case 93: return TextIf(o.GetComputerPremium() != 0, AmountOrEmpty(o.SumSiteDataBackupPremiums()));
    case 18: return AmountOrEmpty(GlassPremium());
    case 19: return AmountOrEmpty(o.GetCourierRobberyPremium());
    case 20: return AmountOrEmpty(o.GetInterruptionPremium());
    // Fields 21 to 23 map to parts 0 to 2: the base, loading and theft values.
    case 21: case 22: case 23: return AmountOrEmpty(TransitPart(field - 21));
    case 24: return AmountOrEmpty(o.GetTransitPremium());
    // Fields 25 to 27 map to liability kinds 0 to 2, in the same order as the limit pairs in
    // fields 64 to 69.
    case 25: case 26: case 27: return AmountOrEmpty(o.GetLiabilityPremium(field - 25));
    case 28: return AmountOrEmpty(PupilPremium());
    case 29: return AmountOrEmpty(LiabilityPremium());
    case 94: return TextIf(WineryShown(), o.GetWineryClassText());
    case 95: return TextIf(WineryShown(), CBoraszat::GetDeductibleText());
    case 96: return TextIf(WineryShown(), AmountOrEmpty(o.SumSiteWineryPremiums()));
    case 97: return AmountOrEmpty(o.SumSiteSolarPremiums());
    case 100: return TextIf(o.SumSiteSolarPremiums() != 0, AmountOrEmpty(o.GetTotalSolarSum()));
    case 98: return TextIf(SolarInterruptionShown(), AmountOrEmpty(h.SolarInterruption.GetPeriodAmount()));
    case 99: return TextIf(SolarInterruptionShown(), AmountOrEmpty(h.SolarInterruption.GetPremium()));
    default: return std::nullopt;
    }
}

PremiumCalcTexts::Answer PremiumCalcTexts::SumText(int field) {
    switch (field) {
    case 56: return TextIf(o.SumSiteBurglaryPremiums() != 0, AmountOrEmpty(o.SumSiteBurglaryFirstRisk()));
    case 57: return TextIf(o.SumSiteElectricalPremiums() != 0, AmountOrEmpty(o.SumSiteElectricalSums()));
    case 58: return TextIf(o.GetComputerPremium() != 0, AmountOrEmpty(o.SumSiteComputerSums()));
    case 59:
        // Unlike its neighbours, field 59 uses AmountText, so a zero sum still prints when an
        // equipment premium exists.
        return TextIf(EquipmentPremium() != 0, AmountText(static_cast<ULONGLONG>(static_cast<std::int64_t>(o.SumSiteElectricalSums()) + o.SumSiteComputerSums())));
    case 60: return TextIf(GlassPremium() != 0, AmountOrEmpty(o.GetGlassLimit(h.GlassCoverKind, h.GlassLimitChoice)));
    case 61: return TextIf(o.GetCourierRobberyPremium() != 0, AmountOrEmpty(h.CourierRobberySum));
    case 62: return TextIf(o.GetInterruptionPremium() != 0, AmountOrEmpty(InterruptionLimit()));
    case 63: return TextIf(o.GetTransitPremium() != 0, AmountOrEmpty(TransitValues()));
    case 52: return TextIf(o.GetInterruptionPremium() != 0, Formatted("%d", h.GetInterruptionPeriodMonths()));
    case 49: return AmountOrEmpty(h.PupilCount);
    case 50: return AmountOrEmpty(h.EmployeeCount);
    case 51: return AmountOrEmpty(h.Turnover);
    // Field 64 takes element 0 (per claim) and field 65 takes element 1 (per year). The same holds
    // for 66/67 and 68/69.
    case 64: case 65: return TextIf(o.GetLiabilityPremium(0) != 0, LimitMillions(h.GeneralLiabilityLimitChoice, field - 64));
    case 66: case 67: return TextIf(o.GetLiabilityPremium(1) != 0, LimitMillions(h.EmployerLiabilityLimitChoice, field - 66));
    case 68: case 69: return TextIf(o.GetLiabilityPremium(2) != 0, LimitMillions(h.ProductLiabilityLimitChoice, field - 68));
    case 70: return TextIf(PupilPremium() != 0, "2");
    case 53: return h.GlassCoverKind != 0 ? "első kockázatra" : "tételes";
    // NoTurnover changes the label and unit of the figure printed in field 51.
    case 86: return o.NoTurnover ? "igénybe vett terület:" : "nettó éves forgalom:";
    case 87: return o.NoTurnover ? "m2" : "eFt";
    default: return std::nullopt;
    }
}

PremiumCalcTexts::Answer PremiumCalcTexts::DeductibleText(int field) {
    switch (field) {
    case 35:
        return TextIf(o.SumSitePropertyPremiums() != 0, SiteDeductible(&CTelephely::GetPropertyDeductible, &CTelephely::GetPropertyPremium));
    case 36:
        return TextIf(o.SumSiteBurglaryPremiums() != 0, SiteDeductible(&CTelephely::GetBurglaryDeductible, &CTelephely::GetBurglaryPremium));
    case 37: {
        // Fields 37 and 38 each compute the minimum afresh. Field 37 shows the percentage only
        // when every qualifying site shares one minimum.
        const Uniform minimum = EquipmentDeductibleMinimum();
        return TextIf(EquipmentPremium() != 0 && minimum.found && minimum.uniform, "10 %%");
    }
    case 38: {
        const Uniform minimum = EquipmentDeductibleMinimum();
        if (EquipmentPremium() == 0 || !minimum.found) return CString();
        // Differing minimums print the short differs text instead of an amount.
        return minimum.uniform ? MinimumText(minimum.value) : CString(kDiffersShort);
    }
    case 39: return TextIf(GlassPremium() != 0, "1.000 Ft");
    case 40: return TextIf(o.GetCourierRobberyPremium() != 0, "10.000 Ft");
    case 41: return TextIf(LiabilityPremium() != 0, "10%");
    case 42: return TextIf(LiabilityPremium() != 0, MinimumText(h.GetLiabilityDeductibleMinimum()));
    case 73: return TextIf(o.GetInterruptionPremium() != 0, "3 nap,");
    case 74: return TextIf(o.GetInterruptionPremium() != 0, "de min. 100.000 Ft");
    case 75: return TextIf(TransitPart(0) != 0, "10%%,");
    case 76: return TextIf(TransitPart(0) != 0, "de min. 50.000 Ft");
    case 77: case 78: {
        // Transit parts 1 and 2 are the extras. Either one being taken shows their common
        // deductible.
        const bool extras = TransitPart(1) != 0 || TransitPart(2) != 0;
        return TextIf(extras, field == 77 ? "10%%," : "de min. 100.000 Ft");
    }
    // Fields 79 to 81 and 83 to 85 carry the per-claim and per-year units for liability kinds 0 to
    // 2.
    case 79: case 80: case 81: return TextIf(o.GetLiabilityPremium(field - 79) != 0, "M Ft/kár,");
    case 83: case 84: case 85: return TextIf(o.GetLiabilityPremium(field - 83) != 0, "M Ft/év");
    case 82: return TextIf(PupilPremium() != 0, "M Ft/kár/év");
    case 55: return TextIf(o.SumSiteBurglaryPremiums() != 0, FirstRiskShare());
    default: return std::nullopt;
    }
}

PremiumCalcTexts::Answer PremiumCalcTexts::TotalText(int field) {
    switch (field) {
    case 30: return AmountText(Totals().Total);
    case 31: return AmountText(Totals().Discount);
    case 32: return AmountText(Totals().Surcharge);
    case 43: return Formatted("%d%%", RoundToInt(o.GetTariffDiscountPercent()));
    case 72: return DiscountsGranted(o);
    // A fixed term has no instalment surcharge. Otherwise the rate is scaled to percent and
    // rounded, so 0.05 prints as "5%".
    case 44: return FixedTerm() ? CString("0%%") : Formatted("%d%%", RoundToInt(CTavrin::GetSurchargeRate(h.PaymentFrequency) * 100));
    case 45: {
        if (FixedTerm()) return CString();
        CString text;
        text.Format("(fizetési ütem: %s)", TableAt(g_PaymentFrequencyTextTable, h.PaymentFrequency));
        return text;
    }
    case 71: {
        if (!FixedTerm()) return "Éves díj összesen";
        CString text;
        // The reduction is truncated, not rounded, so 0.155 prints as 15.
        text.Format("Tartam: %d hónap, tartam engedménye: %d%%", MonthsBetweenDates(h.FixedTermStart, h.FixedTermEnd),
                    static_cast<int>(ShortTermReduction() * 100));
        return text;
    }
    // The engine picks the annual figure according to whether the contract has a fixed term.
    case 33: return AmountText(Totals().AnnualLine(FixedTerm()));
    case 46: return FixedTerm() ? "Határozott idejű szerződés egyszeri díja" : "Gyakoriság szerinti díjrészlet";
    // Likewise, the engine picks between the one-off premium and the instalment.
    case 34: return AmountText(Totals().PaymentLine(FixedTerm()));
    default: return std::nullopt;
    }
}

CString PremiumCalcTexts::Text(int field) {
    using Part = Answer (PremiumCalcTexts::*)(int);
    // Each field from 1 to 100 is answered by exactly one group, so the first non-empty answer is
    // the field's text. The order matters only for how many switches are run.
    for (Part part : {&PremiumCalcTexts::HeaderText, &PremiumCalcTexts::PremiumText, &PremiumCalcTexts::SumText,
                      &PremiumCalcTexts::DeductibleText, &PremiumCalcTexts::TotalText}) {
        if (Answer text = (this->*part)(field)) return *text;
    }
    return {};
}

}  // namespace

CString CTavrin::GetPremiumCalcFieldText(int field) {
    // Numbers outside 1 to 100 give an empty text without building the texts object.
    if (field < 1 || field > 100) return {};
    return PremiumCalcTexts(*this).Text(field);
}
