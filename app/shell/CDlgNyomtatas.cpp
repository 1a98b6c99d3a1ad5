/*
 * Handles the print dialog's buttons. A save button looks up its document by control id in
 * kSavedDocuments, checks the offer's chosen clauses where the entry asks for it, proposes a name
 * beside the offer file and passes the chosen path to the document's builder. Print and preview
 * buttons go through PrintWith to the main window's print host with a print mode. The full offer
 * prints every scheduled page unless the page list has just confirmed a selection, which arrives
 * as a posted message and is used once. All shared state is global: the offer, its file path and
 * the print flags.
 */
#include "app/shell/CDlgNyomtatas.h"

#include <algorithm>
#include <iterator>

#include "app/shell/CDlgPrintLista.h"
#include "app/shell/CPrintLabel.h"
#include "app/shell/PrintDialogIds.h"
#include "document/CTavrin.h"
#include "document/FileHelpers.h"
#include "document/ShellGlobals.h"
#include "output/PaperOfferPages.h"
#include "output/PdfDocumentBuilders.h"
#include "platform/core/FileDialog.h"
#include "platform/core/MessageBox.h"
#include "platform/gui/CButton.h"
#include "platform/gui/CWinApp.h"
#include "platform/gui/MessageMap.h"

using namespace print_dialog;

namespace {

constexpr UINT kTemplate = 522;
// A missing-data report this short holds no missing item.
constexpr int kLongestEmptyReport = 10;

// A document saved by one button: the suffix of the proposed name, the save dialog's filter, the
// builder, and whether the chosen clauses are checked first.
struct SavedDocument {
    UINT id;
    const char* suffix;
    const char* filter;
    int (*build)(const CString& path);
    // When true, the offer's clause check must find no problem before the save dialog opens.
    bool checkClauses;
};

// The lambdas capture nothing, so they convert to the plain function pointer the build field
// takes; the two cover-sheet entries share one builder and differ only in its second argument.
const SavedDocument kSavedDocuments[] = {
    {kOfferPdfButton, " ajánlat.pdf", "Ajánlat PDF (*.pdf)|*.pdf|", &BuildOfferPdf, true},
    {kPremiumCalcPdfButton, " díjkalkuláció.pdf", "Kalkulációs lap (*.pdf)|*.pdf|", &BuildPremiumCalcPdf, false},
    {kCoverAndCalcPdfButton, " fedlap.pdf", "Fedlap PDF (*.pdf)|*.pdf|",
     [](const CString& path) { return BuildCoverSheetPdf(path, 1); }, true},
    {kMissingDataPdfButton, " hianylista.pdf", "Hiánylista PDF (*.pdf)|*.pdf|", &BuildMissingDataPdf, false},
    {kCoverSheetPdfButton, " fedlap.pdf", "Fedlap PDF (*.pdf)|*.pdf|",
     [](const CString& path) { return BuildCoverSheetPdf(path, 0); }, false},
};

// Asks where to save with the proposed name; the builder writes the chosen file and opens it.
void SaveAs(const CString& proposedName, const char* filter, int (*build)(const CString&)) {
    // FALSE makes this a save dialog; it adds "pdf" when the user types no extension and asks
    // before overwriting an existing file. A cancelled dialog builds nothing.
    CFileDialog dialog(FALSE, "pdf", proposedName, OFN_OVERWRITEPROMPT, filter, nullptr, 0, TRUE);
    if (dialog.DoModal() != IDOK) return;
    build(dialog.GetPathName());  // the builder tells the user when it fails
}

// The folder of the offer file, with its closing separator; empty when the path has none.
CString OfferFolder() {
    const int separator = std::max(g_OfferFilePath.ReverseFind('\\'), g_OfferFilePath.ReverseFind('/'));
    return g_OfferFilePath.Left(separator + 1);
}

// The mandate's file beside the offer: the offer file's ".tvd" becomes "_INK.pdf". Any other path
// gets "_INK.pdf" appended, so that the offer file itself is never proposed for overwriting.
CString DirectDebitFileName() {
    // Only the comparison uses the lower-case copy, so "A.TVD" matches and becomes "A_INK.pdf"
    // while the rest of the name keeps its case.
    CString lower = g_OfferFilePath;
    lower.MakeLower();
    const int length = g_OfferFilePath.GetLength();
    if (lower.Right(4) == ".tvd") return g_OfferFilePath.Left(length - 4) + "_INK.pdf";
    return g_OfferFilePath + "_INK.pdf";
}

bool AnySiteWithBuildingList() {
    // Only the sites in use are looked at; with none, the answer is false and the site list is
    // refused.
    for (int site = 0; site < g_Offer.SitesInUse(); ++site) {
        if (g_Offer.Sites[site].SeveralBuildings) return true;
    }
    return false;
}

}  // namespace

