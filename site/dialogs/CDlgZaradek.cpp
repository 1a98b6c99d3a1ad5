#include "site/dialogs/CDlgZaradek.h"

#include <iterator>

#include "document/CTavrin.h"
#include "platform/core/CommandLine.h"
#include "platform/gui/MessageMap.h"

namespace {
constexpr int kTitleIds[16] = {1225, 1226, 1227, 1228, 1229, 1230, 1231, 1232,
                               1233, 1234, 1235, 1236, 1237, 1238, 1239, 1241};
}  // namespace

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
    DDX_Check(dx, 1141, m_UnfinishedBuilding);
    DDX_Check(dx, 1154, m_Underinsurance);
    DDX_Check(dx, 1134, m_ForeignBuilding);
    DDX_Text(dx, 1138, m_ForeignBuildingCosts);
    DDV_MaxChars(dx, m_ForeignBuildingCosts, 80);
    DDX_Check(dx, 1157, m_TermsDeviation);
    DDX_Text(dx, 1170, m_TermsDeviationPoint);
    DDX_Text(dx, 1171, m_TermsDeviationGroup);
    DDX_Text(dx, 1172, m_TermsDeviationItems);
    DDX_Check(dx, 1135, m_OutdoorItems);
    DDX_Text(dx, 1139, m_OutdoorItemsGroup);
    DDV_MaxChars(dx, m_OutdoorItemsGroup, 20);
    DDX_Text(dx, 1140, m_OutdoorItemsAmount);
    DDV_MaxChars(dx, m_OutdoorItemsAmount, 8);
    DDX_Check(dx, 1137, m_FreeText);
    DDX_Text(dx, 1142, m_FreeTextClause);
    DDV_MaxChars(dx, m_FreeTextClause, 1000);
    DDX_Check(dx, 1145, m_Prescriptions);
    DDX_Text(dx, 1146, m_PrescriptionsAmount);
    DDV_MaxChars(dx, m_PrescriptionsAmount, 8);
    DDX_Check(dx, 1174, m_StormHail);
    DDX_Text(dx, 1176, m_StormHailLimit);
    DDV_MaxChars(dx, m_StormHailLimit, 5);
    DDX_Check(dx, 1156, m_ColdStore);
    DDX_Check(dx, 1159, m_Security);
    DDX_Text(dx, 1165, m_SecurityLevel);
    DDV_MaxChars(dx, m_SecurityLevel, 60);
    DDX_Check(dx, 1163, m_Robbery);
    DDX_Text(dx, 1169, m_RobberyLimit);
    DDV_MaxChars(dx, m_RobberyLimit, 5);
    DDX_Check(dx, 1168, m_WorksOfArt);
    DDX_Check(dx, 1179, m_FloodExclusion);
    DDX_Check(dx, 1181, m_InsufficientSecurity);
    DDX_Check(dx, 1182, m_UsedVehicles);
    DDX_Check(dx, 1183, m_HighValueItems);
    DDX_Check(dx, 1136, m_Lightning);
    for (int i = 0; i < 16; ++i) DDX_Control(dx, kTitleIds[i], m_titles[i]);
}

BOOL CDlgZaradekV::OnInitDialog() {
    CClausePage::OnInitDialog();
    InitScrolling();

    // The underwriters' clauses: the deviation and storm limits for head office only, the two
    // security clauses for the senior specialist as well.
    if (CommandLine::HasSwitch("/adm")) {
        EnableControls({1157, 1174, 1159, 1163}, TRUE);
    } else {
        EnableControls({1157, 1170, 1171, 1172, 1174, 1176, 1159, 1165, 1163}, FALSE);
    }
    if (CommandLine::HasSwitch("/ksz")) EnableControls({1159, 1163}, TRUE);

    MakeTitles(m_titles, static_cast<int>(std::size(m_titles)));
    ShowStringText(1155, 663);
    ShowStringText(1153, 657);
    ShowStringText(1158, 673);
    ShowStringText(1167, 676);
    ShowStringText(1180, 679);
    ShowStringText(1581, 680);
    ShowStringText(1582, 681);
    ShowStringText(1583, 682);

    // Prescriptions belong to pharmacies only; any other site loses the clause here.
    const bool pharmacy = m_ActivityCode == 5231 || m_ActivityCode == 5232;
    if (!pharmacy) {
        m_Prescriptions = 0;
        m_PrescriptionsAmount.Empty();
        SetBox(1145, 0);
        SetDlgItemText(1146, "");
    }
    EnableControls({1145, 1143, 1144, 1147}, pharmacy);

    // An input follows its box whatever the switches did: a ticked clause stays editable.
    EnableControls({1138}, IsBoxTicked(1134));
    EnableControls({1139, 1140}, IsBoxTicked(1135));
    EnableControls({1142}, IsBoxTicked(1137));
    EnableControls({1146}, IsBoxTicked(1145));
    EnableControls({1170, 1171, 1172}, IsBoxTicked(1157));
    EnableControls({1176}, IsBoxTicked(1174));

    // The KVX clause comes from the record and cannot be changed here.
    if (m_Lightning) {
        EnableControls({1136}, FALSE);
        SetBox(1136, 1);
        ShowStringText(1148, 667);
        ShowControls({1148, 1231, 1214}, TRUE);
    } else {
        EnableControls({1136}, FALSE);
        ShowControls({1136, 1148, 1214, 1231}, FALSE);
    }

    if (m_Security) EnableControls({1165}, TRUE);
    if (m_Robbery) EnableControls({1169}, TRUE);
    return TRUE;
}

void CDlgZaradekV::OnForeignBuilding() { EnableControls({1138}, IsBoxTicked(1134)); }
void CDlgZaradekV::OnOutdoorItems() { EnableControls({1139, 1140}, IsBoxTicked(1135)); }
void CDlgZaradekV::OnFreeText() { EnableControls({1142}, IsBoxTicked(1137)); }
void CDlgZaradekV::OnPrescriptions() { EnableControls({1146}, IsBoxTicked(1145)); }
void CDlgZaradekV::OnSecurity() { EnableControls({1165}, IsBoxTicked(1159)); }
void CDlgZaradekV::OnRobbery() { EnableControls({1169}, IsBoxTicked(1163)); }
void CDlgZaradekV::OnStormHail() { EnableControls({1176}, IsBoxTicked(1174)); }

const MessageMap* CDlgZaradekV::GetMessageMap() const {
    static const MessageMap map(CClausePage::GetMessageMap(), {
        ON_BN_CLICKED(1134, &CDlgZaradekV::OnForeignBuilding),
        ON_BN_CLICKED(1135, &CDlgZaradekV::OnOutdoorItems),
        ON_BN_CLICKED(1137, &CDlgZaradekV::OnFreeText),
        ON_BN_CLICKED(1145, &CDlgZaradekV::OnPrescriptions),
        ON_BN_CLICKED(1157, &CDlgZaradekV::OnThreeTextBox),
        ON_BN_CLICKED(1159, &CDlgZaradekV::OnSecurity),
        ON_BN_CLICKED(1163, &CDlgZaradekV::OnRobbery),
        ON_BN_CLICKED(1174, &CDlgZaradekV::OnStormHail),
    });
    return &map;
}

void CDlgZaradek::OnOK() {
    if (!ReadPage()) return;
    if (m_Site >= 0 && m_Site < CTavrin::kSiteSlots) m_sitePage.StoreInto(g_Offer.Sites[m_Site].Clauses);
    CDialog::OnOK();
}
