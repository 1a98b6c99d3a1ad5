/*
 * Edits the offer-wide clauses: the sixteen clause bits of the offer header, the texts and limits
 * some clauses carry, and the solar liability flag. LoadFromOffer copies the offer into the page
 * members, and DoDataExchange moves them to and from the controls. OnInitDialog then enables,
 * hides or clears controls according to the /adm switch, approvals, premiums and the SME clause
 * flags. On OK the host reads the page and refuses a ticked vandalism clause without a limit. It
 * then warns about rule 47 and the annual premium, and only after that writes the page into
 * g_Offer with StoreIntoOffer.
 */
#include "engine/UnderwritingThresholds.h"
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
#include "site/dialogs/ClauseDialogIds.h"

using namespace offer_clauses;

namespace {

// Box of each clause bit; row 17's bit 10 has a box that stays hidden.
constexpr int kBoxOfBit[16] = {
    kFreeTextBoxId,       kLandlordBoxId,         kRevisionBoxId,     kOperatorLiabilityBoxId, kUnfinishedBuildingBoxId,
    kUnderinsuranceBoxId, kCoInsuranceBoxId,      kKvxSmallLossBoxId, kKvxChemicalsBoxId,      kNonPaymentNoticeBoxId,
    kLiabilityBasisBoxId, kFuneralLiabilityBoxId, kAtmBoxId,          kKvxLightningBoxId,      kVandalismBoxId,
    kExtensionBoxId};
// Index into m_Bits and into the header's clause bits; the SME page checks this same header bit to
// switch off its own vandalism flag.
constexpr int kVandalismBit = 14;

// The leading whole number of a limit text, in 64 bits and saturated: a long text of digits
// from a file cannot wrap into a small or negative limit.
std::int64_t LimitOf(const CString& text) {
    const char* p = text.GetString();
    while (*p == ' ') ++p;
    // Leading spaces are skipped and reading stops at the first non-digit, so "  120 ezer" gives
    // 120, and an empty or non-numeric text gives 0, which OnOK treats as no limit.
    std::int64_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        // (INT64_MAX - 9) / 10 is the largest value that still has room for one more digit; past
        // it, value * 10 + 9 could exceed INT64_MAX, so the result is pinned there instead.
        if (value > (INT64_MAX - 9) / 10) return INT64_MAX;
        value = value * 10 + (*p - '0');
    }
    return value;
}

// Rule 47 judged on the limit the user entered, not on the one stored before the dialog: the
// entered text stands in the offer only while the rule looks at it.
int VandalismRuleAppliesTo(const CString& enteredLimit) {
    // Rule 47 reads the limit from the global offer, so the entered text is put there only for the
    // call and the stored text is put back right after; a cancelled dialog thus leaves the offer's
    // limit as it was.
    CString& stored = g_Offer.Header.VandalismLimit;
    const CString before = stored;
    stored = enteredLimit;
    const int applies = g_Offer.Approvals.EvaluateRule(47);
    stored = before;
    return applies;
}

}  // namespace

// Each page member takes its header field; bit n of ClauseFlags lands in m_Bits[n] as 0 or 1,
// whatever that bit means.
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
    // Without any site solar premium the solar tick loads as 0, whatever the header holds.
    m_SolarClause = offer.SumSiteSolarPremiums() != 0 ? h.SolarLiabilityExclusion : 0;
}

void CDlgZaradekAjanlatV::StoreIntoOffer(CTavrin& offer) const {
    CAjanlat& h = offer.Header;
    // Writes bit n from m_Bits[n] and leaves the other bits of ClauseFlags alone; the calls below
    // write each of the sixteen bits exactly once.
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
    // Without solar premiums the header's solar flag is left untouched rather than overwritten
    // with the page's 0.
    if (offer.SumSiteSolarPremiums() != 0) h.SolarLiabilityExclusion = m_SolarClause;
}

