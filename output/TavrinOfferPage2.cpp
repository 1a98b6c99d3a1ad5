// Field texts of offer page 2: the covers of the contract as a whole (glass, courier robbery,
// business interruption, transit, the four liability covers, the solar plants' business
// interruption), each with its sums, rates, modifiers, premium and internal multiplier. The rates,
// modifiers and premiums are the engine's figures of the covers (GetOfferCoverFigures,
// GetLiabilityFigures), as the offer page shows them, so that the printed lines add up to the
// printed premium.
#include <cmath>

#include "document/CTavrin.h"
#include "document/CoverFigures.h"
#include "document/MoneyText.h"
#include "output/FieldTextFormats.h"

namespace {

// The pupils' liability limit, printed in field 157 as "2 M Ft/kár/év".
constexpr int kPupilLimitMillions = 2;
// A multiplier within 0.0001 of 1 counts as 1 and prints nothing. For example, 1.00005 stays blank
// while 1.05 prints "kockázati szorzó:1.05".
constexpr double kMultiplierTolerance = 0.0001;

// A tariff rate before the cover's multiplier; the printed offer leaves it out where the
// multiplier is 0.
CString TariffRateText(double tariffRate, double multiplier) {
    // With a multiplier of 0 the rate field is left empty.
    return TextIf(multiplier != 0, DecimalText(tariffRate, 2));
}

// Glass (first loss only; the itemised glass belongs to the sites).
CString GlassText(const CTavrin& offer, int field) {
    // Both the premium and the printed limit are asked for with the header's glass kind and limit
    // choice. Field 60 is the limit and 61 the premium. A kind of 0 blanks both.
    const CAjanlat& h = offer.Header;
    const ULONGLONG premium = offer.GetGlassPremium(h.GlassCoverKind, h.GlassLimitChoice);
    if (!h.GlassCoverKind || premium == 0) return {};
    if (field == 60) return AmountText(static_cast<ULONGLONG>(offer.GetGlassLimit(h.GlassCoverKind, h.GlassLimitChoice)));
    return AmountText(premium);
}

// Field 62 is the insured sum, 63 the rate and 64 the premium. A zero premium blanks all three.
CString CourierRobberyText(const CTavrin& offer, int field) {
    const CAjanlat& h = offer.Header;
    const ULONGLONG premium = offer.GetCourierRobberyPremium();
    if (premium == 0) return {};
    switch (field) {
    case 62: return AmountText(h.CourierRobberySum);
    case 63: return DecimalText(offer.GetCourierRobberyRate(), 2);
    default: return AmountText(premium);
    }
}

// Fields 65 to 70 hold the figures and 71 the premium. The engine's cover figures are fetched only
// after a nonzero premium is found, once for each field asked.
CString InterruptionText(const CTavrin& offer, int field) {
    const CAjanlat& h = offer.Header;
    const ULONGLONG premium = offer.GetInterruptionPremium();
    if (premium == 0) return {};
    const OfferCoverFigures f = offer.GetOfferCoverFigures();
    switch (field) {
    case 65: return IntToString(f.FireClass);
    case 66: return DecimalText(f.InterruptionTariffRate, 2);
    case 67: return IntToString(h.GetInterruptionPeriodMonths());
    case 68: return AmountText(h.InterruptionBasis);
    case 69: return AmountText(CTavrin::GetInterruptionLimit(static_cast<ULONGLONG>(h.InterruptionBasis), h.InterruptionPeriodChoice));
    case 70: return DecimalText(f.InterruptionRate, 2);
    default: return AmountText(premium);
    }
}

// One transit vehicle: its three field numbers and pointers to the header members they print.
struct Vehicle {
    int nameField, plateField, valueField;
    CString CAjanlat::*name;
    CString CAjanlat::*plate;
    int CAjanlat::*value;
};

// Vehicles 1 to 3 fill the runs 75–77, 78–80 and 81–83.
constexpr Vehicle kVehicles[] = {
    {75, 76, 77, &CAjanlat::TransitVehicleName1, &CAjanlat::TransitVehiclePlate1, &CAjanlat::TransitValue1},
    {78, 79, 80, &CAjanlat::TransitVehicleName2, &CAjanlat::TransitVehiclePlate2, &CAjanlat::TransitValue2},
    {81, 82, 83, &CAjanlat::TransitVehicleName3, &CAjanlat::TransitVehiclePlate3, &CAjanlat::TransitValue3},
};

// Value fields are answered before the premium check, so a stored value prints even when transit
// has no premium. A zero value stays blank. Names, plates and every other transit field need a
// nonzero premium.
CString TransitText(const CTavrin& offer, int field) {
    const CAjanlat& h = offer.Header;
    for (const Vehicle& vehicle : kVehicles) {
        // The values show whether or not the transit cover has a premium.
        if (field == vehicle.valueField) return TextIf(h.*vehicle.value != 0, AmountText(h.*vehicle.value));
    }
    const ULONGLONG premium = offer.GetTransitPremium();
    if (premium == 0) return {};
    for (const Vehicle& vehicle : kVehicles) {
        if (field == vehicle.nameField) return h.*vehicle.name;
        if (field == vehicle.plateField) return h.*vehicle.plate;
    }
    const OfferCoverFigures f = offer.GetOfferCoverFigures();
    switch (field) {
    // The loading rate (1) and theft rate (2) print only when those extras are chosen. Field 155
    // prints rate 0, and 74 prints the engine's combined transit rate.
    case 72: return TextIf(h.TransitLoading, DecimalText(offer.GetTransitRate(1), 2));
    case 73: return TextIf(h.TransitTheft, DecimalText(offer.GetTransitRate(2), 2));
    case 74: return DecimalText(f.TransitRate, 2);
    case 155: return DecimalText(offer.GetTransitRate(0), 2);
    // The base deductible text always prints when transit has a premium. The two extras'
    // deductibles print only with their options.
    case 152: return "10%, de min. 50.000 Ft";
    case 153: return TextIf(h.TransitLoading, "10%, de min. 100.000 Ft");
    case 154: return TextIf(h.TransitTheft, "10%, de min. 100.000 Ft");
    case 84: return AmountText(f.TransitSum);
    case 85: return AmountText(premium);
    default: return {};
    }
}

// What the liability fields share, read from the offer once a field: the engine's figures of the
// four covers.
struct Liability {
    // Built by LiabilityText only after the liability total is found nonzero, once for each field
    // asked. It holds references to the offer and its header, so it must not outlive the offer it
    // was built from.
    explicit Liability(const CTavrin& offer)
        : offer(offer),
          h(offer.Header),
          areaMode(offer.NoTurnover),
          turnover(static_cast<ULONGLONG>(offer.Header.Turnover)),
          f(offer.GetLiabilityFigures()) {}

