/*
 * Runs print jobs and previews for one print mode. Print drives the device context itself: after
 * the printer is chosen and the document started, each page in the range gets its orientation from
 * OnPrepareDC, and each page the job prints is started, drawn by OnPrint and ended; the first
 * failure aborts the document. PrintPreview puts a preview window, built on this host, in place of
 * the main window. OnPrint draws a full-offer page from the global page schedule, a cover-letter
 * page through PrintCoverLetter, or a single form from kModeForms.
 */
#include "app/shell/CPrintLabel.h"

#include <stdexcept>

#include "app/shell/CViewPrintPreview.h"
#include "document/CTavrin.h"
#include "document/ShellGlobals.h"
#include "output/COfferFormSource.h"
#include "output/CPage.h"
#include "output/CPrintPage.h"
#include "output/CoverageTableGdi.h"
#include "output/PaperCoverTrailer.h"
#include "output/RenderTemplateGdi.h"
#include "platform/core/MessageBox.h"
#include "platform/gui/CPrintDialog.h"
#include "platform/gui/CPrinterDC.h"
#include "platform/gui/CWinApp.h"
#include "platform/gui/MessageMap.h"

namespace {

constexpr const char* kTimes = "Times New Roman";
// Added to the coverage table's bottom to place the trailer's top when it fits on page 1.
constexpr double kTrailerGap = 0.1;
// The trailer's top when it moves to a page of its own.
constexpr double kTrailerTopOnOwnPage = 1.4;

// The form and face of a single-form mode.
struct ModeForm {
    ::PrintMode mode;
    UINT templateId;
};

// Used both for a page's form reach in Print and for drawing in OnPrint; a mode missing here draws
// nothing on a single-form page.
constexpr ModeForm kModeForms[] = {
    {PrintMode::PremiumCalculation, 106}, {PrintMode::Declaration, 113},     {PrintMode::ApprovalRequest, 139},
    {PrintMode::SumsSummary, 115},        {PrintMode::MissingDataList, 117},
};

const char* const kJobRefused = "A nyomtatás nem sikerült: a nyomtató nem fogadta el a dokumentumot.";
const char* const kNoPrinter = "Nincs elérhető nyomtató.";

// The end of the name of the PDF file the print dialog proposes for each mode, beside the offer.
struct ModeFile {
    ::PrintMode mode;
    const char* suffix;
};

constexpr ModeFile kModeFiles[] = {
    {PrintMode::PremiumCalculation, " díjkalkuláció.pdf"}, {PrintMode::FullOffer, " ajánlat.pdf"},
    {PrintMode::Declaration, " nyilatkozat.pdf"},          {PrintMode::ApprovalRequest, " engedélykérés.pdf"},
    {PrintMode::CoverLetter, " kísérőlevél.pdf"},          {PrintMode::SumsSummary, " összegzés.pdf"},
    {PrintMode::MissingDataList, " hianylista.pdf"},
};

// The PDF file the print dialog proposes for the mode: in the offer's folder, named after the offer.
CString ProposedFile(::PrintMode mode) {
    // A mode not in kModeFiles gets an empty name proposed.
    for (const ModeFile& file : kModeFiles)
        if (file.mode == mode) return g_Offer.MakeOutputFileName(g_OfferFilePath, file.suffix);
    return CString();
}

CRect PrintableArea(CDC* dc) { return CRect(0, 0, dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES)); }

void Render(CPage& page, const PaperPageRequest& request) {
    COfferFormSource source;
    try {
        RenderTemplateGdi(page, source, request);
    } catch (const std::runtime_error&) {
        // A bitmap the printer cannot take ends the page's drawing; the job goes on.
    }
}

constexpr UINT kCoverLetter = 129;
constexpr UINT kClauseSheet = 131;

// The form a page of the job draws (0: none that the page is known by).
UINT PageTemplate(::PrintMode mode, int page) {
    if (mode == ::PrintMode::FullOffer) {
        // Pages count from 1 and the schedule from 0, so page 3 is schedule entry 2; a page past
        // the schedule gets 0.
        const int index = page - 1;
        return index < g_PageSchedule.GetSize() ? GetPaperPageDrawing(g_PageSchedule.GetKind(index)).templateId : 0;
    }
    // Every cover-letter page after the first answers with the clause sheet, including the
    // trailer's own page.
    if (mode == ::PrintMode::CoverLetter) return page == 1 ? kCoverLetter : kClauseSheet;
    for (const ModeForm& form : kModeForms) {
        if (form.mode == mode) return form.templateId;
    }
    return 0;
}

PaperPageRequest SingleFormPage(UINT templateId, int pageNumber, int pageCount) {
    PaperPageRequest request;
    request.templateId = static_cast<int>(templateId);
    request.site = -1;
    request.pageNumber = pageNumber;
    request.pageCount = pageCount;
    return request;
}

}  // namespace

