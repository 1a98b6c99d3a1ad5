/*
 * Fills the page list from the same page schedule the full offer prints from, one unticked row for
 * each page. On OK it writes one flag for each row into g_PrintPageSelection, which the print
 * dialog then uses once.
 */
#include "app/shell/CDlgPrintLista.h"

#include "app/shell/PrintPageListIds.h"
#include "document/CTavrin.h"
#include "output/PaperOfferPages.h"
#include "platform/gui/DataExchange.h"

using namespace print_page_list;

namespace {

constexpr UINT kTemplate = 116;
constexpr int kRowsWithoutScrollBar = 13;

}  // namespace

CDlgPrintLista::CDlgPrintLista(CWnd* parent) : CDialog(kTemplate, parent) {}

void CDlgPrintLista::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kPageList, m_list);
}

BOOL CDlgPrintLista::OnInitDialog() {
    CDialog::OnInitDialog();
    CRect client;
    m_list.GetClientRect(&client);
    m_list.InsertColumn(0, "Oldal", LVCFMT_LEFT, 80);
    // The name column starts 18 pixels narrower than the rest of the client width. When the rows
    // fit without a scroll bar (13 or fewer), it is widened below to take the whole rest.
    m_list.InsertColumn(1, "Megnevezés", LVCFMT_LEFT, client.Width() - 98);

    CPrintPage pages;
    SchedulePaperOfferPages(g_Offer, pages);
    for (int page = 0; page < pages.GetSize(); ++page) {
        CString number;
        number.Format("%d", page + 1);
        m_list.InsertItem(page, number);
        m_list.SetItemText(page, 1, GetPaperPageName(pages, page));
    }
    if (pages.GetSize() <= kRowsWithoutScrollBar) m_list.SetColumnWidth(1, client.Width() - 80);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_CHECKBOXES);
    for (int row = 0; row < pages.GetSize(); ++row) m_list.SetCheck(row, FALSE);
    m_list.Initialize(0, this);
    return TRUE;
}

void CDlgPrintLista::OnOK() {
    const int rows = m_list.GetItemCount();
    // assign sizes the selection to the rows and zeroes it, so nothing from an earlier list is
    // left behind.
    g_PrintPageSelection.assign(static_cast<size_t>(rows), 0);
    for (int row = 0; row < rows; ++row) g_PrintPageSelection[row] = m_list.GetCheck(row) ? 1 : 0;
    CDialog::OnOK();
}
