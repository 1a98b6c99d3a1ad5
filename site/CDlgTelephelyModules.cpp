// The site sheet's module and activity buttons: the internal multipliers of the site's cover
// modules, the activity with everything that follows from it on the site and on the offer, and the
// data-recovery, solar-plant and building-characteristics dialogs. A dialog works on copies of the
// site record's values; the handler takes them back on OK and brings the page into line.
#include "engine/UnderwritingThresholds.h"
#include "site/CDlgTelephely.h"

#include <cmath>

#include "app/pages/CDlgAjanlat.h"
#include "app/pages/OfferPageIds.h"
#include "app/shell/CTavTabCtrl.h"
#include "app/shell/UserLevel.h"
#include "document/ActivityTable.h"
#include "document/CTavrin.h"
#include "document/FlagSet.h"
#include "document/ShellGlobals.h"
#include "engine/TariffTables.h"
#include "platform/core/CommandLine.h"
#include "platform/core/MessageBox.h"
#include "platform/gui/CComboBox.h"
#include "site/SiteHandlerRules.h"
#include "site/SiteSheetIds.h"
#include "site/dialogs/CDlgAdatmentes.h"
#include "site/dialogs/CDlgEpuletjellemzok.h"
#include "site/dialogs/CDlgExtra.h"
#include "site/dialogs/CDlgNaperomu.h"
#include "site/dialogs/CTEAORDlg.h"

namespace {

using namespace site_sheet;
namespace code = activity_code;
using offer_page::kMultiplierButtons;
using offer_page::kNoProductLiability;
using offer_page::kPriorityTradeList;

constexpr const char* kSolarMultiplierRefused =
    "Naperőművek esetében a kockázati szorzó értékének módosítása csak ZIZ felhasználók számára engedélyezett.";
constexpr const char* kDataRecoveryRefused =
    "Az adatmentés modul kötéséhez számítógép-biztosítás megléte szükséges.";
constexpr const char* kSolarPlantRefused =
    "A naperőmű modul adatainak kezelése a jelenlegi önrész beállításokat figyelembe véve csak ZIZ felhasználó "
    "által engedélyezett.";
constexpr const char* kCharacteristicsPerBuilding =
    "\"Több épület\" üzemmód alkalmazása esetén az egyes épületek jellemzői az épületeknél adhatók meg.";

// The listing mode of the activity picker that offers every activity.
constexpr int kPickerAllActivities = 2;

// The offer's service-liability clause, which belongs to funeral services, and the product and
// service liability multiplier those services take.
constexpr int kServiceLiabilityClauseBit = 11;
constexpr double kFuneralServicesMultiplier = 3.0;
constexpr double kNeutralMultiplier = 1.0;
constexpr double kMultiplierTolerance = 0.001;

bool IsWineryCode(int activityCode) {
    return activityCode == code::kWineryFirst || activityCode == code::kWinerySecond;
}

CString Formatted(const char* format, double value) {
    CString text;
    text.Format(format, value);
    return text;
}

}  // namespace

CDlgAjanlat* CDlgTelephely::OfferPageOfTabs() const {
    auto* tabs = dynamic_cast<CTavTabCtrl*>(GetParent());
    return tabs ? dynamic_cast<CDlgAjanlat*>(tabs->GetPage(0)) : nullptr;
}

// ---- Multiplier buttons 600 to 606 ----