CPrintLabel::CPrintLabel() = default;

CPrintLabel::~CPrintLabel() = default;

CWnd* CPrintLabel::GetPreviewWindow() const { return m_preview ? &m_preview->Window() : nullptr; }

void CPrintLabel::Print() {
    CPrintDialog dialog(FALSE);
    // The dialog is offered a PDF name for the mode; if the dialog is cancelled, the method ends
    // here with nothing started.
    dialog.ProposeFile(ProposedFile(PrintMode));
    if (dialog.DoModal() != IDOK) return;
    CPrinterDC dc(dialog.GetSetup());
    if (!dc.HasOutput()) {
        AfxMessageBox(kNoPrinter, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (dc.StartDoc(g_AppTitle) <= 0) {
        AfxMessageBox(kJobRefused, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CPrintInfo info;
    info.m_pPD = &dialog;
    info.m_rectDraw = PrintableArea(&dc);
    // Starts the paper job for the mode and records its page count as the highest page.
    OnBeginPrinting(&dc, &info);
    bool failed = false;
    for (UINT page = info.GetFromPage(); page <= info.GetToPage() && !failed; ++page) {
        info.m_nCurPage = page;
        info.m_bContinuePrinting = TRUE;
        // The orientation is set for every page in the range, before the check that skips pages
        // the job does not print.
        OnPrepareDC(&dc, &info);
        // A skipped page is never started, so the printer gets no sheet for it.
        if (!IsPaperPagePrinted(PrintMode, static_cast<int>(page))) continue;
        // The whole form on the paper: a page that does not fit the printer's printable area is
        // scaled down to fit.
        const PaperFormReach reach = GetPaperFormReach(static_cast<int>(PageTemplate(PrintMode, static_cast<int>(page))));
        dc.SetFormReach(reach.right, reach.bottom);
        // A failed StartPage ends the loop without drawing; a failed EndPage ends it after this
        // page.
        failed = dc.StartPage() <= 0;
        if (failed) break;
        OnPrint(&dc, &info);
        failed = dc.EndPage() <= 0;
    }
    // OnEndPrinting runs on every path past StartDoc. A failed page aborts the document; otherwise
    // EndDoc finishes it, and a failure there is reported the same way.
    OnEndPrinting(&dc, &info);
    if (failed) {
        dc.AbortDoc();
    } else {
        failed = dc.EndDoc() <= 0;
    }
    if (failed) AfxMessageBox(kJobRefused, MB_OK | MB_ICONEXCLAMATION);
}

void CPrintLabel::PrintPreview() {
    if (IsPreviewOpen()) {
        if (CWnd* shown = AfxGetMainWnd()) shown->SetFocus();
        return;
    }
    CWinApp* app = AfxGetApp();
    CWnd* mainWindow = app ? app->m_pMainWnd : nullptr;
    if (mainWindow) mainWindow->ShowWindow(SW_HIDE);
    m_preview = std::make_unique<CViewPrintPreview>(*this, mainWindow);
    // Set before StartPreview; a preview that fails to start clears it and brings the main window
    // back.
    m_previewOpen = 1;
    if (!m_preview->StartPreview()) {
        m_previewOpen = 0;
        if (mainWindow) mainWindow->ShowWindow(SW_SHOW);
        return;
    }
    // From here AfxGetMainWnd is the preview window: a second PrintPreview focuses it, and the
    // print dialog's ContinueModal updates it.
    if (app) app->m_pMainWnd = &m_preview->Window();
}

void CPrintLabel::OnDestroy() {
    // Sent, not posted, so the preview has closed before the static control goes.
    if (IsPreviewOpen()) m_preview->Window().SendMessage(WM_CLOSE, 0, 0);
    CStatic::OnDestroy();
}

const MessageMap* CPrintLabel::GetMessageMap() const {
    static const MessageMap map(CStatic::GetMessageMap(), {ON_WM_DESTROY(&CPrintLabel::OnDestroy)});
    return &map;
}

void CPrintLabel::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
    if (!dc || !info) return;
    // BeginPaperJob prepares the mode's job and returns its page count, which becomes the highest
    // page.
    info->SetMaxPage(static_cast<UINT>(BeginPaperJob(PrintMode)));
    info->m_nCurPage = 1;
    info->m_nNumPreviewPages = 1;
}

void CPrintLabel::OnEndPrinting(CDC*, CPrintInfo*) {}

void CPrintLabel::OnPrepareDC(CDC* dc, CPrintInfo* info) {
    if (!dc || !info || !dc->IsPrinting()) return;
    SetPrinterOrientation(dc, GetPaperPageOrientation(PrintMode, static_cast<int>(info->m_nCurPage)));
}

void CPrintLabel::OnPrint(CDC* dc, CPrintInfo* info) {
    if (!dc || !info) return;
    const int pageNumber = static_cast<int>(info->m_nCurPage);
    const int pageCount = static_cast<int>(info->GetMaxPage());
    if (!IsPaperPagePrinted(PrintMode, pageNumber)) return;

    if (PrintMode == ::PrintMode::FullOffer) {
        const int index = pageNumber - 1;
        // A page past the schedule, or a kind with no form, draws nothing.
        if (index >= g_PageSchedule.GetSize()) return;
        const PageKind kind = g_PageSchedule.GetKind(index);
        const PaperPageDrawing drawing = GetPaperPageDrawing(kind);
        if (drawing.templateId == 0) return;
        const bool buildingList = kind == PageKind::SiteBuildingList;
        // A site's building list keeps the drawing rectangle it was given and draws in MM_TEXT;
        // every other page is reset to the printable area and drawn in MM_ANISOTROPIC.
        if (!buildingList) info->m_rectDraw = PrintableArea(dc);
        const CRect& area = info->m_rectDraw;
        CPage page(area.left, area.top, area.right, area.bottom, dc, buildingList ? MM_TEXT : MM_ANISOTROPIC,
                   drawing.faceName, 1000, 1000);
        // The equipment list prints the rows the site's table holds now.
        if (kind == PageKind::EquipmentList) {
            g_Offer.Sites.at(static_cast<size_t>(g_PageSchedule.GetSite(index)))
                .EquipmentTable.CollectPrintRows(CTblEber::kEquipmentListKind);
        }
        PaperPageRequest request;
        request.templateId = static_cast<int>(drawing.templateId);
        request.site = g_PageSchedule.GetSite(index);
        request.pageNumber = pageNumber;
        request.pageCount = pageCount;
        request.sub = g_PageSchedule.GetSub(index);
        request.count = g_PageSchedule.GetCount(index);
        request.preview = info->m_bPreview != FALSE;
        Render(page, request);
        return;
    }

    info->m_rectDraw = PrintableArea(dc);
    const CRect& area = info->m_rectDraw;
    CPage page(area.left, area.top, area.right, area.bottom, dc, MM_ANISOTROPIC, kTimes, 1000, 1000);
    if (PrintMode == ::PrintMode::CoverLetter) {
        PrintCoverLetter(page, info->m_nCurPage, pageCount);
        return;
    }
    // Each page of a single-form mode draws the same form, with its own page number and the job's
    // page count.
    for (const ModeForm& form : kModeForms) {
        if (form.mode != PrintMode) continue;
        PaperPageRequest request = SingleFormPage(form.templateId, pageNumber, pageCount);
        // The approval request's pages each show their part of the list.
        if (PrintMode == ::PrintMode::ApprovalRequest) request.sub = pageNumber;
        Render(page, request);
    }
}

// The cover letter: the coverage table, the trailer under it when it fits (else on page 2), the
// letter's form; then the clause sheet.
void CPrintLabel::PrintCoverLetter(CPage& page, UINT pageNumber, int pageCount) {
    if (pageNumber == 1) {
        // Page 1 decides where the trailer goes, and pages 2 and 3 read that choice, so page 1
        // must have been drawn for the same offer first.
        g_GdiCoverTrailerPage = 1;
        const double tableBottom = DrawCoverageTableGdi(&page);
        if (CoverTrailerFitsUnderTable(tableBottom)) {
            DrawCoverTrailerGdi(&page, tableBottom + kTrailerGap, -1, -1);
        } else {
            g_GdiCoverTrailerPage = 2;
        }
        // The letter's form is drawn after the table and trailer, on the same page, and numbered 1
        // of 1.
        Render(page, SingleFormPage(kCoverLetter, 1, 1));
        return;
    }
    // A trailer moved to page 2 pushes the clause sheet to page 3.
    const bool trailerMoved = g_GdiCoverTrailerPage == 2;
    if (pageNumber == 2 && trailerMoved) {
        DrawCoverTrailerGdi(&page, kTrailerTopOnOwnPage, 2, pageCount);
    } else if (pageNumber == (trailerMoved ? 3u : 2u)) {
        Render(page, SingleFormPage(kClauseSheet, static_cast<int>(pageNumber), pageCount));
    }
}

void PrintFromMainWindow(const CPrintLabel& mainHost) {
    // A host of its own, so the main host's preview and mode are read but left untouched.
    CPrintLabel host;
    host.PrintMode = mainHost.HasPreviewed() ? mainHost.PrintMode : PrintMode::ApprovalRequest;
    host.Print();
}
