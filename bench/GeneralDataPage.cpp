// A keystroke in a text of the general-data page, in the main window holding the largest offer:
// the edit's change handler re-reads every field of the page into its working copy. The keystrokes
// alternate between a letter typed at the end of the representative's name and Backspace, with
// every text, tick and date of the page filled. One keystroke should stay well under a frame
// (16 ms).
// Run from a release build: QT_QPA_PLATFORM=offscreen build/release/bench/bench_GeneralDataPage
#include <benchmark/benchmark.h>

#include "MainWindowBench.h"
#include "app/pages/CDlgCimek.h"
#include "app/shell/CTavTabCtrl.h"
#include "app/shell/CTavrinDlg.h"
#include "app/shell/PageTransfer.h"
#include "document/CTavrin.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/testing/UserInput.h"

namespace {

constexpr int kRepresentativeName = 1077;
CDlgCimek* g_Page = nullptr;

// The general data all filled, the history, claim and lien rows in use, the party address taken
// from the first site.
void FillGeneralData() {
    g_Offer.PartyAddressIsSite1 = 1;
    g_Offer.Sites[0].Address.PostalCode = 7914;
    g_Offer.Sites[0].Address.Town = "Bánfa";
    g_Offer.Sites[0].Address.Street = "Fő utca 1.";
    for (CString CTavrin::*text : {&CTavrin::PartyPhone, &CTavrin::PartyEmail, &CTavrin::PartyBankName,
                                    &CTavrin::MailingName, &CTavrin::MailingStreet, &CTavrin::RepresentativeName,
                                    &CTavrin::InsuredName, &CTavrin::InsuredStreet, &CTavrin::InsuredBankName,
                                    &CTavrin::PreviousInsurer1, &CTavrin::PreviousInsurer2, &CTavrin::ClaimNature1,
                                    &CTavrin::ClaimNature2, &CTavrin::ClaimNature3, &CTavrin::LenderName,
                                    &CTavrin::LenderAddress, &CTavrin::LoanContractNumber})
        g_Offer.*text = "Árvíztűrő tükörfúrógép";
    g_Offer.HadPreviousInsurance = g_Offer.HadPreviousClaims = g_Offer.HasLoanBeneficiary = 1;
    g_Offer.ClaimAmount1 = 1200;
    g_Offer.LoanAmount = 15000;
    g_Offer.ClaimDate1 = COleDateTime(2023, 5, 17, 0, 0, 0);
}

void KeystrokeInAText(benchmark::State& state) {
    CDlgCimek& page = *g_Page;
    CWnd& edit = *page.GetDlgItem(kRepresentativeName);
    // The caret at the end of the name, as a person clicks there; the keystroke must reach the
    // working copy, or there is nothing to measure.
    const CString before = page.m_data.RepresentativeName;
    ui::Focus(page, kRepresentativeName);
    ui::PressKey(VK_END);
    ui::Type(edit, "K");
    if (page.m_data.RepresentativeName != before + "K") state.SkipWithError("the keystroke did not reach the page");
    ui::PressKey(VK_BACK);
    bool typed = false;
    for (auto _ : state) {
        if (typed) ui::PressKey(VK_BACK);
        else ui::Type(edit, "K");
        typed = !typed;
    }
    if (page.m_data.RepresentativeName != edit.GetWindowText()) state.SkipWithError("the page lost a keystroke");
}
BENCHMARK(KeystrokeInAText)->Unit(benchmark::kMicrosecond);

}  // namespace

// The largest offer on fifteen site pages, the general data filled as a load leaves them and the
// general-data tab selected.
int main(int argc, char** argv) {
    return RunBenchmarksInMainWindow(argc, argv, [](CTavrinDlg& window) {
        PutLargestOfferOnFifteenSitePages(window);
        FillGeneralData();
        CTavTabCtrl& tabs = window.Tabs();
        int generalData = 0;
        while (tabs.GetKind(generalData) != TabPageKind::GeneralDataPage) ++generalData;
        g_Page = static_cast<CDlgCimek*>(tabs.GetPage(generalData));
        CopyDocumentToPage(tabs, generalData, true);
        UpdatePageControlStates(tabs, generalData);
        ui::ClickTab(tabs, generalData);
    });
}
