/*
 * Implements the clause page of a site's offer, plus the OK handler of the dialog that hosts it.
 * LoadFrom and StoreInto copy every clause flag and text between a CZaradek record and the page's
 * members. DoDataExchange moves those members to and from the controls and checks lengths and
 * whole numbers. OnInitDialog enables or disables controls by command-line switch, site activity
 * and loaded ticks, and the click handlers keep each input in step with its box afterwards.
 * CDlgZaradek::OnOK reads the page and writes it into the clauses of the chosen site of g_Offer.
 */
#include "site/dialogs/CDlgZaradek.h"

#include <iterator>

#include "document/CTavrin.h"
#include "platform/core/CommandLine.h"
#include "platform/gui/MessageMap.h"
#include "site/dialogs/ClauseDialogIds.h"

using namespace site_clauses;

// The names cross for the free-text clause: the record's FreeTextClause is the box flag and
// FreeText is the text, while on the page m_FreeText is the flag and m_FreeTextClause the text.
void CDlgZaradekV::LoadFrom(const CZaradek& c) {
    m_ForeignBuilding = c.ForeignBuildingClause;
    m_OutdoorItems = c.OutdoorItemsClause;
    m_ColdStore = c.ColdStoreClause;
    m_FreeText = c.FreeTextClause;
    m_Prescriptions = c.PrescriptionsClause;
    m_Lightning = c.LightningClause;
    m_TermsDeviation = c.TermsDeviationClause;
    m_ForeignBuildingCosts = c.ForeignBuildingCosts;
    m_OutdoorItemsGroup = c.OutdoorItemsGroup;
    m_OutdoorItemsAmount = c.OutdoorItemsAmount;
    m_FreeTextClause = c.FreeText;
    m_PrescriptionsAmount = c.PrescriptionsAmount;
    m_TermsDeviationPoint = c.TermsDeviationPoint;
    m_TermsDeviationGroup = c.TermsDeviationGroup;
    m_TermsDeviationItems = c.TermsDeviationItems;
    m_SecurityLevel = c.SecurityLevelText;
    m_RobberyLimit = c.RobberyLimitText;
    m_StormHailLimit = c.StormHailLimitText;
    m_FloodExclusion = c.FloodExclusionClause;
    m_UnfinishedBuilding = c.UnfinishedBuildingClause;
    m_Underinsurance = c.UnderinsuranceClause;
    m_Security = c.SecurityClause;
    m_Robbery = c.RobberyClause;
    m_WorksOfArt = c.WorksOfArtClause;
    m_StormHail = c.StormHailClause;
    m_InsufficientSecurity = c.InsufficientSecurityClause;
    m_UsedVehicles = c.UsedVehiclesClause;
    m_HighValueItems = c.HighValueItemsClause;
}

// Mirrors LoadFrom field for field, so a load followed by a store gives back the same record. Any
// field added to one must be added to the other.
void CDlgZaradekV::StoreInto(CZaradek& c) const {
    c.ForeignBuildingClause = m_ForeignBuilding;
    c.OutdoorItemsClause = m_OutdoorItems;
    c.ColdStoreClause = m_ColdStore;
    c.FreeTextClause = m_FreeText;
    c.PrescriptionsClause = m_Prescriptions;
    c.LightningClause = m_Lightning;
    c.TermsDeviationClause = m_TermsDeviation;
    c.ForeignBuildingCosts = m_ForeignBuildingCosts;
    c.OutdoorItemsGroup = m_OutdoorItemsGroup;
    c.OutdoorItemsAmount = m_OutdoorItemsAmount;
    c.FreeText = m_FreeTextClause;
    c.PrescriptionsAmount = m_PrescriptionsAmount;
    c.TermsDeviationPoint = m_TermsDeviationPoint;
    c.TermsDeviationGroup = m_TermsDeviationGroup;
    c.TermsDeviationItems = m_TermsDeviationItems;
    c.SecurityLevelText = m_SecurityLevel;
    c.RobberyLimitText = m_RobberyLimit;
    c.StormHailLimitText = m_StormHailLimit;
    c.FloodExclusionClause = m_FloodExclusion;
    c.UnfinishedBuildingClause = m_UnfinishedBuilding;
    c.UnderinsuranceClause = m_Underinsurance;
    c.SecurityClause = m_Security;
    c.RobberyClause = m_Robbery;
    c.WorksOfArtClause = m_WorksOfArt;
    c.StormHailClause = m_StormHail;
    c.InsufficientSecurityClause = m_InsufficientSecurity;
    c.UsedVehiclesClause = m_UsedVehicles;
    c.HighValueItemsClause = m_HighValueItems;
}