void CDlgZaradekAjanlatV::DoDataExchange(CDataExchange* dx) {
    CClausePage::DoDataExchange(dx);
    // kBoxOfBit is indexed by bit number, so each box reads and writes m_Bits at its own position.
    for (int bit = 0; bit < 16; ++bit) DDX_Check(dx, kBoxOfBit[bit], m_Bits[bit]);
    DDX_Text(dx, kRevisionReasonId, m_RevisionReason);
    // Length caps: 160 characters for the revision reason, 3500 for the free text, 4 for each ATM
    // limit and 6 for the vandalism limit.
    DDV_MaxChars(dx, m_RevisionReason, 160);
    DDX_Text(dx, kLeadShareId, m_LeadShare);
    DDX_Text(dx, kCoInsurerNameId, m_CoInsurerName);
    DDX_Text(dx, kCoInsurerShareId, m_CoInsurerShare);
    DDX_Text(dx, kFreeTextId, m_FreeText);
    DDV_MaxChars(dx, m_FreeText, 3500);
    DDX_Text(dx, kAtmPerClaimId, m_AtmPerClaim);
    DDV_MaxChars(dx, m_AtmPerClaim, 4);
    DDV_WholeNumber(dx, m_AtmPerClaim);
    DDX_Text(dx, kAtmPerYearId, m_AtmPerYear);
    DDV_MaxChars(dx, m_AtmPerYear, 4);
    DDV_WholeNumber(dx, m_AtmPerYear);
    DDX_Text(dx, kVandalismLimitId, m_VandalismLimit);
    DDV_MaxChars(dx, m_VandalismLimit, 6);
    DDV_WholeNumber(dx, m_VandalismLimit);
    DDX_Control(dx, kVandalismLimitId, m_limitEdit);
    DDX_Text(dx, kExtensionCoverId, m_ExtensionCover);
    DDX_Text(dx, kExtensionTerritoryId, m_ExtensionTerritory);
    DDX_Check(dx, kSolarBoxId, m_SolarClause);
    // Only the first 13 title ids are bound, one for each element of m_titles.
    for (int i = 0; i < 13; ++i) DDX_Control(dx, kTitleIds[i], m_titles[i]);
    DDX_Control(dx, kVandalismNoticeId, m_notice);
}