CDlgNyomtatas::CDlgNyomtatas(CWnd* parent, CPrintLabel* printHost) : CDialog(kTemplate, parent), m_printHost(printHost) {}

BOOL CDlgNyomtatas::OnInitDialog() {
    CDialog::OnInitDialog();
    // The mandate button works only for an offer paid by direct debit; returning TRUE leaves the
    // focus to the dialog's default.
    if (!g_Offer.IsDirectDebitPayment()) GetDlgItem(kDirectDebitButton)->EnableWindow(FALSE);
    return TRUE;
}

void CDlgNyomtatas::OnSaveDocument(UINT id) {
    const auto document = std::find_if(std::begin(kSavedDocuments), std::end(kSavedDocuments),
                                       [id](const SavedDocument& d) { return d.id == id; });
    if (document == std::end(kSavedDocuments)) return;
    if (document->checkClauses) {
        CString problems;
        // A count above zero means some clauses are not allowed; their text is shown and nothing
        // is saved.
        if (g_Offer.BuildClausePermissionText(problems) > 0) {
            AfxMessageBox(problems, MB_OK);
            return;
        }
    }
    SaveAs(g_Offer.MakeOutputFileName(g_OfferFilePath, document->suffix), document->filter, document->build);
}

void CDlgNyomtatas::OnSaveSiteList() {
    if (!AnySiteWithBuildingList()) {
        AfxMessageBox("Nem tartozik egyik részletezőhöz sem belső telephelyi lista.", MB_OK);
        return;
    }
    SaveAs(OfferFolder() + AsFileName(g_Offer.PartyName) + " részletező.pdf", "Telephelyek PDF (*.pdf)|*.pdf|",
           &BuildSiteListPdf);
}

void CDlgNyomtatas::OnSaveDirectDebit() {
    SaveAs(DirectDebitFileName(), "Inkasszó megbízás (*.pdf)|*.pdf|",
           &BuildDirectDebitPdf);
}

void CDlgNyomtatas::OnDataExchangeInfo() {
    // The global follows the box on every click: 1 when checked, 0 for any other state.
    g_IncludeDataExchangeInfo = static_cast<CButton*>(GetDlgItem(kDataExchangeBox))->GetCheck() == BST_CHECKED ? 1 : 0;
}

BOOL CDlgNyomtatas::ContinueModal() {
    if (m_printHost && m_printHost->IsPreviewOpen()) {
        // While a preview is open, the main window is the preview's, as PrintPreview sets it. Its
        // toolbar buttons therefore get their update pass on each turn of this modal loop.
        if (CWnd* shown = AfxGetMainWnd()) shown->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
    }
    return CDialog::ContinueModal();
}

LRESULT CDlgNyomtatas::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PRINT_SELECTED_PAGES) return CDialog::WindowProc(message, wParam, lParam);
    // Marks the page list's selection as made, so PrintWith prints it instead of selecting every
    // page.
    g_PrintPageSelectionMade = 1;
    OnPrintOffer();
    return 1;
}