void CDlgZaradekV::DoDataExchange(CDataExchange* dx) {
    CClausePage::DoDataExchange(dx);
    // Each input follows its box. Length limits apply to every text field, but only the outdoor
    // amount, storm limit and robbery limit must also be whole numbers. The prescriptions amount
    // is checked for length alone.
    DDX_Check(dx, kUnfinishedBuildingBoxId, m_UnfinishedBuilding);
    DDX_Check(dx, kUnderinsuranceBoxId, m_Underinsurance);
    DDX_Check(dx, kForeignBuildingBoxId, m_ForeignBuilding);
    DDX_Text(dx, kForeignBuildingCostsId, m_ForeignBuildingCosts);
    DDV_MaxChars(dx, m_ForeignBuildingCosts, 80);
    DDX_Check(dx, kTermsDeviationBoxId, m_TermsDeviation);
    DDX_Text(dx, kTermsDeviationPointId, m_TermsDeviationPoint);
    DDX_Text(dx, kTermsDeviationGroupId, m_TermsDeviationGroup);
    DDX_Text(dx, kTermsDeviationItemsId, m_TermsDeviationItems);
    DDX_Check(dx, kOutdoorItemsBoxId, m_OutdoorItems);
    DDX_Text(dx, kOutdoorItemsGroupId, m_OutdoorItemsGroup);
    DDV_MaxChars(dx, m_OutdoorItemsGroup, 20);
    DDX_Text(dx, kOutdoorItemsAmountId, m_OutdoorItemsAmount);
    DDV_MaxChars(dx, m_OutdoorItemsAmount, 8);
    DDV_WholeNumber(dx, m_OutdoorItemsAmount);
    DDX_Check(dx, kFreeTextBoxId, m_FreeText);
    DDX_Text(dx, kFreeTextId, m_FreeTextClause);
    DDV_MaxChars(dx, m_FreeTextClause, 1000);
    DDX_Check(dx, kPrescriptionsBoxId, m_Prescriptions);
    DDX_Text(dx, kPrescriptionsAmountId, m_PrescriptionsAmount);
    DDV_MaxChars(dx, m_PrescriptionsAmount, 8);
    DDX_Check(dx, kStormHailBoxId, m_StormHail);
    DDX_Text(dx, kStormHailLimitId, m_StormHailLimit);
    DDV_MaxChars(dx, m_StormHailLimit, 5);
    DDV_WholeNumber(dx, m_StormHailLimit);
    DDX_Check(dx, kColdStoreBoxId, m_ColdStore);
    DDX_Check(dx, kSecurityBoxId, m_Security);
    DDX_Text(dx, kSecurityLevelId, m_SecurityLevel);
    DDV_MaxChars(dx, m_SecurityLevel, 60);
    DDX_Check(dx, kRobberyBoxId, m_Robbery);
    DDX_Text(dx, kRobberyLimitId, m_RobberyLimit);
    DDV_MaxChars(dx, m_RobberyLimit, 5);
    DDV_WholeNumber(dx, m_RobberyLimit);
    DDX_Check(dx, kWorksOfArtBoxId, m_WorksOfArt);
    DDX_Check(dx, kFloodExclusionBoxId, m_FloodExclusion);
    DDX_Check(dx, kInsufficientSecurityBoxId, m_InsufficientSecurity);
    DDX_Check(dx, kUsedVehiclesBoxId, m_UsedVehicles);
    DDX_Check(dx, kHighValueItemsBoxId, m_HighValueItems);
    DDX_Check(dx, kLightningBoxId, m_Lightning);
    // Binds the 16 title statics that MakeTitles later formats from the same array.
    for (int i = 0; i < 16; ++i) DDX_Control(dx, kTitleIds[i], m_titles[i]);
}