void CDlgTelephely::OnBnClickedModuleMultiplier(UINT id) {
    CTelephely* site = OwnSite();
    const int module = ModuleOfMultiplierButton(static_cast<int>(id));
    if (!site || module < 0 || !CommandLineAllowsMultipliers()) return;
    if (static_cast<int>(id) == kSolarMultiplierButtonId && CommandLine::HasSwitch(LevelSwitch(UserMode::SeniorSpecialist))) {
        AfxMessageBox(kSolarMultiplierRefused, MB_OK | MB_ICONWARNING);
        return;
    }
    auto& slots = site->Multiplier;
    CDlgExtra dialog(this);
    // The winery and the solar plant keep their factor in their own record: the dialog shows it
    // in the module's slot, which keeps it even when the dialog is cancelled.
    if (module == ModuleWinery) {
        slots[SiteMultiplierSlot::Winery] = site->Winery.PremiumFactor;
        dialog.m_AutoCalc = site->Winery.AutoMinimum;
    } else if (module == ModuleSolar) {
        slots[SiteMultiplierSlot::Solar] = site->Solar.PremiumFactor;
        dialog.m_AutoCalc = site->Solar.AutoMinimum;
    }
    dialog.m_Caption = g_ModuleTable[static_cast<size_t>(module)].Name;
    dialog.m_Module = module;
    std::copy(slots.begin(), slots.end(), dialog.m_Multipliers);
    dialog.m_ActivityCode = GetActivityCodeNumber(site->ActivityIndex);
    if (dialog.DoModal() != IDOK) return;

    std::copy(std::begin(dialog.m_Multipliers), std::end(dialog.m_Multipliers), slots.begin());
    ShowModuleMultipliers(m_SiteIndex);
    if (module == ModuleWinery) TakeWineryMultiplier(dialog.m_AutoCalc);
    if (module == ModuleSolar) TakeSolarMultiplier(dialog.m_AutoCalc);
    UpdateData(TRUE);
}

void CDlgTelephely::TakeWineryMultiplier(int autoMinimum) {
    CTelephely& site = *OwnSite();
    CBoraszat& winery = site.Winery;
    winery.PremiumFactor = site.Multiplier[SiteMultiplierSlot::Winery];
    winery.AutoMinimum = autoMinimum;
    if (!autoMinimum) return;
    const double factor = CBoraszat::CalcFactorKeepingMinimum(static_cast<unsigned>(m_Fields.WineryAmount),
                                                              m_Fields.WineryLimit, winery.PremiumFactor);
    if (factor == winery.PremiumFactor) return;
    winery.PremiumFactor = factor;
    site.Multiplier[SiteMultiplierSlot::Winery] = factor;
    ShowWineryMultiplier();
}

void CDlgTelephely::TakeSolarMultiplier(int autoMinimum) {
    CTelephely& site = *OwnSite();
    CNaperomu& solar = site.Solar;
    double& slot = site.Multiplier[SiteMultiplierSlot::Solar];
    solar.PremiumFactor = slot;
    solar.AutoMinimum = autoMinimum;
    if (!autoMinimum) return;
    // With the automatic minimum the premium moves the factor towards the minimum premium.
    solar.GetAnnualPremium();
    if (std::fabs(solar.PremiumFactor - slot) <= kMultiplierTolerance) return;
    slot = solar.PremiumFactor;
    ShowSolarMultiplier();
}

// ---- Activity ----

void CDlgTelephely::OnBnClickedActivityCode() {
    if (!OwnSite()) return;
    CTEAORDlg picker(kPickerAllActivities, this);
    picker.m_SelectedRow = m_Fields.ActivityIndex;
    if (picker.DoModal() == IDOK) ApplyActivityChoice(picker.m_SelectedRow);
}

void CDlgTelephely::ApplyActivityChoice(int row) {
    CTelephely* site = OwnSite();
    if (!site) return;
    const int oldCode = GetActivityCodeNumber(m_Fields.ActivityIndex);
    const int newCode = GetActivityCodeNumber(row);
    if (row >= 0 && !ConfirmActivityCodeChange(oldCode, newCode)) return;

    // The site record takes the activity at once, with or without a row: the offer-wide rules
    // below look at every site of the offer.
    const ActivityClasses classes = ActivityClassesOf(row);
    m_Fields.ActivityIndex = row;
    m_Fields.HazardClass = classes.HazardClass;
    m_Fields.ClassRate = classes.ClassRate;
    site->ActivityIndex = row;
    site->HazardClass = classes.HazardClass;
    site->ClassRate = classes.ClassRate;

    ShowChosenActivity(newCode);
    ApplyFuneralServicesRules(newCode);
    if (IsWineryCode(newCode)) ResetWineryInputs(true);
    else if (IsWineryCode(oldCode)) ResetWineryInputs(false);
    ApplyElectricityProductionRule(-1, newCode == code::kElectricityProduction ? 1 : 0);
    ResetPriorityTradeDiscount();
    UpdateData(TRUE);
}

