/*
 * Gives a report list a check box in the header of its first column that stays in step with the
 * check boxes of its rows. A click on that box is handled by the subclassed header, which sets
 * every row's state image. Each row change that reaches the list recomputes the header box and,
 * while the global flag is on, is sent on to the owner. Custom drawing colours the row text by
 * check state and item data. Initialize must run once the list window exists, because only then is
 * there a header to subclass.
 */
#include "app/controls/CCheckListCtrl.h"

#include "platform/gui/MessageMap.h"

// A single flag shared by every list, so one switch turns reporting on or off for all of them at
// once.
int g_CheckListNotify = 0;

namespace {

constexpr UINT kHeaderImagesBitmap = 146;
// The header's image indexes match the rows' state image indexes, so a header image number can be
// passed straight to INDEXTOSTATEIMAGEMASK.
constexpr int kEmptyBox = 1;
constexpr int kTickedBox = 2;

constexpr COLORREF kUncheckedWarned = RGB(255, 0, 0);
constexpr COLORREF kUnchecked = RGB(0, 0, 255);
constexpr COLORREF kChecked = RGB(0x46, 0xAA, 0x46);

}  // namespace

// ---- Header ----

void CCheckHeadCtrl::OnHdnItemclick(NMHDR* header, LRESULT* result) {
    *result = 0;
    auto* list = static_cast<CCheckListCtrl*>(GetParent());
    // Only a click on column 0 counts, and only when the header sits in a list.
    if (!list || reinterpret_cast<NMHEADER*>(header)->iItem != 0) return;
    // An empty box (1) becomes ticked (2), and any other value becomes empty.
    const int image = list->GetHeaderImage() == kEmptyBox ? kTickedBox : kEmptyBox;
    list->SetHeaderImage(image);
    // Each row's change is reflected back to the list, so the header is recomputed after every row
    // and matches the rows once the last one is set.
    for (int row = 0; row < list->GetItemCount(); ++row)
        list->SetItemState(row, INDEXTOSTATEIMAGEMASK(image), LVIS_STATEIMAGEMASK);
}

const MessageMap* CCheckHeadCtrl::GetMessageMap() const {
    // Built once, on the first call, and chained to the base header's map.
    static const MessageMap map(CHeaderCtrl::GetMessageMap(), {
        ON_NOTIFY_REFLECT(HDN_ITEMCLICK, &CCheckHeadCtrl::OnHdnItemclick),
    });
    return &map;
}

// ---- List ----

int CCheckListCtrl::Initialize(int mode, CWnd* owner) {
    m_mode = mode;
    m_owner = owner;
    CHeaderCtrl* header = GetHeaderCtrl();  // none while the list has no window
    // Header set up only in mode 0 and only once, so a repeated Initialize does not subclass the
    // header a second time.
    if (!m_headerReady && mode == 0 && header) {
        m_header.SubclassWindow(header->GetSafeHwnd());
        // Images 16 pixels wide, the list growing by 3, with magenta drawn as transparent.
        m_headerImages.Create(kHeaderImagesBitmap, 16, 3, RGB(255, 0, 255));
        m_header.SetImageList(&m_headerImages);
        m_headerReady = TRUE;
        // Starts empty whatever the rows hold, until the next row change calls UpdateHeaderImage.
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

void CCheckListCtrl::UpdateHeaderImage() {
    if (!m_headerReady) return;
    bool allTicked = true;
    // Stops at the first unticked row; a list with no rows leaves allTicked true and shows the box
    // ticked.
    for (int row = 0; row < GetItemCount() && allTicked; ++row)
        allTicked = GetItemState(row, LVIS_STATEIMAGEMASK) != INDEXTOSTATEIMAGEMASK(kEmptyBox);
    SetHeaderImage(allTicked ? kTickedBox : kEmptyBox);
}

BOOL CCheckListCtrl::OnLvnItemchanged(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* change = reinterpret_cast<NMLISTVIEW*>(header);
    // Selection and focus changes are state changes too, so they also recompute the header.
    if (change->uChanged & LVIF_STATE) UpdateHeaderImage();
    // Sent synchronously and only when the owner has a window.
    if (g_CheckListNotify && m_owner && m_owner->GetSafeHwnd())
        m_owner->SendMessage(WM_CHECKLIST_CHANGED, 0, change->lParam);
    // With the _EX reflection, FALSE lets the parent receive LVN_ITEMCHANGED as well.
    return FALSE;  // the owner handles the change too
}

void CCheckListCtrl::OnNMCustomdraw(NMHDR* header, LRESULT* result) {
    *result = CDRF_DODEFAULT;
    if (!m_colouring) return;
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
    // Per-item notifications must be requested at prepaint, or the item stage never arrives.
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        *result = CDRF_NOTIFYITEMDRAW;
    } else if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
        const int row = static_cast<int>(draw->nmcd.dwItemSpec);
        if (GetItemState(row, LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(kEmptyBox))
            draw->clrText = (draw->nmcd.lItemlParam & 0xFF00) ? kUncheckedWarned : kUnchecked;
        else
            draw->clrText = kChecked;
        // Marking the item disabled is what makes its box draw greyed.
        if (draw->nmcd.lItemlParam & 0xFF000000) draw->nmcd.uItemState |= CDIS_DISABLED;
    }
}

const MessageMap* CCheckListCtrl::GetMessageMap() const {
    static const MessageMap map(CListCtrl::GetMessageMap(), {
        ON_NOTIFY_REFLECT_EX(LVN_ITEMCHANGED, &CCheckListCtrl::OnLvnItemchanged),
        ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CCheckListCtrl::OnNMCustomdraw),
    });
    return &map;
}