BOOL CDlgZaradekV::OnInitDialog() {
    CClausePage::OnInitDialog();
    // The base dialog set-up runs first so the controls exist before the calls below enable or
    // fill them.
    InitScrolling();

    // The underwriters' clauses: the deviation and storm limits for head office only, the two
    // security clauses for the senior specialist as well.
    if (CommandLine::HasSwitch("/adm")) {
        // With /adm only the four boxes are enabled here; their inputs are set further down from
        // whether each box is ticked.
        EnableControls({kTermsDeviationBoxId, kStormHailBoxId, kSecurityBoxId, kRobberyBoxId}, TRUE);
    } else {
        EnableControls({kTermsDeviationBoxId, kTermsDeviationPointId, kTermsDeviationGroupId, kTermsDeviationItemsId,
                        kStormHailBoxId, kStormHailLimitId, kSecurityBoxId, kSecurityLevelId, kRobberyBoxId},
                       FALSE);
    }
    // Runs after the branch above, so /ksz re-enables the two security boxes that the non-/adm
    // branch has just disabled.
    if (CommandLine::HasSwitch("/ksz")) EnableControls({kSecurityBoxId, kRobberyBoxId}, TRUE);

    // The fixed texts come from string resources by number, not from the record.
    MakeTitles(m_titles, static_cast<int>(std::size(m_titles)));
    ShowStringText(kUnderinsuranceTextId, 663);
    ShowStringText(kUnfinishedBuildingTextId, 657);
    ShowStringText(kColdStoreTextId, 673);
    ShowStringText(kWorksOfArtTextId, 676);
    ShowStringText(kFloodExclusionTextId, 679);
    ShowStringText(kInsufficientSecurityTextId, 680);
    ShowStringText(kUsedVehiclesTextId, 681);
    ShowStringText(kHighValueItemsTextId, 682);

    // Prescriptions belong to pharmacies only; any other site loses the clause here.
    const bool pharmacy = m_ActivityCode == 5231 || m_ActivityCode == 5232;
    // Both the member and the control are cleared, so the next read of the page cannot bring the
    // old amount back.
    if (!pharmacy) {
        m_Prescriptions = 0;
        m_PrescriptionsAmount.Empty();
        SetBox(kPrescriptionsBoxId, 0);
        SetDlgItemText(kPrescriptionsAmountId, "");
    }
    // For a non-pharmacy site the box and its three label texts stay disabled for the whole life
    // of the page.
    EnableControls({kPrescriptionsBoxId, kPrescriptionsLeadTextId, kPrescriptionsUnitTextId, kPrescriptionsTailTextId},
                   pharmacy);

    // An input follows its box whatever the switches did: a ticked clause stays editable.
    EnableControls({kForeignBuildingCostsId}, IsBoxTicked(kForeignBuildingBoxId));
    // These calls run after the switch branches. Under /adm they re-enable a ticked clause's
    // inputs, but in the non-/adm branch the deviation and storm boxes are disabled, so their
    // inputs follow only the loaded tick.
    EnableControls({kOutdoorItemsGroupId, kOutdoorItemsAmountId}, IsBoxTicked(kOutdoorItemsBoxId));
    EnableControls({kFreeTextId}, IsBoxTicked(kFreeTextBoxId));
    EnableControls({kPrescriptionsAmountId}, IsBoxTicked(kPrescriptionsBoxId));
    EnableControls({kTermsDeviationPointId, kTermsDeviationGroupId, kTermsDeviationItemsId},
                   IsBoxTicked(kTermsDeviationBoxId));
    EnableControls({kStormHailLimitId}, IsBoxTicked(kStormHailBoxId));

    // The KVX clause comes from the record and cannot be changed here.
    if (m_Lightning) {
        EnableControls({kLightningBoxId}, FALSE);
        SetBox(kLightningBoxId, 1);
        ShowStringText(kLightningTextId, 667);
        ShowControls({kLightningTextId, kLightningTitleId, kLightningFrameId}, TRUE);
    } else {
        EnableControls({kLightningBoxId}, FALSE);
        ShowControls({kLightningBoxId, kLightningTextId, kLightningFrameId, kLightningTitleId}, FALSE);
    }

    // The security-level and robbery-limit inputs are only ever enabled here, when the loaded
    // record has the clause. Nothing in this method disables them.
    if (m_Security) EnableControls({kSecurityLevelId}, TRUE);
    if (m_Robbery) EnableControls({kRobberyLimitId}, TRUE);
    return TRUE;
}

