// The site sheet's module labels: the multiplier buttons, the winery's limit and amount with its
// rate and premium, and the premiums of data recovery and of the solar plant.
#include "site/CDlgTelephely.h"

#include "document/CAppData.h"
#include "document/CBoraszat.h"
#include "document/CTavrin.h"
#include "document/MoneyText.h"
#include "document/ShellGlobals.h"
#include "platform/core/CLocaleScope.h"
#include "site/SiteSheetControls.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace site_sheet;

// Approval of the offer that keeps an agent's high winery limit, and the highest ordinary limit.
constexpr int kHighWineryLimitApproval = 51;
// A limit index above this one counts as high: with 4 here, index 5 is the first high limit in
// both EnableWineryControls and ShowWineryPremium.
constexpr int kHighestOrdinaryWineryLimit = 4;

// Formats one double with a printf-style format; for example, "%.2f" with 1.5 gives "1.50".
CString Formatted(const char* format, double value) {
    CString text;
    text.Format(format, value);
    return text;
}

}  // namespace

// ---- Multiplier buttons ----

void CDlgTelephely::ShowModuleMultipliers(int s) {
    // An index outside the offer's sites in use gives no record, and the buttons keep the text
    // they have.
    const CTelephely* site = SiteOf(s);
    if (!site) return;
    const auto& m = site->Multiplier;
    CString both;
    // The basic button shows two slots at once; for example, 1.2 and 0.9 give "1.20 (a) / 0.90
    // (k)".
    both.Format("%.2f (a) / %.2f (k)", m[SiteMultiplierSlot::Basic], m[SiteMultiplierSlot::Extended]);
    SetButtonText(kBasicMultiplierButtonId, both);
    // 603 is the itemised glass (slot 4) and 604 the computers (slot 3).
    const int slots[] = {SiteMultiplierSlot::Burglary, SiteMultiplierSlot::ElectricalEquipment,
                         SiteMultiplierSlot::ItemisedGlass, SiteMultiplierSlot::Computers, SiteMultiplierSlot::Winery,
                         SiteMultiplierSlot::Solar};
    // Slot i goes to button i + 1 of kMultiplierButtonIds, so that list needs at least seven ids
    // in this order. Entry 0 is not written here.
    for (size_t i = 0; i < std::size(slots); ++i)
        SetButtonText(kMultiplierButtonIds[i + 1], Formatted("%.2f", m[static_cast<size_t>(slots[i])]));
}

// Shows the winery record's own factor, not the multiplier slot; the two match only after
// TakeWineryMultiplier has copied one into the other.
void CDlgTelephely::ShowWineryMultiplier() {
    if (const CTelephely* site = OwnSite())
        SetButtonText(kWineryMultiplierButtonId, Formatted("%.2f", site->Winery.PremiumFactor));
}

void CDlgTelephely::ShowSolarMultiplier() {
    if (const CTelephely* site = OwnSite())
        SetButtonText(kSolarMultiplierButtonId, Formatted("%.2f", site->Solar.PremiumFactor));
}

// ---- Winery ----

void CDlgTelephely::LoadWineryControls(int s) {
    const CTelephely* site = SiteOf(s);
    if (!site) return;
    // The rate and premium labels start at zero here; ShowWineryPremium writes the real values.
    SetDlgItemText(kWineryRateLabelId, "0.00");
    SetDlgItemText(kWineryPremiumLabelId, "0");
    m_Fields.WineryLimit = site->Winery.LimitIndex;
    m_Fields.WineryAmount = site->Winery.Amount;
    // The list row is the limit index itself, so row n stands for limit n.
    if (CComboBox* list = List(kWineryLimitListId)) list->SetCurSel(m_Fields.WineryLimit);
    Amount(kWineryAmountId).SetValue(m_Fields.WineryAmount);
    // For a non-winery activity this clears and disables the page's winery inputs, but the
    // record's Winery amount and limit stay as they are.
    SetWineryEnabled(CBoraszat::IsWineryActivity(site->ActivityIndex) != 0);
}

