/*
 * Shows one of the program's rich texts, picked by m_DocumentId from the RC data, in a rich edit
 * under m_Caption, and saves the matching PDF resource where the user chooses. ShowInfoViewer sets
 * both members before DoModal, because OnInitDialog reads them. The save button is hidden for the
 * shopping-centre text, which has no PDF entry in the table.
 */
#include "app/dialogs/CDlgInfoEngedely.h"

#include "app/dialogs/InfoTexts.h"
#include "app/dialogs/InfoViewerIds.h"
#include "document/FileHelpers.h"
#include "document/ShellGlobals.h"
#include "platform/core/FileDialog.h"
#include "platform/core/ModulePath.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/MessageMap.h"

using namespace info_viewer;

namespace {

constexpr UINT kTemplate = 146;

// The PDF version of each text and the name it is proposed under.
struct PrintedText {
    int documentId;
    UINT pdfId;
    const char* fileName;
};

constexpr PrintedText kPrintedTexts[] = {
    {kHelpText, 133, "Corvalinde súgó"},
    {kDiscountsText, 132, "Corvalinde engedmények"},
    {kPriorityTradesText, 134, "Corvalinde kiemelt szakmák"},
};

PrintedText PrintedTextOf(int documentId) {
    for (const PrintedText& printed : kPrintedTexts)
        if (printed.documentId == documentId) return printed;
    // An id missing from the table gets PDF resource 0 and the proposed name "info.pdf".
    return {documentId, 0, "info.pdf"};
}

// The name in the folder of the offer file; alone when that path names no folder.
CString BesideOfferFile(const char* name) { return g_OfferFilePath.Left(FindLastPathSeparator(g_OfferFilePath) + 1) + name; }

}  // namespace

CDlgInfoEngedely::CDlgInfoEngedely(CWnd* parent) : CDialog(kTemplate, parent) {}

void CDlgInfoEngedely::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kText, m_Text);
}

BOOL CDlgInfoEngedely::OnInitDialog() {
    CDialog::OnInitDialog();
    CString text;
    LoadRcDataText(text, static_cast<UINT>(m_DocumentId));
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&text), 0, &StreamInCallback};
    // SFF_SELECTION puts the RTF in place of the current selection, which in the fresh control is
    // its empty start.
    m_Text.StreamIn(SF_RTF | SFF_SELECTION, stream);
    m_Text.SetSel(0, 0);  // the text is read from its beginning
    SetWindowText(m_Caption);
    if (m_DocumentId == kShoppingCentreText) {
        CWnd* save = GetDlgItem(kSavePdfButton);
        save->EnableWindow(FALSE);
        save->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

void CDlgInfoEngedely::OnBnClickedSavePdf() {
    const PrintedText printed = PrintedTextOf(m_DocumentId);
    // The proposed name sits in the offer file's folder, and the user is asked before an existing
    // file is overwritten.
    CFileDialog dialog(FALSE, "pdf", BesideOfferFile(printed.fileName), OFN_OVERWRITEPROMPT,
                       "Corvalinde Info PDF (*.pdf)|*.pdf|", this);
    // Cancelling the file dialog writes nothing.
    if (dialog.DoModal() != IDOK) return;
    // A file that cannot be written is reported there and not opened.
    WriteResourceFile(dialog.GetPathName(), printed.pdfId, true, false);
}

const MessageMap* CDlgInfoEngedely::GetMessageMap() const {
    static const MessageMap map(CDialog::GetMessageMap(), {
        ON_BN_CLICKED(kSavePdfButton, &CDlgInfoEngedely::OnBnClickedSavePdf),
    });
    return &map;
}

void ShowInfoViewer(CWnd* parent, const CString& caption, int documentId) {
    CDlgInfoEngedely viewer(parent);
    viewer.m_Caption = caption;
    viewer.m_DocumentId = documentId;
    viewer.DoModal();
}

// The help viewer's caption is fixed here; other callers pass their own caption to ShowInfoViewer.
void ShowHelpViewer(CWnd* parent) { ShowInfoViewer(parent, "Corvalinde 2009 Információk", kHelpText); }
