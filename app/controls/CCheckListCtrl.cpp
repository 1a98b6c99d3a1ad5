#include "app/controls/CCheckListCtrl.h"

#include "platform/gui/MessageMap.h"

namespace {

constexpr UINT kHeaderImagesBitmap = 146;
constexpr int kEmptyBox = 1;
constexpr int kTickedBox = 2;

}  // namespace

int CCheckListCtrl::Initialize(int mode, CWnd* owner) {
    m_mode = mode;
    m_owner = owner;
    if (!m_headerReady && mode == 0) {
        m_headerImages.Create(kHeaderImagesBitmap, 16, 3, RGB(255, 0, 255));
        GetHeaderCtrl()->SetImageList(&m_headerImages);
        m_headerReady = TRUE;
        SetHeaderImage(kEmptyBox);
    }
    return 1;
}

int CCheckListCtrl::GetHeaderImage() const {
    if (!m_headerReady) return 0;
    HDITEM item{};
    item.mask = HDI_IMAGE;
    GetHeaderCtrl()->GetItem(0, &item);
    return item.iImage;
}

void CCheckListCtrl::SetHeaderImage(int image) {
    HDITEM item{};
    item.mask = HDI_FORMAT | HDI_IMAGE;
    item.fmt = HDF_IMAGE;
    item.iImage = image;
    GetHeaderCtrl()->SetItem(0, &item);
}

void CCheckListCtrl::OnHeaderClick(NMHDR* header, LRESULT* result) {
    *result = 0;
    if (!m_headerReady || reinterpret_cast<NMHEADER*>(header)->iItem != 0) return;
    const int image = GetHeaderImage() == kEmptyBox ? kTickedBox : kEmptyBox;
    SetHeaderImage(image);
    for (int row = 0; row < GetItemCount(); ++row) {
        SetItemState(row, INDEXTOSTATEIMAGEMASK(image), LVIS_STATEIMAGEMASK);
    }
}

BOOL CCheckListCtrl::OnItemChanged(NMHDR* header, LRESULT* result) {
    *result = 0;
    if (m_headerReady && (reinterpret_cast<NMLISTVIEW*>(header)->uChanged & LVIF_STATE)) {
        bool allTicked = true;
        for (int row = 0; row < GetItemCount() && allTicked; ++row) {
            allTicked = GetItemState(row, LVIS_STATEIMAGEMASK) != INDEXTOSTATEIMAGEMASK(kEmptyBox);
        }
        SetHeaderImage(allTicked ? kTickedBox : kEmptyBox);
    }
    return FALSE;  // the owner handles the change too
}

const MessageMap* CCheckListCtrl::GetMessageMap() const {
    static const MessageMap map(CListCtrl::GetMessageMap(), {
        ON_NOTIFY(HDN_ITEMCLICK, 0, &CCheckListCtrl::OnHeaderClick),
        ON_NOTIFY_REFLECT_EX(LVN_ITEMCHANGED, &CCheckListCtrl::OnItemChanged),
    });
    return &map;
}