// Turning the inputs off zeroes both the page fields and the controls, so no hidden value is left
// behind. Turning them on keeps whatever values are there.
void CDlgTelephely::SetWineryEnabled(bool on) {
    if (!on) {
        m_Fields.WineryLimit = 0;
        m_Fields.WineryAmount = 0;
        if (CComboBox* list = List(kWineryLimitListId)) list->SetCurSel(0);
        Amount(kWineryAmountId).SetValue(0);
    }
    EnableItem(*this, kWineryLimitListId, on);
    EnableItem(*this, kWineryAmountId, on);
    UpdateData(FALSE);
}

// A high limit that an agent's offer holds approved stays as approved: the agent cannot change it.
void CDlgTelephely::EnableWineryControls(int s) {
    const CTelephely* site = SiteOf(s);
    if (!site) return;
    bool enable = CBoraszat::IsWineryActivity(site->ActivityIndex) != 0;
    // Example: an agent's site with limit index 5, approval 51 held and the print approval set
    // stays disabled even when its activity is a winery.
    if (g_UserMode != UserMode::HeadOffice && site->Winery.LimitIndex > kHighestOrdinaryWineryLimit &&
        g_OfferApprovals.HasApproval(kHighWineryLimitApproval) && g_Offer.GetPrintApproval())
        enable = false;
    EnableItem(*this, kWineryLimitListId, enable);
    EnableItem(*this, kWineryAmountId, enable);
    UpdateData(FALSE);
}

// ---- Premium labels of the modules ----

int CDlgTelephely::IsComputerPremiumZero() {
    CString text;
    GetDlgItemText(kComputerPremiumLabelId, text);
    text.Remove('.');
    // Dots are removed before the number is read, so "1.250" reads as 1250. Empty or non-numeric
    // text reads as zero, so it counts as no computer premium.
    return AfxAtol(text) == 0 ? 1 : 0;
}

ULONGLONG CDlgTelephely::ShowDataRecoveryPremium() {
    const CTelephely* site = OwnSite();
    // Data recovery depends on a computer premium, so without one the label shows zero and nothing
    // counts.
    if (!site || IsComputerPremiumZero()) {
        SetDlgItemText(kDataRecoveryPremiumLabelId, "0");
        return 0;
    }
    const auto premium = static_cast<ULONGLONG>(site->DataRecovery.GetTotalPremium());
    SetDlgItemText(kDataRecoveryPremiumLabelId, FormatAmountCached(premium));
    return premium;
}

ULONGLONG CDlgTelephely::ShowSolarPremium() {
    CTelephely* site = OwnSite();
    const ULONGLONG premium = site ? site->Solar.GetAnnualPremium() : 0;
    // Users other than head office see the masked text instead of the amount, yet the real premium
    // is still returned to the caller.
    if (premium == 0) SetDlgItemText(kSolarPremiumLabelId, "0");
    else if (g_UserMode != UserMode::HeadOffice) SetDlgItemText(kSolarPremiumLabelId, g_AppData.GetMaskedText());
    else SetDlgItemText(kSolarPremiumLabelId, FormatAmountCached(premium));
    return premium;
}

ULONGLONG CDlgTelephely::ShowWineryPremium() {
    CTelephely* site = OwnSite();
    const int limit = m_Fields.WineryLimit;
    // Head office always counts a winery activity. For an agent, a limit above 4 counts only when
    // IsHighLimitApproved accepts it; for example, limit 6 without approval gives no premium and
    // zero labels. The activity comes from the page's copy, not from the record.
    const bool counts = site && CBoraszat::IsWineryActivity(m_Fields.ActivityIndex) &&
                        !(g_UserMode != UserMode::HeadOffice && limit > kHighestOrdinaryWineryLimit &&
                          !CBoraszat::IsHighLimitApproved(limit));
    ULONGLONG premium = 0;
    if (counts) premium = site->Winery.CalcPremium(static_cast<ULONGLONG>(m_Fields.WineryAmount), limit);
    SetDlgItemText(kWineryRateLabelId, counts ? Formatted("%.2f", CBoraszat::GetLimitRate(limit)) : CString("0.00"));
    SetDlgItemText(kWineryPremiumLabelId, counts ? FormatAmountCached(premium) : CString("0"));
    return premium;
}