void CDlgTelephely::ShowChosenActivity(int newCode) {
    ShowActivityCaptions();
    // The pharmacies keep the clause text they have.
    if (m_Fields.ActivityIndex >= 0 && (newCode == code::kPharmacy || newCode == code::kMedicalGoodsRetail)) return;
    RefreshSiteClauseText(m_SiteIndex);
    SetDlgItemText(kClauseTextId, m_Fields.ClauseText);
}

// Funeral services carry the service-liability clause and a product and service liability at three
// times the tariff; both go when the offer's last such site does.
void CDlgTelephely::ApplyFuneralServicesRules(int newCode) {
    CAjanlat& header = g_Offer.Header;
    CDlgAjanlat* offerPage = OfferPageOfTabs();
    if (newCode == kFuneralActivityCode) {
        header.ProductLiabilityMultiplier = kFuneralServicesMultiplier;
        header.NoProductLiability = 0;
        if (offerPage) {
            offerPage->SetDlgItemText(kMultiplierButtons[6], Formatted("%.2f", kFuneralServicesMultiplier));
            if (auto* box = static_cast<CButton*>(offerPage->GetDlgItem(kNoProductLiability))) box->SetCheck(BST_UNCHECKED);
            offerPage->m_NoProductLiability = 0;
        }
        SetBit(&header.ClauseFlags, kServiceLiabilityClauseBit, true);
    } else if (!HasFuneralActivity(g_Offer) && IsBitSet(header.ClauseFlags, kServiceLiabilityClauseBit)) {
        SetBit(&header.ClauseFlags, kServiceLiabilityClauseBit, false);
    }
    if (!HasFuneralActivity(g_Offer) &&
        std::fabs(header.ProductLiabilityMultiplier - kFuneralServicesMultiplier) <= kMultiplierTolerance) {
        header.ProductLiabilityMultiplier = kNeutralMultiplier;
        if (offerPage) offerPage->SetDlgItemText(kMultiplierButtons[6], Formatted("%.2f", kNeutralMultiplier));
    }
}

// A winery activity starts its winery inputs afresh; leaving one takes them away.
void CDlgTelephely::ResetWineryInputs(bool enable) {
    CTelephely& site = *OwnSite();
    m_Fields.WineryLimit = 0;
    if (CComboBox* list = List(kWineryLimitListId)) list->SetCurSel(0);
    m_Fields.WineryAmount = 0;
    Amount(kWineryAmountId).SetValue(0);
    site.Winery.Amount = 0;
    site.Winery.LimitIndex = 0;
    site.Winery.AutoMinimum = 1;
    site.Winery.PremiumFactor = 1.0;
    site.Multiplier[SiteMultiplierSlot::Winery] = 1.0;
    SetWineryEnabled(enable && CBoraszat::IsWineryActivity(m_Fields.ActivityIndex) != 0);
    ShowWineryMultiplier();
}

// The priority-trade discount lasts while some site of the offer is a priority trade at the start
// of cover.
void CDlgTelephely::ResetPriorityTradeDiscount() {
    CAjanlat& header = g_Offer.Header;
    if (g_Offer.AnySiteIsPriorityTradeAtStart() || header.PriorityTradeDiscountChoice <= 0) return;
    header.PriorityTradeDiscountChoice = 0;
    if (CDlgAjanlat* offerPage = OfferPageOfTabs()) {
        if (auto* list = static_cast<CComboBox*>(offerPage->GetDlgItem(kPriorityTradeList))) list->SetCurSel(0);
        offerPage->m_PriorityTradeDiscount = 0;
    }
}

// ---- Data recovery, solar plant, building characteristics ----

void CDlgTelephely::OnBnClickedDataRecovery() {
    CTelephely* site = OwnSite();
    if (!site) return;
    if (IsComputerPremiumZero()) {
        AfxMessageBox(kDataRecoveryRefused, MB_OK | MB_ICONWARNING);
        return;
    }
    CDlgAdatmentes dialog(this);
    dialog.m_SiteIndex = m_SiteIndex;
    dialog.m_Pieces = site->DataRecovery.RowPieces;
    dialog.m_Cover = site->DataRecovery.RowCover;
    if (dialog.DoModal() != IDOK) return;
    site->DataRecovery.RowPieces = dialog.m_Pieces;
    site->DataRecovery.RowCover = dialog.m_Cover;
    ShowDataRecoveryPremium();
    UpdateData(TRUE);
}

