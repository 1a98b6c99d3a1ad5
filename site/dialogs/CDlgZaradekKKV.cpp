/*
 * Edits the offer's SME clauses: sixteen flags, each with a box and a read-only string-table text,
 * plus the outdoor items' group and amount. LoadFromOffer copies flags 0 to 15 and the two texts
 * into the page, and DoDataExchange moves them through the controls. OK reads the page and writes
 * the same fields back into g_Offer. OnInitDialog turns the vandalism flag off when the offer
 * header already carries its own vandalism clause.
 */
#include "site/dialogs/CDlgZaradekKKV.h"

#include <iterator>

#include "document/FlagSet.h"
#include "platform/gui/MessageMap.h"
#include "site/dialogs/ClauseDialogIds.h"

using namespace sme_clauses;

namespace {

// Box, read-only text and string-table text of each flag.
struct SmeRow { int box, edit, text; };
// Row n belongs to flag n, so DoDataExchange binds m_Flags[n] to kRows[n].box; the string numbers
// need not follow row order.
constexpr SmeRow kRows[CDlgZaradekKKVV::kShownFlags] = {
    {kGlassBoxId, kGlassTextId, 685},
    {kVandalismBoxId, kVandalismTextId, 686},
    {kSoftwareBoxId, kSoftwareTextId, 691},
    {kLeakedWaterBoxId, kLeakedWaterTextId, 692},
    {kStockThawBoxId, kStockThawTextId, 693},
    {kShowcaseBoxId, kShowcaseTextId, 694},
    {kGuestsPropertyBoxId, kGuestsPropertyTextId, 700},
    {kOutdoorItemsBoxId, kOutdoorItemsTextId, 687},
    {kAdditionalCostsBoxId, kAdditionalCostsTextId, 688},
    {kBuildingServicesBoxId, kBuildingServicesTextId, 689},
    {kLaptopTransportBoxId, kLaptopTransportTextId, 690},
    {kPharmacyLiabilityBoxId, kPharmacyLiabilityTextId, 695},
    {kPrescriptionsBoxId, kPrescriptionsTextId, 696},
    {kHospitalityBoxId, kHospitalityTextId, 697},
    {kFoodPoisoningBoxId, kFoodPoisoningTextId, 698},
    {kHairDyeBoxId, kHairDyeTextId, 699},
};
constexpr int kVandalismFlag = 1;
constexpr int kOutdoorFlag = 7;
// The offer page's vandalism bit; that page in turn clears its own bit when flag 1 here is set.
constexpr int kOfferVandalismBit = 14;

}  // namespace

void CDlgZaradekKKVV::LoadFromOffer(const CTavrin& offer) {
    for (int flag = 0; flag < kShownFlags; ++flag) m_Flags[flag] = offer.SmeClauseFlags.Flags[flag];
    m_OutdoorAmount = offer.SmeClauseFlags.OutdoorItemsAmount;
    m_OutdoorGroup = offer.SmeClauseFlags.OutdoorItemsGroup;
}

void CDlgZaradekKKVV::StoreIntoOffer(CTavrin& offer) const {
    for (int flag = 0; flag < kShownFlags; ++flag) offer.SmeClauseFlags.Flags[flag] = m_Flags[flag];
    offer.SmeClauseFlags.OutdoorItemsAmount = m_OutdoorAmount;
    offer.SmeClauseFlags.OutdoorItemsGroup = m_OutdoorGroup;
}

void CDlgZaradekKKVV::DoDataExchange(CDataExchange* dx) {
    CClausePage::DoDataExchange(dx);
    for (int flag = 0; flag < kShownFlags; ++flag) DDX_Check(dx, kRows[flag].box, m_Flags[flag]);
    DDX_Text(dx, kOutdoorItemsGroupId, m_OutdoorGroup);
    DDX_Text(dx, kOutdoorItemsAmountId, m_OutdoorAmount);
    DDV_WholeNumber(dx, m_OutdoorAmount);
    for (int i = 0; i < 17; ++i) DDX_Control(dx, kTitleIds[i], m_titles[i]);
    DDX_Control(dx, kVandalismNoticeId, m_notice);
}

BOOL CDlgZaradekKKVV::OnInitDialog() {
    CClausePage::OnInitDialog();
    InitScrolling();
    MakeTitles(m_titles, static_cast<int>(std::size(m_titles)));
    for (const SmeRow& row : kRows) ShowStringText(row.edit, static_cast<UINT>(row.text));
    // The outdoor fields follow the stored flag 7 only here; the click handler below records the
    // tick but does not enable or disable them.
    EnableControls({kOutdoorItemsGroupId, kOutdoorItemsAmountId}, m_Flags[kOutdoorFlag] != 0);
    // The winery box follows the offer's winery premium each time the page opens; DoDataExchange
    // does not bind it, so it is never written back.
    SetBox(kWineryBoxId, g_Offer.HasWineryPremium() ? 1 : 0);
    // The offer's own vandalism clause holds it already: not twice.
    if (IsBitSet(g_Offer.Header.ClauseFlags, kOfferVandalismBit)) {
        // Clearing the member as well as the box makes OK store flag 1 as 0.
        m_Flags[kVandalismFlag] = 0;
        SetBox(kVandalismBoxId, 0);
        EnableControls({kVandalismBoxId}, FALSE);
        ShowVandalismNotice(m_notice, true);
    } else {
        ShowVandalismNotice(m_notice, false);
    }
    return TRUE;
}

void CDlgZaradekKKVV::OnOutdoorItems() { m_Flags[kOutdoorFlag] = IsBoxTicked(kOutdoorItemsBoxId) ? 1 : 0; }

const MessageMap* CDlgZaradekKKVV::GetMessageMap() const {
    static const MessageMap map(CClausePage::GetMessageMap(), {
        ON_BN_CLICKED(kOutdoorItemsBoxId, &CDlgZaradekKKVV::OnOutdoorItems),
    });
    return &map;
}

void CDlgZaradekKKV::DoDataExchange(CDataExchange* dx) {
    CClauseHost::DoDataExchange(dx);
    DDX_Check(dx, clause_pages::kSeparatePageBoxId, m_SeparatePage);
}

void CDlgZaradekKKV::OnOK() {
    if (!ReadPage()) return;
    // Only the page fields go into the offer; m_SeparatePage is not stored.
    m_smePage.StoreIntoOffer(g_Offer);
    CDialog::OnOK();
}
