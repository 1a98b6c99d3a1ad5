/*
 * Lists the cases that the tests walking every window share, each as the template number of the
 * window, a name, an opener, what Esc does and an optional focus move. An opener shows its window
 * with the data it needs, such as the sample offer or a looked-up postal code, and then hands the
 * window to the test's script. A focus move runs on the opened window before the keys. It puts the
 * keyboard on a tab's first control, an embedded page's first control or a named button. When it
 * finds no target it adds a test failure rather than stopping.
 */
#include "EveryWindow.h"


#include <memory>

#include "SampleOffers.h"
#include "ShellFixture.h"
#include "app/dialogs/CDlgAdmin.h"
#include "app/dialogs/CDlgDijfizeto.h"
#include "app/dialogs/CDlgFeljegyzes.h"
#include "app/dialogs/CDlgInfoEngedely.h"
#include "app/dialogs/CDlgIrsz.h"
#include "app/dialogs/CDlgKSH.h"
#include "app/dialogs/CDlgSzumma.h"
#include "app/dialogs/CDlgUzenet.h"
#include "app/dialogs/CDlgZizIndoklas.h"
#include "app/pages/COfferPage.h"
#include "document/PostalCodes.h"
#include "app/shell/CAboutDlg.h"
#include "app/shell/CDlgIPID.h"
#include "app/shell/CDlgJelszo.h"
#include "app/shell/CDlgNyomtatas.h"
#include "app/shell/CDlgPrintLista.h"
#include "app/shell/MainWindowIds.h"
#include "app/shell/PrintGate.h"
#include "platform/core/Resources.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/RealInput.h"
#include "platform/testing/TestServices.h"
#include "site/dialogs/CDlgAdatmentes.h"
#include "site/dialogs/CDlgEpuletjellemzok.h"
#include "site/dialogs/CDlgExtra.h"
#include "site/dialogs/CDlgKiterjesztettL.h"
#include "site/dialogs/CDlgKiterjesztettR.h"
#include "site/dialogs/CDlgNaperomu.h"
#include "site/dialogs/CDlgTablazat.h"
#include "site/dialogs/CDlgZaradek.h"
#include "site/dialogs/CDlgZaradekAjanlat.h"
#include "site/dialogs/CDlgZaradekKKV.h"
#include "site/dialogs/CTEAORDlg.h"
#include "site/dialogs/TableEditorIds.h"