    const CTavrin& offer;
    const CAjanlat& h;
    // Nonzero when the offer has no turnover, so rates count per square metre instead of per mille
    // of turnover.
    int areaMode;
    ULONGLONG turnover;  // or the floor area in m²
    LiabilityFigures f;
};

// An invalid limit index prints nothing. Otherwise it prints the pair GetLiabilityLimitPair gives
// for index 0 (per claim) and index 1 (per year), in millions.
CString LimitPairText(int index) {
    if (!CTavrin::IsValidLimitIndex(index)) return {};
    CString text;
    text.Format("%d M Ft/kár; %d M Ft/év", CTavrin::GetLiabilityLimitPair(index, 0), CTavrin::GetLiabilityLimitPair(index, 1));
    return text;
}

CString RateUnit(const Liability& l) { return l.areaMode ? "Ft/m2" : "‰"; }

// General liability uses fields 90 to 94 plus the heading (192) and unit (193). All of them stay
// blank without a general premium.
CString GeneralLiabilityText(const Liability& l, int field) {
    if (!l.offer.HasGeneralLiabilityPremium()) return {};
    const LiabilityFigures::OnTurnover& general = l.f.General;
    switch (field) {
    case 90: return TariffRateText(general.TariffRate, l.h.GeneralLiabilityMultiplier);
    case 91: return LimitPairText(l.h.GeneralLiabilityLimitChoice);
    case 92: return DecimalText(general.Modifier, 4);
    case 93: return DecimalText(general.Rate, 2);
    case 94: return AmountText(general.Premium);
    case 192: return l.areaMode ? "módosított díjtétel (Ft/m2)" : "módosított díjtétel (‰)";
    default: return RateUnit(l);  // 193
    }
}

// Employer's liability is counted per head. With no employees, or a negative count, every field of
// this cover is empty.
CString EmployerLiabilityText(const Liability& l, int field) {
    const int employees = l.h.EmployeeCount;
    if (employees <= 0) return {};
    const LiabilityFigures::PerHead& employer = l.f.Employer;
    switch (field) {
    case 95: return AmountText(employer.TariffRate);
    case 96: return AmountText(employees);
    case 97: return LimitPairText(l.h.EmployerLiabilityLimitChoice);
    case 98: return DecimalText(employer.Modifier, 4);
    case 99: return AmountText(employer.Rate);
    default: return AmountText(employer.Premium);  // 100
    }
}

// Product liability prints nothing when it is excluded or has no premium.
CString ProductLiabilityText(const Liability& l, int field) {
    if (l.h.NoProductLiability || !l.offer.HasProductLiabilityPremium()) return {};
    const LiabilityFigures::OnTurnover& product = l.f.Product;
    switch (field) {
    case 101: return TariffRateText(product.TariffRate, l.h.ProductLiabilityMultiplier);
    case 102: return LimitPairText(l.h.ProductLiabilityLimitChoice);
    case 103: return DecimalText(product.Modifier, 4);
    case 104: return DecimalText(product.Rate, 2);
    default: return AmountText(product.Premium);  // 105, with the funeral activity's floor
    }
}

// The premium is the one the offer charges, the class minimum by the pupil count included.
CString PupilLiabilityText(const Liability& l, int field) {
    // With no pupils every pupil field is empty. The tariff rate (106) is also blanked when the
    // pupil multiplier is 0.
    const int pupils = l.h.PupilCount;
    if (pupils <= 0) return {};
    switch (field) {
    case 106: return TextIf(l.h.PupilLiabilityMultiplier != 0, AmountText(l.f.PupilTariffRate));
    case 107: return IntToString(pupils);
    case 157: {
        CString text;
        text.Format("%d M Ft/kár/év", kPupilLimitMillions);
        return text;
    }
    default: return AmountText(l.f.PupilPremium);  // 108
    }
}

// Fields 190, 191 and 194 are answered before the total check, so the column headings print even
// when no liability premium exists. The unit in 194 still needs a product premium.
CString LiabilityText(const CTavrin& offer, int field) {
    const bool area = offer.NoTurnover != 0;
    if (field == 190) return area ? "terület" : "nettó éves forgalom";
    if (field == 191) return area ? "m2" : "e Ft";
    if (field == 194) return TextIf(offer.HasProductLiabilityPremium(), area ? "Ft/m2" : "‰");

    // A zero liability total blanks every other liability field, 157 included.
    const ULONGLONG total = offer.GetLiabilityPremiumTotal();
    if (total == 0) return {};
    const Liability l(offer);
    if ((field >= 90 && field <= 94) || field == 192 || field == 193) return GeneralLiabilityText(l, field);
    if (field >= 95 && field <= 100) return EmployerLiabilityText(l, field);
    if (field >= 101 && field <= 105) return ProductLiabilityText(l, field);
    if ((field >= 106 && field <= 108) || field == 157) return PupilLiabilityText(l, field);
    switch (field) {
    case 86: return IntToString(l.f.Class);
    case 87: return AmountText(l.turnover);
    case 88: {
        CString text;
        // The %% prints a literal percent sign. The minimum amount is passed to %s through the
        // const char* cast of the AmountText result.
        text.Format("10%%, de min. %s Ft", static_cast<const char*>(AmountText(offer.Header.GetLiabilityDeductibleMinimum())));
        return text;
    }
    // Degression applies only on turnover, so in area mode the field stays empty.
    case 89: return TextIf(!area, DecimalText(l.f.Degression, 2));
    // The total printed is the engine's liability total after the minimum for the general limit
    // choice is applied, the same rule page 3 uses in field 139.
    case 109: return AmountText(CTavrin::ApplyLiabilityMinimum(l.f.Total, offer.Header.GeneralLiabilityLimitChoice));
    default: return {};
    }
}

// Field 110 holds the period in months, 111 the amount, 112 the amount for the period and 113 the
// premium. A zero premium blanks all four.
CString SolarInterruptionText(const CTavrin& offer, int field) {
    const CNaperomuUzemszunet& cover = offer.Header.SolarInterruption;
    const ULONGLONG premium = cover.GetPremium();
    if (premium == 0) return {};
    switch (field) {
    case 110: return IntToString(CNaperomuUzemszunet::GetPeriodMonths(cover.PeriodIndex));
    case 111: return AmountText(cover.Amount);
    case 112: return AmountText(cover.GetPeriodAmount());
    default: return AmountText(premium);
    }
}

// A multiplier shows only where it changes the tariff of a cover the offer has.
CString MultiplierText(double multiplier) {
    if (std::fabs(multiplier - 1.0) <= kMultiplierTolerance) return {};
    CString text;
    text.Format("kockázati szorzó:%.2f", multiplier);
    return text;
}

// Each of the fields 200 to 207 prints a cover's multiplier only when that cover is on the offer,
// using the same tests as the cover's own fields above. Other numbers return empty.
CString MultiplierFieldText(const CTavrin& offer, int field) {
    const CAjanlat& h = offer.Header;
    switch (field) {
    case 200: return TextIf(h.GlassCoverKind && offer.GetGlassPremium(1, h.GlassLimitChoice) != 0, MultiplierText(h.GlassMultiplier));
    case 201: return TextIf(offer.GetCourierRobberyPremium() != 0, MultiplierText(h.CourierRobberyMultiplier));
    case 202: return TextIf(offer.GetInterruptionPremium() != 0, MultiplierText(h.InterruptionMultiplier));
    case 203: return TextIf(offer.GetTransitPremium() != 0, MultiplierText(h.TransitMultiplier));
    case 204: return TextIf(offer.HasGeneralLiabilityPremium(), MultiplierText(h.GeneralLiabilityMultiplier));
    case 205: return TextIf(h.EmployeeCount > 0, MultiplierText(h.EmployerLiabilityMultiplier));
    case 206: return TextIf(offer.HasProductLiabilityPremium(), MultiplierText(h.ProductLiabilityMultiplier));
    case 207: return TextIf(h.PupilCount != 0, MultiplierText(h.PupilLiabilityMultiplier));
    default: return {};
    }
}

// Both ends are inclusive.
bool InRange(int field, int first, int last) { return field >= first && field <= last; }

}  // namespace

// Each range goes to the helper that owns it, and anything else falls through to
// MultiplierFieldText. Fields 64 and 71, the premiums, reach their helpers' default branches.
CString CTavrin::GetOfferPage2FieldText(int /*site*/, int field) const {
    if (InRange(field, 60, 61)) return GlassText(*this, field);
    if (InRange(field, 62, 64)) return CourierRobberyText(*this, field);
    if (InRange(field, 65, 71)) return InterruptionText(*this, field);
    if (InRange(field, 72, 85) || InRange(field, 152, 155)) return TransitText(*this, field);
    if (InRange(field, 86, 109) || field == 157 || InRange(field, 190, 194)) return LiabilityText(*this, field);
    if (InRange(field, 110, 113)) return SolarInterruptionText(*this, field);
    return MultiplierFieldText(*this, field);
}
