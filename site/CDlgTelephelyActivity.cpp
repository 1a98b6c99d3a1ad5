// The site sheet's activity and what follows from it on the page: the activity's captions and
// classes, the question before the internal multipliers go back to their defaults, the banking
// activity's cash multiplier, electricity production taking the property covers off the site, and
// the burglary risk location by the site's town.
#include "site/CDlgTelephely.h"

#include <cmath>

#include "app/pages/CDlgAjanlat.h"
#include "app/shell/CTavTabCtrl.h"
#include "document/ActivityTable.h"
#include "document/CTavrin.h"
#include "document/ShellGlobals.h"
#include "platform/core/MessageBox.h"
#include "site/LargeTowns.h"
#include "site/SiteSheetControls.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace site_sheet;

// Approval of the offer that lets a bank's cash carry the burglary multiplier.
constexpr int kCashMultiplierApproval = 19;

// Activities the helpers know by their code.
constexpr int kCashMultiplierActivity = 6512;      // banking
constexpr int kElectricityProductionActivity = 3511;
constexpr int kShoppingCentreRow = 416;            // "5200", the KVX activity

// The default internal multipliers of the basic, extended and burglary covers, and of the offer's
// business interruption and transit.
constexpr double kDefaultBasic = 0.85;
constexpr double kDefaultExtended = 0.85;
constexpr double kDefaultBurglary = 0.6;
constexpr double kBankBasic = 1.0;
constexpr double kDefaultInterruption = 0.85;
constexpr double kDefaultTransit = 0.7;
constexpr double kMultiplierTolerance = 0.001;
constexpr const char* kActivityChangeQuestion =
    "A TEAOR-kód módosítása miatt az új kódhoz tartozó belső szorzók a kalkulált díj változását okozhatják.\n"
    "Megváltoztatja a TEAOR-t?";

// The lists and boxes of the property covers that electricity production takes away, besides the
// sums insured and the rows.
constexpr int kPropertyCoverControlIds[] = {
    kBuildingProvisionListId, kMachineryProvisionListId, kExtendedCoverBoxId,     kFlammableStructureBoxId,
    kPipeNetworkBoxId,        kPropertyDeductibleListId, kShareListId,            kBurglaryDeductibleListId,
    kBurglaryMachineryBoxId,  kBurglaryStockBoxId,       kBurglaryCashBoxId,      kEquipmentDeductibleListId,
    kDataRecoveryButtonId};

bool Differs(double value, double expected) { return std::fabs(value - expected) > kMultiplierTolerance; }

}  // namespace

int IsCashInternalMultiplierAllowed(int siteIndex) {
    if (siteIndex < 0 || siteIndex >= g_Offer.SitesInUse()) return 0;
    const CTelephely& site = g_Offer.Sites[static_cast<size_t>(siteIndex)];
    return g_UserMode == UserMode::HeadOffice && g_OfferApprovals.HasApproval(kCashMultiplierApproval) &&
           site.CashSum != 0 && GetActivityCodeNumber(site.ActivityIndex) == kCashMultiplierActivity;
}

// ---- Activity ----

void CDlgTelephely::ShowActivityClasses() {
    SiteSheetFields& f = m_Fields;
    if (f.ActivityIndex == kShoppingCentreRow && f.HazardClass[HazardBurglary] == 0) {
        for (const int kind : {HazardFire, HazardBurglary, HazardLiability}) {
            const auto k = static_cast<size_t>(kind);
            f.HazardClass[k] = GetActivityHazardClass(kind, kShoppingCentreRow, 1);
            f.ClassRate[k] = CTavrin::GetClassRate(kind, f.HazardClass[k]);
        }
    }
    ShowActivityCaptions();
    UpdateData(TRUE);
}

// The activity button, the activity's name and its fire and burglary classes, from the working copy.
void CDlgTelephely::ShowActivityCaptions() {
    const SiteSheetFields& f = m_Fields;
    if (f.ActivityIndex < 0) {
        SetButtonText(kActivityButtonId, "Tev.kód: ????");
        SetDlgItemText(kActivityNameId, "");
        SetDlgItemText(kFireClassLabelId, "Veszélyosztály (?)");
        SetDlgItemText(kBurglaryClassLabelId, "Veszélyosztály (?)");
    } else {
        CString text;
        text.Format("Tev.kód: %4s", GetActivityCode(f.ActivityIndex).GetString());
        SetButtonText(kActivityButtonId, text);
        SetDlgItemText(kActivityNameId, GetActivityName(f.ActivityIndex));
        text.Format("Veszélyosztály (%d)", f.HazardClass[HazardFire]);
        SetDlgItemText(kFireClassLabelId, text);
        text.Format("Veszélyosztály (%d)", f.HazardClass[HazardBurglary]);
        SetDlgItemText(kBurglaryClassLabelId, text);
    }
}