namespace every_window {

using namespace shell_test;

namespace {

// The main window opens only behind the declaration, so the declaration is answered with
// AcceptDeclaration before the script is given the main window.
Opener MainWindow() {
    return [](const Script& script) {
        doubles::Dialogs().Expect(kDeclaration, AcceptDeclaration);
        doubles::Dialogs().Expect(kMainWindow, script);
        CTavrinDlg window;
        window.DoModal();
    };
}

// The page is filled from the first site's clauses before the dialog opens, so g_Offer must hold
// at least one site, as the one-site fixture gives.
Opener SiteClauses() {
    return Run<CDlgZaradek>(525, [] {
        auto dialog = std::make_unique<CDlgZaradek>();
        dialog->m_sitePage.LoadFrom(g_Offer.Sites[0].Clauses);
        return dialog;
    });
}

// The offer clauses' page is loaded from the whole g_Offer rather than from one site.
Opener OfferClauses() {
    return Run<CDlgZaradekAjanlat>(526, [] {
        auto dialog = std::make_unique<CDlgZaradekAjanlat>();
        dialog->m_offerPage.LoadFromOffer(g_Offer);
        return dialog;
    });
}

Opener SmeClauses() {
    return Run<CDlgZaradekKKV>(538, [] {
        auto dialog = std::make_unique<CDlgZaradekKKV>();
        dialog->m_smePage.LoadFromOffer(g_Offer);
        return dialog;
    });
}

// The first control of a page or dialog that takes the focus with Tab.
void FocusFirstTabStop(CDialog& window) {
    // Controls are walked in template order, so "first" means first in the template rather than on
    // screen. Controls with an id of zero or less are never looked up, and hidden or disabled tab
    // stops are passed over. When no control qualifies, the test fails but goes on.
    const DialogTemplate* form = FindDialogTemplate(window.GetTemplateId());
    ASSERT_TRUE(form);
    for (const DialogControl& control : form->controls) {
        CWnd* made = control.id > 0 ? window.GetDlgItem(control.id) : nullptr;
        if ((control.style & WS_TABSTOP) && made && made->IsWindowVisible() && made->IsWindowEnabled()) {
            made->SetFocus();
            return;
        }
    }
    ADD_FAILURE() << "no control of " << window.GetTemplateId() << " takes the focus";
}

// The tab of the main window made from the template, shown, with the focus on its first control.
FocusMove OnTab(UINT pageTemplate) {
    // The page is found by its template number rather than by its tab index. Its tab is clicked so
    // that the page is shown before the focus moves into it. The cast assumes that the case opened
    // the main window.
    return [pageTemplate](CDialog& window) {
        CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
        for (int index = 0; index < tabs.GetPageCount(); ++index) {
            if (tabs.GetPage(index)->GetTemplateId() != pageTemplate) continue;
            ui::ClickTab(tabs, index);
            FocusFirstTabStop(*tabs.GetPage(index));
            return;
        }
        ADD_FAILURE() << "no tab of " << pageTemplate;
    };
}

// The page function picks the embedded page out of the host dialog. The static_cast relies on the
// case's opener having made a Host.
template <class Host>
FocusMove OnClausePage(CDialog& (*page)(Host&)) {
    return [page](CDialog& host) { FocusFirstTabStop(page(static_cast<Host&>(host))); };
}

FocusMove OnButton(int id) {
    return [id](CDialog& dialog) { ui::Focus(dialog, id); };
}

}  // namespace

Opener MissingData() {
    return Run<CDlgSzumma>(142, [] {
        // The text is built by FoldMissingDataText from a party name, a number and one reason line
        // that ends in a newline.
        auto dialog = std::make_unique<CDlgSzumma>(nullptr, CDlgSzumma::MissingData);
        dialog->SetMissingData(FoldMissingDataText("Alfa Bt.", "532900123", "Hiányzik az adószám.\n"));
        return dialog;
    });
}

Opener TableEditor() {
    return Run<CDlgTablazat>(143, [] { return std::make_unique<CDlgTablazat>(0, CDlgTablazat::kEquipment, 0, 0, 0); });
}

// The help viewer is reached through ShowHelpViewer with no parent, so the script is bound to
// template 146 through the dialog double instead of through Run.
Opener HelpViewer() {
    return [](const Script& script) {
        doubles::Dialogs().Expect(146, script);
        ShowHelpViewer(nullptr);
    };
}

// A multimap lets one template carry several cases. 142 is shown both as the sums summary and as
// the missing-data list, and 143 and 152 are shown both as they open and with the focus moved into
// a control. Each clause dialog appears under its own template, where Esc closes it, and under its
// page's template, where Esc stays.
std::multimap<UINT, WindowCase> EveryWindow() {
    return {
        {100, {"the about box", Run<CAboutDlg>(100), Esc::Closes}},
        {102, {"the main window (Kilépés)", MainWindow(), Esc::Closes, OnButton(main_window::kSumsSummaryButton)}},
        {104, {"the general-data tab", MainWindow(), Esc::Stays, OnTab(104)}},
        {105, {"the cover-sheet tab", MainWindow(), Esc::Stays, OnTab(105)}},
        {517, {"the offer tab", MainWindow(), Esc::Stays, OnTab(517)}},
        {521, {"a site tab", MainWindow(), Esc::Stays, OnTab(521)}},
        {109, {"the settlement picker", Run<CDlgIrsz>(109, [] {
                   // LookupPostalCode fills the count of settlements for code 7914 and the index
                   // of the first one, and the picker is opened on that range.
                   int count = 0;
                   int first = 0;
                   LookupPostalCode(7914, count, first);
                   return std::make_unique<CDlgIrsz>(CRect(120, 300, 260, 321), first, count);
               }), Esc::Closes}},
        {116, {"the page list of the print dialog", Run<CDlgPrintLista>(116), Esc::Closes}},
        {118, {"the further-buildings list", Run<CDlgKiterjesztettL>(118), Esc::Closes}},
        {119, {"a further building", Run<CDlgKiterjesztettR>(119), Esc::Closes}},
        {142, {"\"BÖ\" (the sums-insured summary)", Run<CDlgSzumma>(142, [] {
                   return std::make_unique<CDlgSzumma>(nullptr, CDlgSzumma::SumsSummary);
               }), Esc::Closes}},
        {142, {"\"Hiányzó adatok\"", MissingData(), Esc::Closes}},
        {143, {"the table editor", TableEditor(), Esc::Closes}},
        {143, {"the table editor, in its grid", TableEditor(), Esc::Closes, OnButton(table_editor::kGridId)}},
        {146, {"the help viewer", HelpViewer(), Esc::Closes}},
        {152, {"the activity descriptions", Run<CDlgKSH>(152), Esc::Closes}},
        {152, {"the activity descriptions, in their text", Run<CDlgKSH>(152), Esc::Closes, OnButton(1172)}},
        {153, {"the data-recovery module", Run<CDlgAdatmentes>(153), Esc::Closes}},
        {160, {"the activity picker", Run<CTEAORDlg>(160, [] { return std::make_unique<CTEAORDlg>(2); }), Esc::Stays}},
        {167, {"the direct-debit mandate", Run<CDlgDijfizeto>(167), Esc::Closes}},
        {236, {"the declaration", Run<CDlgIPID>(236, [] { return std::make_unique<CDlgIPID>(nullptr); }), Esc::Stays}},
        {239, {"the password question", Run<CDlgJelszo>(239, [] {
                   // The dialog is given the QuickHash of a known password together with the
                   // Specialist level it guards.
                   return std::make_unique<CDlgJelszo>(UserMode::Specialist, QuickHash("titok").c_str());
               }), Esc::Closes}},
        {522, {"the print dialog", Run<CDlgNyomtatas>(522, [] { return std::make_unique<CDlgNyomtatas>(nullptr, nullptr); }),
               Esc::Closes}},
        {525, {"the site clauses, on OK", SiteClauses(), Esc::Closes, OnButton(IDOK)}},
        {536, {"the site clauses' page", SiteClauses(), Esc::Stays,
               OnClausePage<CDlgZaradek>([](CDlgZaradek& host) -> CDialog& { return host.m_sitePage; })}},
        {526, {"the offer clauses, on OK", OfferClauses(), Esc::Closes, OnButton(IDOK)}},
        {533, {"the offer clauses' page", OfferClauses(), Esc::Stays,
               OnClausePage<CDlgZaradekAjanlat>([](CDlgZaradekAjanlat& host) -> CDialog& { return host.m_offerPage; })}},
        {538, {"the SME clauses, on OK", SmeClauses(), Esc::Closes, OnButton(IDOK)}},
        {539, {"the SME clauses' page", SmeClauses(), Esc::Stays,
               OnClausePage<CDlgZaradekKKV>([](CDlgZaradekKKV& host) -> CDialog& { return host.m_smePage; })}},
        {527, {"the approval sheet", Run<CDlgAdmin>(527), Esc::Closes}},
        {528, {"the remarks", Run<CDlgFeljegyzes>(528), Esc::Closes}},
        {529, {"the module multiplier", Run<CDlgExtra>(529), Esc::Closes}},
        {531, {"the building characteristics", Run<CDlgEpuletjellemzok>(531), Esc::Closes}},
        {537, {"the approval request", Run<CDlgZizIndoklas>(537), Esc::Closes}},
        {540, {"the approval warning", Run<CDlgUzenet>(540), Esc::Closes}},
        {541, {"the solar-plant module", Run<CDlgNaperomu>(541), Esc::Stays}},
    };
}

}  // namespace every_window
