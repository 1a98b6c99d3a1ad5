#include "site/dialogs/CDlgZaradekAjanlat.h"

#include <charconv>
#include <cstdint>
#include <iterator>

#include "document/FlagSet.h"
#include "engine/CEngedelyezes.h"
#include "platform/core/CommandLine.h"
#include "platform/core/MessageBox.h"
#include "platform/gui/CEdit.h"
#include "platform/gui/MessageMap.h"

namespace {

constexpr int kTitleIds[13] = {1225, 1226, 1227, 1228, 1229, 1230, 1231, 1232, 1233, 1234, 1235, 1236, 1237};
// Box of each clause bit; row 17's bit 10 has a box that stays hidden.
constexpr int kBoxOfBit[16] = {1135, 1134, 1136, 1137, 1145, 1156, 1157, 1140, 1142, 1138, 1139, 1143, 1144, 1146, 1147, 1148};
constexpr int kVandalismBit = 14;

// The leading whole number of a limit text, in 64 bits and saturated: a long text of digits
// from a file cannot wrap into a small or negative limit.
std::int64_t LimitOf(const CString& text) {
    const char* p = text.GetString();
    while (*p == ' ') ++p;
    std::int64_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (value > (INT64_MAX - 9) / 10) return INT64_MAX;
        value = value * 10 + (*p - '0');
    }
    return value;
}

// Rule 47 judged on the limit the user entered, not on the one stored before the dialog: the
// entered text stands in the offer only while the rule looks at it.
int VandalismRuleAppliesTo(const CString& enteredLimit) {
    CString& stored = g_Offer.Header.VandalismLimit;
    const CString before = stored;
    stored = enteredLimit;
    const int applies = g_Offer.Approvals.EvaluateRule(47);
    stored = before;
    return applies;
}

}  // namespace

void CDlgZaradekAjanlatV::LoadFromOffer(CTavrin& offer) {
    const CAjanlat& h = offer.Header;
    for (int bit = 0; bit < 16; ++bit) m_Bits[bit] = IsBitSet(h.ClauseFlags, bit) ? 1 : 0;
    m_FreeText = h.SpecialAgreementFreeText;
    m_RevisionReason = h.RevisionReason;
    m_LeadShare = h.LeadShare;
    m_CoInsurerName = h.CoInsurerName;
    m_CoInsurerShare = h.CoInsurerShare;
    m_AtmPerClaim = h.AtmLimitPerClaim;
    m_AtmPerYear = h.AtmLimitPerYear;
    m_VandalismLimit = h.VandalismLimit;
    m_ExtensionCover = h.ExtensionCover;
    m_ExtensionTerritory = h.ExtensionTerritory;
    m_SolarClause = offer.SumSiteSolarPremiums() != 0 ? h.SolarLiabilityExclusion : 0;
}

void CDlgZaradekAjanlatV::StoreIntoOffer(CTavrin& offer) const {
    CAjanlat& h = offer.Header;
    const auto bit = [&](int n) { SetBit(&h.ClauseFlags, n, m_Bits[n] != 0); };
    bit(1), bit(0), bit(2), bit(3), bit(4);
    h.SpecialAgreementFreeText = m_FreeText;
    h.RevisionReason = m_RevisionReason;
    bit(5);
    bit(9), bit(10), bit(11), bit(12);
    h.AtmLimitPerClaim = m_AtmPerClaim;
    h.AtmLimitPerYear = m_AtmPerYear;
    bit(14);
    h.VandalismLimit = m_VandalismLimit;
    bit(15);
    h.ExtensionCover = m_ExtensionCover;
    h.ExtensionTerritory = m_ExtensionTerritory;
    bit(6);
    h.LeadShare = m_LeadShare;
    h.CoInsurerName = m_CoInsurerName;
    h.CoInsurerShare = m_CoInsurerShare;
    bit(7), bit(8), bit(13);
    if (offer.SumSiteSolarPremiums() != 0) h.SolarLiabilityExclusion = m_SolarClause;
}