BOOL CDlgZaradekAjanlatV::OnInitDialog() {
    CClausePage::OnInitDialog();
    InitScrolling();
    MakeTitles(m_titles, static_cast<int>(std::size(m_titles)));

    // Co-insurance, ATM and vandalism are head office's to choose.
    if (CommandLine::HasSwitch("/adm")) {
        // With /adm the co-insurance, ATM and vandalism boxes are enabled; the blocks below still
        // run for every user and may disable the vandalism box again.
        EnableControls({kCoInsuranceBoxId, kAtmBoxId, kVandalismBoxId}, TRUE);
        EnableControls({kVandalismLimitId}, IsBoxTicked(kVandalismBoxId));
    } else {
        // Without /adm the extension controls are disabled here too, but the approval-45 block
        // below enables the extension box again for any user holding that approval.
        EnableControls({kCoInsuranceBoxId, kLeadShareId, kCoInsurerNameId, kCoInsurerShareId, kAtmBoxId, kAtmPerClaimId,
                        kAtmPerYearId, kVandalismBoxId, kVandalismLimitId, kExtensionBoxId, kExtensionCoverId,
                        kExtensionTerritoryId},
                       FALSE);
    }
    // The territorial extension needs its approval.
    if (g_Offer.Approvals.GetApprovalGranted(45)) {
        EnableControls({kExtensionBoxId}, TRUE);
        EnableControls({kExtensionCoverId, kExtensionTerritoryId}, IsBoxTicked(kExtensionBoxId));
    } else {
        EnableControls({kExtensionBoxId, kExtensionCoverId, kExtensionTerritoryId}, FALSE);
    }
    // This line and the co-insurance line below run for every user, so a stored tick enables its
    // fields even when the box itself was disabled above.
    EnableControls({kAtmPerClaimId, kAtmPerYearId}, IsBoxTicked(kAtmBoxId));
    ShowStringText(kLandlordTextId, 656);
    ShowStringText(kUnderinsuranceTextId, 663);
    EnableControls({kFreeTextId}, IsBoxTicked(kFreeTextBoxId));
    EnableControls({kRevisionReasonId}, IsBoxTicked(kRevisionBoxId));
    EnableControls({kLeadShareId, kCoInsurerNameId, kCoInsurerShareId}, IsBoxTicked(kCoInsuranceBoxId));
    ShowStringText(kOperatorLiabilityTextId, 651);
    ShowStringText(kUnfinishedBuildingTextId, 652);
    ShowStringText(kNonPaymentNoticeTextId, 669);
    ShowStringText(kLiabilityBasisTextId, 670);
    ShowStringText(kFuneralLiabilityTextId, 671);

    // The KVX clauses: the offer page sets them, this page only shows those that are set.
    struct KvxRow { int bit, box, text, label; };
    // Records whether any KVX row is shown, so that the frame around the rows is hidden when none
    // is.
    bool anyKvx = false;
    for (const KvxRow& row : {KvxRow{7, kKvxSmallLossBoxId, 665, kKvxSmallLossTextId},
                              KvxRow{8, kKvxChemicalsBoxId, 666, kKvxChemicalsTextId},
                              KvxRow{13, kKvxLightningBoxId, 678, kKvxLightningTextId}}) {
        // The box is always disabled; a set bit shows it ticked with its text, and a clear bit
        // hides box and label together.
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
    ShowControls({kKvxFrameId}, anyKvx);

    // The funeral clause: a funeral site with product or service liability.
    if (FuneralClauseApplies(g_Offer)) {
        EnableControls({kFuneralLiabilityBoxId}, TRUE);
    } else {
        EnableControls({kFuneralLiabilityBoxId}, FALSE);
        SetBox(kFuneralLiabilityBoxId, 0);
        // The member is cleared, not just the box, because StoreIntoOffer writes bit 11 from
        // m_Bits, so the header bit ends up cleared on OK.
        m_Bits[11] = 0;
    }

    // The vandalism clause needs approval 46 or 47, for every user; a limit stored without the
    // tick ticks it again.
    if (!g_Offer.Approvals.GetApprovalGranted(46) && !g_Offer.Approvals.GetApprovalGranted(47)) {
        // Without approval 46 or 47 the clause and its limit are wiped in member and control
        // alike, even for /adm users whose box was enabled above.
        EnableControls({kVandalismLimitId, kVandalismBoxId}, FALSE);
        SetBox(kVandalismBoxId, 0);
        m_Bits[kVandalismBit] = 0;
        m_VandalismLimit.Empty();
        SetDlgItemText(kVandalismLimitId, "");
    } else {
        EnableControls({kVandalismBoxId}, TRUE);
        // Example: a stored limit "300" with bit 14 clear reads as 300, so bit 14 is set and the
        // box ticked; a limit of "" or "0" leaves the bit clear.
        if (!m_Bits[kVandalismBit] && LimitOf(m_VandalismLimit) != 0) {
            m_Bits[kVandalismBit] = 1;
            SetBox(kVandalismBoxId, 1);
        }
        EnableControls({kVandalismLimitId}, m_Bits[kVandalismBit] != 0);
    }
    // The SME clauses hold the vandalism clause already: not twice.
    if (g_Offer.SmeClauseFlags.Flags[1]) {
        // This runs after the approval block, so an SME vandalism flag overrides any tick or limit
        // restored there; the SME page does the same when bit 14 is set.
        EnableControls({kVandalismLimitId, kVandalismBoxId}, FALSE);
        SetBox(kVandalismBoxId, 0);
        m_Bits[kVandalismBit] = 0;
        m_VandalismLimit.Empty();
        SetDlgItemText(kVandalismLimitId, "");
        ShowVandalismNotice(m_notice, true);
    } else {
        ShowVandalismNotice(m_notice, false);
    }

    ShowStringText(kSolarTextId, 702);
    // The solar box can be changed only when the offer has both a site solar premium and a general
    // liability premium; otherwise it keeps the value LoadFromOffer gave it.
    EnableControls({kSolarBoxId}, g_Offer.SumSiteSolarPremiums() != 0 && g_Offer.HasGeneralLiabilityPremium());
    return TRUE;
}

// The click handlers keep each clause's fields enabled only while its box is ticked.
void CDlgZaradekAjanlatV::OnFreeText() { EnableControls({kFreeTextId}, IsBoxTicked(kFreeTextBoxId)); }
void CDlgZaradekAjanlatV::OnRevision() { EnableControls({kRevisionReasonId}, IsBoxTicked(kRevisionBoxId)); }
void CDlgZaradekAjanlatV::OnAtm() { EnableControls({kAtmPerClaimId, kAtmPerYearId}, IsBoxTicked(kAtmBoxId)); }
void CDlgZaradekAjanlatV::OnExtension() {
    EnableControls({kExtensionCoverId, kExtensionTerritoryId}, IsBoxTicked(kExtensionBoxId));
}

void CDlgZaradekAjanlatV::OnVandalism() {
    const BOOL ticked = IsBoxTicked(kVandalismBoxId);
    EnableControls({kVandalismLimitId}, ticked);
    // Unticking wipes both the member and the control, because the control's text is what DDX
    // reads back on OK; ticking again starts from an empty limit.
    if (!ticked) {
        m_VandalismLimit.Empty();
        SetDlgItemText(kVandalismLimitId, "");
    }
}

const MessageMap* CDlgZaradekAjanlatV::GetMessageMap() const {
    // Built once and chained to the base page's map; the co-insurance box uses the base page's
    // OnThreeTextBox handler.
    static const MessageMap map(CClausePage::GetMessageMap(), {
        ON_BN_CLICKED(kFreeTextBoxId, &CDlgZaradekAjanlatV::OnFreeText),
        ON_BN_CLICKED(kRevisionBoxId, &CDlgZaradekAjanlatV::OnRevision),
        ON_BN_CLICKED(kAtmBoxId, &CDlgZaradekAjanlatV::OnAtm),
        ON_BN_CLICKED(kVandalismBoxId, &CDlgZaradekAjanlatV::OnVandalism),
        ON_BN_CLICKED(kExtensionBoxId, &CDlgZaradekAjanlatV::OnExtension),
        ON_BN_CLICKED(kCoInsuranceBoxId, &CDlgZaradekAjanlatV::OnThreeTextBox),
    });
    return &map;
}

void CDlgZaradekAjanlat::DoDataExchange(CDataExchange* dx) {
    CClauseHost::DoDataExchange(dx);
    DDX_Check(dx, clause_pages::kSeparatePageBoxId, m_SeparatePage);
}

void CDlgZaradekAjanlat::OnOK() {
    // A failed read keeps the dialog open and leaves the offer unchanged.
    if (!ReadPage()) return;
    CDlgZaradekAjanlatV& page = m_offerPage;
    if (page.m_Bits[kVandalismBit]) {
        const std::int64_t limit = LimitOf(page.m_VandalismLimit);
        // A ticked clause whose limit parses to 0, such as "" or "abc", keeps the dialog open and
        // stores nothing.
        if (limit == 0) {
            AfxMessageBox("Vandalizmus záradék kiválasztása esetén szükséges a kártérítési limit megadása is.", MB_OK);
            return;
        }
        CString message;
        // The warning needs approval 46 granted and rule 47 true for the entered limit, which
        // VandalismRuleAppliesTo evaluates instead of the offer's stored limit.
        if (g_Offer.Approvals.GetApprovalGranted(46) && VandalismRuleAppliesTo(page.m_VandalismLimit))
            message = "Figyelmeztetés: A vandalizmus záradék limite meghaladja a kiemelt szakreferensi jogosultságot.\n"
                      "Ajánla/kalkuláció nem nyomtatható.";
        // Both notes are only informational: a single box shows them joined by a newline, and
        // saving goes on afterwards.
        if (IsVandalismLimitAbovePremium(limit, g_Offer.GetTotalAnnualPremium())) {
            if (!message.IsEmpty()) message += "\n";
            message += "Tájékoztatás: A vandalizmus záradék limite meghaladja az éves díjat.";
        }
        if (!message.IsEmpty()) AfxMessageBox(message, MB_OK);
    }
    // Stored only after all the checks, so every early return above leaves g_Offer as it was.
    page.StoreIntoOffer(g_Offer);
    CDialog::OnOK();
}
