#include "site/dialogs/CDlgZaradekKKV.h"

#include <iterator>

#include "document/FlagSet.h"
#include "platform/gui/MessageMap.h"

namespace {

constexpr int kTitleIds[17] = {1226, 1229, 1230, 1231, 1232, 1233, 1234, 1235, 1236,
                               1237, 1238, 1239, 1241, 1242, 1243, 1244, 1246};
// Box, read-only text and string-table text of each flag.
struct SmeRow { int box, edit, text; };
constexpr SmeRow kRows[CDlgZaradekKKVV::kShownFlags] = {
    {1266, 1100, 685}, {1134, 1268, 686}, {1135, 1175, 691}, {1136, 1176, 692},
    {1137, 1177, 693}, {1145, 1178, 694}, {1156, 1179, 700}, {1157, 1173, 687},
    {1140, 1210, 688}, {1269, 1102, 689}, {1267, 1174, 690}, {1138, 1180, 695},
    {1139, 1182, 696}, {1143, 1183, 697}, {1154, 1103, 698}, {1159, 1104, 699},
};
constexpr int kVandalismFlag = 1;
constexpr int kOutdoorFlag = 7;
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
    DDX_Text(dx, 1170, m_OutdoorGroup);
    DDX_Text(dx, 1171, m_OutdoorAmount);
    for (int i = 0; i < 17; ++i) DDX_Control(dx, kTitleIds[i], m_titles[i]);
    DDX_Control(dx, 1248, m_notice);
}

BOOL CDlgZaradekKKVV::OnInitDialog() {
    CClausePage::OnInitDialog();
    InitScrolling();
    MakeTitles(m_titles, static_cast<int>(std::size(m_titles)));
    for (const SmeRow& row : kRows) ShowStringText(row.edit, static_cast<UINT>(row.text));
    EnableControls({1170, 1171}, m_Flags[kOutdoorFlag] != 0);
    SetBox(1163, g_Offer.HasWineryPremium() ? 1 : 0);
    // The offer's own vandalism clause holds it already: not twice.
    if (IsBitSet(g_Offer.Header.ClauseFlags, kOfferVandalismBit)) {
        m_Flags[kVandalismFlag] = 0;
        SetBox(1134, 0);
        EnableControls({1134}, FALSE);
        ShowVandalismNotice(m_notice);
    } else {
        EnableControls({1248}, FALSE);
        ShowControls({1248}, FALSE);
    }
    return TRUE;
}

void CDlgZaradekKKVV::OnOutdoorItems() { m_Flags[kOutdoorFlag] = IsBoxTicked(1157) ? 1 : 0; }

const MessageMap* CDlgZaradekKKVV::GetMessageMap() const {
    static const MessageMap map(CClausePage::GetMessageMap(), {
        ON_BN_CLICKED(1157, &CDlgZaradekKKVV::OnOutdoorItems),
    });
    return &map;
}

void CDlgZaradekKKV::DoDataExchange(CDataExchange* dx) {
    CClauseHost::DoDataExchange(dx);
    DDX_Check(dx, 1219, m_SeparatePage);
}

void CDlgZaradekKKV::OnOK() {
    if (!ReadPage()) return;
    m_smePage.StoreIntoOffer(g_Offer);
    CDialog::OnOK();
}