void CDlgZaradekAjanlatV::DoDataExchange(CDataExchange* dx) {
    CClausePage::DoDataExchange(dx);
    for (int bit = 0; bit < 16; ++bit) DDX_Check(dx, kBoxOfBit[bit], m_Bits[bit]);
    DDX_Text(dx, 1141, m_RevisionReason);
    DDV_MaxChars(dx, m_RevisionReason, 160);
    DDX_Text(dx, 1170, m_LeadShare);
    DDX_Text(dx, 1171, m_CoInsurerName);
    DDX_Text(dx, 1172, m_CoInsurerShare);
    DDX_Text(dx, 1149, m_FreeText);
    DDV_MaxChars(dx, m_FreeText, 3500);
    DDX_Text(dx, 1173, m_AtmPerClaim);
    DDV_MaxChars(dx, m_AtmPerClaim, 4);
    DDX_Text(dx, 1174, m_AtmPerYear);
    DDV_MaxChars(dx, m_AtmPerYear, 4);
    DDX_Text(dx, 1175, m_VandalismLimit);
    DDV_MaxChars(dx, m_VandalismLimit, 6);
    DDX_Control(dx, 1175, m_limitEdit);
    DDX_Text(dx, 1176, m_ExtensionCover);
    DDX_Text(dx, 1177, m_ExtensionTerritory);
    DDX_Check(dx, 1150, m_SolarClause);
    for (int i = 0; i < 13; ++i) DDX_Control(dx, kTitleIds[i], m_titles[i]);
    DDX_Control(dx, 1589, m_notice);
}

BOOL CDlgZaradekAjanlatV::OnInitDialog() {
    CClausePage::OnInitDialog();
    InitScrolling();
    MakeTitles(m_titles, static_cast<int>(std::size(m_titles)));

    // Co-insurance, ATM and vandalism are head office's to choose.
    if (CommandLine::HasSwitch("/adm")) {
        EnableControls({1157, 1144, 1147}, TRUE);
        EnableControls({1175}, IsBoxTicked(1147));
    } else {
        EnableControls({1157, 1170, 1171, 1172, 1144, 1173, 1174, 1147, 1175, 1148, 1176, 1177}, FALSE);
    }
    // The territorial extension needs its approval.
    if (g_Offer.Approvals.GetApprovalGranted(45)) {
        EnableControls({1148}, TRUE);
        EnableControls({1176, 1177}, IsBoxTicked(1148));
    } else {
        EnableControls({1148, 1176, 1177}, FALSE);
    }
    EnableControls({1173, 1174}, IsBoxTicked(1144));
    ShowStringText(1568, 656);
    ShowStringText(1571, 663);
    EnableControls({1149}, IsBoxTicked(1135));
    EnableControls({1141}, IsBoxTicked(1136));
    EnableControls({1170, 1171, 1172}, IsBoxTicked(1157));
    ShowStringText(1569, 651);
    ShowStringText(1570, 652);
    ShowStringText(1574, 669);
    ShowStringText(1575, 670);
    ShowStringText(1576, 671);

    // The KVX clauses: the offer page sets them, this page only shows those that are set.
    struct KvxRow { int bit, box, text, label; };
    bool anyKvx = false;
    for (const KvxRow& row : {KvxRow{7, 1140, 665, 1572}, KvxRow{8, 1142, 666, 1573}, KvxRow{13, 1146, 678, 1580}}) {
        EnableControls({row.box}, FALSE);
        if (m_Bits[row.bit]) {
            anyKvx = true;
            SetBox(row.box, 1);
            ShowStringText(row.label, static_cast<UINT>(row.text));
            ShowControls({row.label}, TRUE);
        } else {
            ShowControls({row.box, row.label}, FALSE);
        }
    }
    ShowControls({1215}, anyKvx);

    // The funeral clause: a funeral site with product or service liability.
    if (g_Offer.HasActivity(9303) && g_Offer.GetLiabilityPremium(2) != 0) {
        EnableControls({1143}, TRUE);
    } else {
        EnableControls({1143}, FALSE);
        SetBox(1143, 0);
        m_Bits[11] = 0;
    }

    // The vandalism clause needs approval 46 or 47, for every user; a limit stored without the
    // tick ticks it again.
    if (!g_Offer.Approvals.GetApprovalGranted(46) && !g_Offer.Approvals.GetApprovalGranted(47)) {
        EnableControls({1175, 1147}, FALSE);
        SetBox(1147, 0);
        m_Bits[kVandalismBit] = 0;
        m_VandalismLimit.Empty();
        SetDlgItemText(1175, "");
    } else {
        EnableControls({1147}, TRUE);
        if (!m_Bits[kVandalismBit] && LimitOf(m_VandalismLimit) != 0) {
            m_Bits[kVandalismBit] = 1;
            SetBox(1147, 1);
        }
        EnableControls({1175}, m_Bits[kVandalismBit] != 0);
    }
    // The SME clauses hold the vandalism clause already: not twice.
    if (g_Offer.SmeClauseFlags.Flags[1]) {
        EnableControls({1175, 1147}, FALSE);
        SetBox(1147, 0);
        m_Bits[kVandalismBit] = 0;
        m_VandalismLimit.Empty();
        SetDlgItemText(1175, "");
        ShowVandalismNotice(m_notice);
    } else {
        EnableControls({1589}, FALSE);
        ShowControls({1589}, FALSE);
    }

    ShowStringText(1590, 702);
    EnableControls({1150}, g_Offer.SumSiteSolarPremiums() != 0 && g_Offer.HasGeneralLiabilityPremium());
    return TRUE;
}