// Each handler re-reads the box's tick after the click and enables or disables its inputs to
// match.
void CDlgZaradekV::OnForeignBuilding() {
    EnableControls({kForeignBuildingCostsId}, IsBoxTicked(kForeignBuildingBoxId));
}
void CDlgZaradekV::OnOutdoorItems() {
    EnableControls({kOutdoorItemsGroupId, kOutdoorItemsAmountId}, IsBoxTicked(kOutdoorItemsBoxId));
}
void CDlgZaradekV::OnFreeText() { EnableControls({kFreeTextId}, IsBoxTicked(kFreeTextBoxId)); }
void CDlgZaradekV::OnPrescriptions() { EnableControls({kPrescriptionsAmountId}, IsBoxTicked(kPrescriptionsBoxId)); }
void CDlgZaradekV::OnSecurity() { EnableControls({kSecurityLevelId}, IsBoxTicked(kSecurityBoxId)); }
void CDlgZaradekV::OnRobbery() { EnableControls({kRobberyLimitId}, IsBoxTicked(kRobberyBoxId)); }
void CDlgZaradekV::OnStormHail() { EnableControls({kStormHailLimitId}, IsBoxTicked(kStormHailBoxId)); }

const MessageMap* CDlgZaradekV::GetMessageMap() const {
    // Built once and chained to the base page's map. The terms-deviation box goes to
    // OnThreeTextBox instead of a handler of its own. The lightning, cold-store and other plain
    // boxes have no handler here.
    static const MessageMap map(CClausePage::GetMessageMap(), {
        ON_BN_CLICKED(kForeignBuildingBoxId, &CDlgZaradekV::OnForeignBuilding),
        ON_BN_CLICKED(kOutdoorItemsBoxId, &CDlgZaradekV::OnOutdoorItems),
        ON_BN_CLICKED(kFreeTextBoxId, &CDlgZaradekV::OnFreeText),
        ON_BN_CLICKED(kPrescriptionsBoxId, &CDlgZaradekV::OnPrescriptions),
        ON_BN_CLICKED(kTermsDeviationBoxId, &CDlgZaradekV::OnThreeTextBox),
        ON_BN_CLICKED(kSecurityBoxId, &CDlgZaradekV::OnSecurity),
        ON_BN_CLICKED(kRobberyBoxId, &CDlgZaradekV::OnRobbery),
        ON_BN_CLICKED(kStormHailBoxId, &CDlgZaradekV::OnStormHail),
    });
    return &map;
}

void CDlgZaradek::OnOK() {
    // A failed read keeps the dialog open without storing anything.
    if (!ReadPage()) return;
    // An out-of-range site index stores nothing, yet the dialog still closes with OK.
    if (m_Site >= 0 && m_Site < CTavrin::kSiteSlots) m_sitePage.StoreInto(g_Offer.Sites[m_Site].Clauses);
    CDialog::OnOK();
}