int CDlgTelephely::ConfirmActivityCodeChange(int oldCode, int newCode) {
    CTelephely* site = OwnSite();
    if (!site || oldCode == newCode) return 1;
    auto& m = site->Multiplier;
    if (newCode == kCashMultiplierActivity) {
        m[SiteMultiplierSlot::Basic] = kBankBasic;
        m[SiteMultiplierSlot::Extended] = kBankBasic;
        if (!IsTicked(*this, kCashMultiplierBoxId)) m[SiteMultiplierSlot::Burglary] = kBankBasic;
        ShowModuleMultipliers(m_SiteIndex);
        return 1;
    }
    auto setDefaults = [&m] {
        m[SiteMultiplierSlot::Basic] = kDefaultBasic;
        m[SiteMultiplierSlot::Extended] = kDefaultExtended;
        m[SiteMultiplierSlot::Burglary] = kDefaultBurglary;
    };
    if (oldCode == kCashMultiplierActivity) {
        setDefaults();
        ShowModuleMultipliers(m_SiteIndex);
        return 1;
    }
    CAjanlat& header = g_Offer.Header;
    const bool changed = Differs(m[SiteMultiplierSlot::Basic], kDefaultBasic) ||
                         Differs(m[SiteMultiplierSlot::Extended], kDefaultExtended) ||
                         Differs(m[SiteMultiplierSlot::Burglary], kDefaultBurglary) ||
                         Differs(header.InterruptionMultiplier, kDefaultInterruption) ||
                         Differs(header.TransitMultiplier, kDefaultTransit);
    if (!changed || g_FileOrigin != FileOrigin::OwnFile) return 1;
    if (AfxMessageBox(kActivityChangeQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) return 0;
    setDefaults();
    ShowModuleMultipliers(m_SiteIndex);
    header.InterruptionMultiplier = kDefaultInterruption;
    header.TransitMultiplier = kDefaultTransit;
    // The offer page shows its own multipliers again.
    if (auto* tabs = dynamic_cast<CTavTabCtrl*>(GetParent()))
        if (auto* offer = dynamic_cast<CDlgAjanlat*>(tabs->GetPage(0))) offer->ShowModuleMultipliers();
    return 1;
}

void CDlgTelephely::SetPropertyCoverControlsEnabled(bool enable) {
    for (const int id : kPropertySumIds) EnableItem(*this, id, enable);
    for (const int id : kPropertyCoverControlIds) EnableItem(*this, id, enable);
    for (size_t row = 0; row < 4; ++row) {
        EnableItem(*this, kEquipmentCategoryIds[row], enable);
        EnableItem(*this, kGlassKindIds[row], enable);
    }
    for (size_t row = 0; row < 3; ++row)
        for (const int id : {kComputerSumIds[row], kComputerPiecesIds[row], kComputerNameIds[row], kComputerYearIds[row]})
            EnableItem(*this, id, enable);
}

// An electricity-producing site has no property cover: its sums, the rows of equipment, computers
// and glass go to 0 with their choices, so that no sum is left without its premium. Taking the rule
// off puts back every lock that the site's tables, modes, choices and glass cover hold.
int CDlgTelephely::ApplyElectricityProductionRule(int s, int flag) {
    const CTelephely* site = SiteOf(s);
    const bool on = site ? GetActivityCodeNumber(site->ActivityIndex) == kElectricityProductionActivity : flag != 0;
    const bool sumsEnabled = IsItemEnabled(*this, kPropertySumIds[0]);
    if (on && sumsEnabled) {
        ClearRowsShowingOnce([this] {
            int* sums[] = {&m_Fields.BuildingOwn, &m_Fields.MachineryOwn, &m_Fields.StockOwn, &m_Fields.CashSum,
                           &m_Fields.AdditionalCosts, &m_Fields.BuildingForeign, &m_Fields.MachineryForeign,
                           &m_Fields.StockForeign};
            for (size_t i = 0; i < std::size(kPropertySumIds); ++i) {
                *sums[i] = 0;
                SetDlgItemText(kPropertySumIds[i], "0");
            }
            for (size_t row = 0; row < 4; ++row) {
                ClearEquipmentRow(row);
                m_Fields.EquipmentOwnRate[row] = 0;
                Amount(kOwnRateIds[row]).SetReadOnly(TRUE);
                ClearGlassRow(row);
            }
            for (size_t row = 0; row < 3; ++row) {
                m_Fields.ComputerSum[row] = 0;
                SetDlgItemText(kComputerSumIds[row], "0");
            }
        });
        SetPropertyCoverControlsEnabled(false);
    } else if (!on && !sumsEnabled) {
        SetPropertyCoverControlsEnabled(true);
        if (OwnSite()) {
            LockRowsHeldInTables(m_SiteIndex);
            LoadEquipmentTableMode(m_SiteIndex);
            LoadComputerTableMode(m_SiteIndex);
            EnableRowsBySelection();
            EnableGlassRows(g_Offer.Header.GlassCoverKind == 0);
            ShowBuildingListSums(m_Fields.SeveralBuildings != 0, m_SiteIndex);
        }
    }
    return 0;
}

// ---- Burglary ----

void CDlgTelephely::SetRiskLocationFromTown(int postalCode) {
    CString town;
    GetDlgItemText(kTownId, town);
    m_Fields.BurglaryLocation = BurglaryLocationOfTown(postalCode, town);
    if (CComboBox* list = List(kBurglaryLocationId)) list->SetCurSel(m_Fields.BurglaryLocation);
    UpdateData(TRUE);
}

void CDlgTelephely::UpdateCashMultiplierCheck() {
    CWnd* box = GetDlgItem(kCashMultiplierBoxId);
    if (!box) return;
    const bool allowed = IsCashInternalMultiplierAllowed(m_SiteIndex) != 0;
    if (allowed && !box->IsWindowEnabled()) {
        box->ShowWindow(SW_SHOW);
        box->EnableWindow(TRUE);
    } else if (!allowed && box->IsWindowEnabled()) {
        box->ShowWindow(SW_HIDE);
        box->EnableWindow(FALSE);
    }
}