void CDlgZaradekAjanlatV::OnFreeText() { EnableControls({1149}, IsBoxTicked(1135)); }
void CDlgZaradekAjanlatV::OnRevision() { EnableControls({1141}, IsBoxTicked(1136)); }
void CDlgZaradekAjanlatV::OnAtm() { EnableControls({1173, 1174}, IsBoxTicked(1144)); }
void CDlgZaradekAjanlatV::OnExtension() { EnableControls({1176, 1177}, IsBoxTicked(1148)); }

void CDlgZaradekAjanlatV::OnVandalism() {
    const BOOL ticked = IsBoxTicked(1147);
    EnableControls({1175}, ticked);
    if (!ticked) {
        m_VandalismLimit.Empty();
        SetDlgItemText(1175, "");
    }
}

const MessageMap* CDlgZaradekAjanlatV::GetMessageMap() const {
    static const MessageMap map(CClausePage::GetMessageMap(), {
        ON_BN_CLICKED(1135, &CDlgZaradekAjanlatV::OnFreeText),
        ON_BN_CLICKED(1136, &CDlgZaradekAjanlatV::OnRevision),
        ON_BN_CLICKED(1144, &CDlgZaradekAjanlatV::OnAtm),
        ON_BN_CLICKED(1147, &CDlgZaradekAjanlatV::OnVandalism),
        ON_BN_CLICKED(1148, &CDlgZaradekAjanlatV::OnExtension),
        ON_BN_CLICKED(1157, &CDlgZaradekAjanlatV::OnThreeTextBox),
    });
    return &map;
}

void CDlgZaradekAjanlat::DoDataExchange(CDataExchange* dx) {
    CClauseHost::DoDataExchange(dx);
    DDX_Check(dx, 1219, m_SeparatePage);
}

void CDlgZaradekAjanlat::OnOK() {
    if (!ReadPage()) return;
    CDlgZaradekAjanlatV& page = m_offerPage;
    if (page.m_Bits[kVandalismBit]) {
        const std::int64_t limit = LimitOf(page.m_VandalismLimit);
        if (limit == 0) {
            AfxMessageBox("Vandalizmus záradék kiválasztása esetén szükséges a kártérítési limit megadása is.", MB_OK);
            return;
        }
        CString message;
        if (g_Offer.Approvals.GetApprovalGranted(46) && VandalismRuleAppliesTo(page.m_VandalismLimit))
            message = "Figyelmeztetés: A vandalizmus záradék limite meghaladja a kiemelt szakreferensi jogosultságot.\n"
                      "Ajánla/kalkuláció nem nyomtatható.";
        const std::int64_t premium = g_Offer.GetTotalAnnualPremium();
        if (limit > INT64_MAX / 1000 || limit * 1000 > premium) {
            if (!message.IsEmpty()) message += "\n";
            message += "Tájékoztatás: A vandalizmus záradék limite meghaladja az éves díjat.";
        }
        if (!message.IsEmpty()) AfxMessageBox(message, MB_OK);
    }
    page.StoreIntoOffer(g_Offer);
    CDialog::OnOK();
}