void CDlgNyomtatas::PrintWith(PrintMode mode, bool preview) {
    if (!m_printHost) return;
    if (mode == PrintMode::FullOffer) {
        // Without a selection confirmed in the page list every page is printed; a confirmed one is
        // used once.
        if (!g_PrintPageSelectionMade) {
            CPrintPage pages;
            // The pages are scheduled here to learn how many there are to select.
            SchedulePaperOfferPages(g_Offer, pages);
            SelectAllPrintPages(pages.GetSize());
        }
        // Cleared on every full-offer print, so the next one prints all pages again unless the
        // list is confirmed anew.
        g_PrintPageSelectionMade = 0;
    }
    // The mode stays on the host after the call; PrintFromMainWindow reads it later.
    m_printHost->PrintMode = mode;
    if (preview) {
        m_printHost->PrintPreview();
    } else {
        m_printHost->Print();
    }
}

void CDlgNyomtatas::OnPrintOffer() { PrintWith(PrintMode::FullOffer, false); }
void CDlgNyomtatas::OnPreviewOffer() { PrintWith(PrintMode::FullOffer, true); }
void CDlgNyomtatas::OnPrintPremiumCalc() { PrintWith(PrintMode::PremiumCalculation, false); }
void CDlgNyomtatas::OnPreviewPremiumCalc() { PrintWith(PrintMode::PremiumCalculation, true); }
void CDlgNyomtatas::OnPrintCoverLetter() { PrintWith(PrintMode::CoverLetter, false); }
void CDlgNyomtatas::OnPreviewCoverLetter() { PrintWith(PrintMode::CoverLetter, true); }

void CDlgNyomtatas::OnPrintMissingData() {
    // A report of 10 characters or fewer counts as empty, and then the button does nothing,
    // without a message.
    if (g_Offer.MissingDataText.GetLength() > kLongestEmptyReport) PrintWith(PrintMode::MissingDataList, false);
}

void CDlgNyomtatas::OnPrintChosenPages() {
    CDlgPrintLista pages(this);
    // Posted, not called: the print starts from WindowProc after this handler has returned. A
    // cancelled list prints nothing.
    if (pages.DoModal() == IDOK) PostMessage(WM_PRINT_SELECTED_PAGES);
}

const MessageMap* CDlgNyomtatas::GetMessageMap() const {
    // The save buttons come in three ranges, all routed to OnSaveDocument, which picks its entry
    // by the clicked id; an id in a range with no entry does nothing.
    static const MessageMap map(CDialog::GetMessageMap(), {
        ON_CONTROL_RANGE(BN_CLICKED, kOfferPdfButton, kOfferPdfButton, &CDlgNyomtatas::OnSaveDocument),
        ON_CONTROL_RANGE(BN_CLICKED, kPremiumCalcPdfButton, kCoverAndCalcPdfButton, &CDlgNyomtatas::OnSaveDocument),
        ON_CONTROL_RANGE(BN_CLICKED, kMissingDataPdfButton, kCoverSheetPdfButton, &CDlgNyomtatas::OnSaveDocument),
        ON_BN_CLICKED(kSiteListButton, &CDlgNyomtatas::OnSaveSiteList),
        ON_BN_CLICKED(kDirectDebitButton, &CDlgNyomtatas::OnSaveDirectDebit),
        ON_BN_CLICKED(kDataExchangeBox, &CDlgNyomtatas::OnDataExchangeInfo),
        ON_BN_CLICKED(kPrintOfferButton, &CDlgNyomtatas::OnPrintOffer),
        ON_BN_CLICKED(kPreviewOfferButton, &CDlgNyomtatas::OnPreviewOffer),
        ON_BN_CLICKED(kPrintPremiumCalcButton, &CDlgNyomtatas::OnPrintPremiumCalc),
        ON_BN_CLICKED(kPreviewPremiumCalcButton, &CDlgNyomtatas::OnPreviewPremiumCalc),
        ON_BN_CLICKED(kPrintCoverLetterButton, &CDlgNyomtatas::OnPrintCoverLetter),
        ON_BN_CLICKED(kPreviewCoverLetterButton, &CDlgNyomtatas::OnPreviewCoverLetter),
        ON_BN_CLICKED(kPrintMissingDataButton, &CDlgNyomtatas::OnPrintMissingData),
        ON_BN_CLICKED(kPrintChosenPagesButton, &CDlgNyomtatas::OnPrintChosenPages),
    });
    return &map;
}
