// Field texts of a site's solar plant on the solar site pages: the module, its deductible, sum and
// premium, the risk answers and the supplementary risks prepared in g_SolarRiskLines.
#include "document/CTavrin.h"
#include "output/CPrintList.h"
#include "output/FieldTextFormats.h"
#include "output/SiteSheetFigures.h"

namespace {

constexpr int kFirstRiskAnswerField = 255, kLastRiskAnswerField = 261;
constexpr int kFirstRiskLineField = 270, kLastRiskLineField = 275;
// Below this the solar site page asks the second page's fields (on the summary page the winery's
// 152-154 stay the winery's).
constexpr int kFirstSolarField = 200;

CString ModuleText(const CNaperomu& plant) {
    if (plant.NamedPerilsModule) return "megnevezett veszélynemekre szóló modul";
    if (plant.ElectricalModule) return "elektromos berendezések modul";
    return {};
}

CString DeductibleText(const CNaperomu& plant) {
    if (plant.NamedPerilsModule) return "önresz: " + CNaperomu::GetFixedDeductibleText(plant.FixedDeductibleChoice);
    if (plant.ElectricalModule) return "önresz: " + CNaperomu::GetPctDeductibleText(plant.PctDeductibleChoice);
    return {};
}

}  // namespace

CString CTavrin::GetSolarSiteFieldText(int site, int field) {
    if (SiteAt(site) == nullptr) return {};
    CTelephely& sheet = Sites[static_cast<size_t>(site)];
    if (field >= kFirstRiskLineField && field <= kLastRiskLineField)
        return g_SolarRiskLines.GetLine(field - kFirstRiskLineField);
    const bool solarField = (field >= 152 && field <= 154) || (field >= 250 && field <= 261) || (field >= 280 && field <= 282);
    if (!solarField) return GetSiteSheet2FieldText(site, field);
    CNaperomu& plant = sheet.Solar;
    const ULONGLONG premium = plant.GetAnnualPremium();
    if (premium == 0) return {};
    if (field >= kFirstRiskAnswerField && field <= kLastRiskAnswerField)
        return TextIf(plant.GetRiskAnswer(field - kFirstRiskAnswerField) != 0, "X");
    switch (field) {
    case 152:
    case 280: return "Naperőmű biztosítás";
    case 153:
    case 253:
    case 281: return AmountAlsoZero(plant.SumInsured);
    case 154:
    case 254:
    case 282: return AmountOrEmpty(premium);
    case 250: return ModuleText(plant);
    case 251: return DeductibleText(plant);
    case 252: return MultiplierNote(sheet.Multiplier[SiteMultiplierSlot::Solar]);
    default: return {};
    }
}

CString CTavrin::GetSolarSheetFieldText(int site, int field) {
    return field < kFirstSolarField ? GetSiteSheet2FieldText(site, field) : GetSolarSiteFieldText(site, field);
}