void CDlgTelephely::OnBnClickedSolarPlant() {
    CTelephely* site = OwnSite();
    if (!site) return;
    CNaperomu& solar = site->Solar;
    if (g_UserMode != UserMode::HeadOffice && SolarDeductiblesNeedHeadOffice(solar)) {
        AfxMessageBox(kSolarPlantRefused, MB_OK | MB_ICONWARNING);
        return;
    }
    CDlgNaperomu dialog(this);
    dialog.m_SiteIndex = m_SiteIndex;
    dialog.m_SumInsured = solar.SumInsured;
    dialog.m_NamedPerilsModule = solar.NamedPerilsModule;
    dialog.m_ElectricalModule = solar.ElectricalModule;
    dialog.m_Answers = solar.Answers;
    dialog.m_Limits = solar.Limits;
    dialog.m_PctDeductible = solar.PctDeductibleChoice;
    dialog.m_FixedDeductible = solar.FixedDeductibleChoice;
    // The open dialog works out the premium on the record, which may move its factor.
    const double factor = solar.PremiumFactor;
    if (dialog.DoModal() != IDOK) {
        solar.PremiumFactor = factor;
        return;
    }
    solar.SumInsured = dialog.m_SumInsured;
    solar.NamedPerilsModule = dialog.m_NamedPerilsModule;
    solar.ElectricalModule = dialog.m_ElectricalModule;
    solar.Answers = dialog.m_Answers;
    solar.Limits = dialog.m_Limits;
    solar.PctDeductibleChoice = dialog.m_PctDeductible;
    solar.FixedDeductibleChoice = dialog.m_FixedDeductible;
    ShowSolarPremium();
    ShowSolarMultiplier();
    UpdateData(TRUE);
}

void CDlgTelephely::OnBnClickedBuildingCharacteristics() {
    CTelephely* site = OwnSite();
    if (!site) return;
    if (m_Fields.SeveralBuildings) {
        AfxMessageBox(kCharacteristicsPerBuilding, MB_OK | MB_ICONWARNING);
        return;
    }
    CEpuletjellemzok& building = site->Building;
    CDlgEpuletjellemzok dialog(this);
    dialog.m_FloorCount = static_cast<UINT>(building.FloorCount);
    dialog.m_ConstructionYear = static_cast<UINT>(building.ConstructionYear);
    dialog.m_Structure = building.StructureChoice;
    dialog.m_PermanentlyOccupied = building.PermanentlyOccupied;
    dialog.m_FloorArea = static_cast<UINT>(building.FloorArea);
    if (dialog.DoModal() != IDOK) return;
    building.FloorCount = static_cast<int>(dialog.m_FloorCount);
    building.ConstructionYear = static_cast<int>(dialog.m_ConstructionYear);
    building.StructureChoice = dialog.m_Structure;
    building.PermanentlyOccupied = dialog.m_PermanentlyOccupied;
    building.FloorArea = static_cast<int>(dialog.m_FloorArea);
}

// ---- Message map ----

const MessageMap* CDlgTelephely::ModuleMessageMap() const {
    using T = CDlgTelephely;
    static const MessageMap map(TableMessageMap(), {
        ON_CONTROL_RANGE(BN_CLICKED, kBasicMultiplierButtonId, kSolarMultiplierButtonId, &T::OnBnClickedModuleMultiplier),
        ON_BN_CLICKED(kActivityButtonId, &T::OnBnClickedActivityCode),
        ON_BN_CLICKED(kDataRecoveryButtonId, &T::OnBnClickedDataRecovery),
        ON_BN_CLICKED(kSolarPlantButtonId, &T::OnBnClickedSolarPlant),
        ON_BN_CLICKED(kBuildingCharacteristicsButtonId, &T::OnBnClickedBuildingCharacteristics),
    });
    return &map;
}
