// The print gate on the largest offer. As the user meets it: a click on "Nyomtatás" in the main
// window with the offer on fifteen site pages, until the print dialog shows (every page copied to
// the offer, every check in order, the reminders with their message boxes, and the print dialog
// made; it is cancelled), with the missing-data list shown first and accepted: once with every
// detail given (the list holds the reminder to sign), and once with the details of every table row
// and further building missing and every further building possibly underinsured (some 17 000
// lines). And the checks and reminders alone, without the windows, and the check of the typed texts
// the paper cannot hold whole alone, on the offer with every detail given.
// Run from a release build: QT_QPA_PLATFORM=offscreen build/release/bench/bench_PrintGate
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>

#include "MainWindowBench.h"
#include "app/shell/PrintGate.h"
#include "bench/DialogBench.h"
#include "bench/LargestOffer.h"
#include "document/ShellGlobals.h"
#include "engine/CEngedelyezes.h"
#include "platform/core/MessageBox.h"
#include "platform/core/Service.h"

namespace {

constexpr int kPrintButton = 1000;
constexpr UINT kPrintDialog = 522;
const COleDateTime kToday(2026, 12, 14, 0, 0, 0);

CTavrinDlg* g_Window = nullptr;
int g_PrintDialogs = 0;
int g_OtherDialogs = 0;

// The print dialog is cancelled; any other dialog (the declaration, a missing-data list) is
// accepted and counted.
void AnswerDialog(CDialog& dialog) {
    if (dialog.GetTemplateId() == kPrintDialog) {
        ++g_PrintDialogs;
        dialog.EndDialog(IDCANCEL);
        return;
    }
    ++g_OtherDialogs;
    dialog.EndDialog(IDOK);
}

// Every message box is answered with its default button; the last text is kept for the report.
class CountingMessageBoxes : public MessageBoxService {
public:
    int Show(const CString& text, UINT type) override {
        ++shown;
        last = text;
        return DefaultButtonOf(type);
    }
    int shown = 0;
    CString last;
};

// The largest offer made printable, so that all 88 checks run: each site's wine within its stock
// and a fifth of it, solar plants of the smallest sum taken, the data every check asks for, and
// every approval the offer needs granted with the printable tick. Every further building may be
// underinsured, so the reminder lists all 2 250 of them.
void FillLargestPrintableOffer() {
    FillLargestOffer();
    g_Offer.PartyName = "Próba Kereskedelmi Kft.";
    g_Offer.BrokerName = "Minta Ügynökség Bt.";
    for (int index = 0; index < g_Offer.SiteCount; ++index) {
        CTelephely& site = g_Offer.Sites[static_cast<size_t>(index)];
        site.StockOwn = site.Winery.Amount;
        site.Winery.LimitIndex = 1;
        site.Solar.SumInsured = 10'000;
        site.ActivityDescription = "borászat";
        site.Address.PostalCode = 6000;
        site.Address.Town = "Kecskemét";
        site.Address.Street = "Szent István körút 1.";
        site.Building.FloorArea = 150;
        site.Building.PermanentlyOccupied = 1;
        site.SeveralBuildings = 1;
        for (CKiterjesztett& building : site.Buildings) {
            building.Building.FloorArea = 2;   // 50 000 Ft/m²: every building in the reminder
            building.Building.PermanentlyOccupied = 1;
        }
    }
    CAjanlat& header = g_Offer.Header;
    header.PaymentRule = 1;
    header.PaymentMethod = 0;   // monthly, by direct debit
    g_Offer.OfferNumber = "90012";   // 532 90012 3 passes the Luhn check
    g_Offer.OfferCheckDigit = "3";
    header.ProductLiabilityLimitChoice = 0;
    g_Offer.Approvals.RefreshRequiredApprovals();
    for (ApprovalEntry& entry : g_Offer.Approvals.GetEntries())
        if (entry.RuleId != 0) entry.Granted = 1;
    g_Offer.ApprovalFlagsB |= 1;
    g_SavedOffer.CopyFrom(g_Offer);
}

// The printable largest offer with every detail the missing-data list asks for given: the general
// data, the vehicles, and the pieces, year and name of every equipment and computer row, on the
// page and in the tables, and the year, floors and structure of every further building; no
// building is underinsured, so the list holds only the reminder to sign.
void FillLargestCompleteOffer() {
    FillLargestPrintableOffer();
    g_Offer.CoverStartKnown = 1;
    g_Offer.CoverStartDate = COleDateTime(2027, 1, 1, 0, 0, 0);
    g_Offer.OrgUnitName = "Kecskeméti Igazgatóság";
    g_Offer.BrokerCode = "123456";
    g_Offer.PartyTaxNumber = "12345678";
    g_Offer.PartyTaxNumber2 = "2";
    g_Offer.PartyTaxNumber3 = "03";
    g_Offer.PartyVatEntitled = 1;
    g_Offer.AdvertisingConsentNo = 1;
    g_Offer.NoPreviousClaims = 1;
    g_Offer.NoPreviousInsurance = 1;
    g_Offer.NoLoanBeneficiary = 1;
    g_Offer.LoyaltyPolicyNumber = "53200001";
    g_Offer.PartyPhone = "+36 76 123 456";
    g_Offer.PartyEmail = "iroda@proba.hu";
    g_Offer.PartyBankName = "Alföldi Takarék";
    g_Offer.PartyAccount1 = "11700000";
    g_Offer.PartyAccount2 = "12345678";
    CAjanlat& header = g_Offer.Header;
    header.TransitVehicleName1 = header.TransitVehicleName2 = header.TransitVehicleName3 = "Ford Transit";
    header.TransitVehiclePlate1 = "ABC-101";
    header.TransitVehiclePlate2 = "ABC-102";
    header.TransitVehiclePlate3 = "ABC-103";
    for (int index = 0; index < g_Offer.SiteCount; ++index) {
        CTelephely& site = g_Offer.Sites[static_cast<size_t>(index)];
        for (size_t row = 0; row < site.EquipmentName.size(); ++row) {
            site.EquipmentPiecesText[row] = "2";
            site.EquipmentYear[row] = "2020";
            site.EquipmentName[row] = "hűtőkompresszor";
        }
        for (size_t row = 0; row < site.ComputerName.size(); ++row) {
            site.ComputerPiecesText[row] = "3";
            site.ComputerYear[row] = "2021";
            site.ComputerName[row] = "asztali számítógép";
        }
        for (CEquipmentTable* table : std::initializer_list<CEquipmentTable*>{&site.EquipmentTable, &site.ComputerTable})
            for (EquipmentRow& row : table->Rows) {
                row.Pieces = 1;
                row.Year = 2019;
                row.Name = "berendezés";
            }
        for (CKiterjesztett& building : site.Buildings) {
            building.BuildingOwn = 200;   // 100 000 Ft/m²: not underinsured
            building.Building.ConstructionYear = 1995;
            building.Building.FloorCount = 2;
            building.Building.StructureChoice = 1;
        }
    }
    g_SavedOffer.CopyFrom(g_Offer);
}

// Argument 0: every detail given; 1: the details missing.
void PrintButtonToPrintDialog(benchmark::State& state) {
    CountingMessageBoxes boxes;
    ScopedService<MessageBoxService> messages(boxes);
    // The offer on every page, and as the pages hold it the saved one, as after loading it.
    if (state.range(0) == 0) FillLargestCompleteOffer();
    else FillLargestPrintableOffer();
    CTavTabCtrl& tabs = g_Window->Tabs();
    for (int page = 0; page < tabs.GetPageCount(); ++page) CopyDocumentToPage(tabs, page, true);
    CopyAllPagesToDocument(tabs);
    g_SavedOffer.CopyFrom(g_Offer);
    g_PrintDialogs = g_OtherDialogs = 0;
    ui::Click(*g_Window, kPrintButton);
    if (g_PrintDialogs != 1) {
        const std::string why = "the print button did not reach the print dialog (" + std::to_string(g_PrintDialogs) +
                                " print, " + std::to_string(g_OtherDialogs) + " other dialogs; last message: " +
                                boxes.last.Left(160).Utf8() + ")";
        state.SkipWithError(why.c_str());
        return;
    }
    FreeClosedWindows();
    boxes.shown = g_PrintDialogs = g_OtherDialogs = 0;
    for (auto _ : state) {
        ui::Click(*g_Window, kPrintButton);
        FreeClosedWindows();
    }
    state.counters["missing_data_lists"] = benchmark::Counter(g_OtherDialogs, benchmark::Counter::kAvgIterations);
    state.counters["message_boxes"] = benchmark::Counter(boxes.shown, benchmark::Counter::kAvgIterations);
    state.counters["print_dialogs"] = benchmark::Counter(g_PrintDialogs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(PrintButtonToPrintDialog)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void PrintGateChecksOnly(benchmark::State& state) {
    FillLargestPrintableOffer();
    const PrintGateInput input{g_Offer, g_SavedOffer, UserMode::HeadOffice, kToday};
    if (const std::optional<PrintStop> stop = FindPrintStop(input)) {
        const std::string why = "stops at row " + std::to_string(stop->row) + ": " + stop->message.Utf8();
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindPrintStop(input));
        benchmark::DoNotOptimize(BuildUnderinsuranceWarning(g_Offer));
        benchmark::DoNotOptimize(BuildAssetsWithoutSumWarning(g_Offer));
    }
    state.counters["underinsured buildings"] = g_Offer.CountPossiblyUnderinsured();
}
BENCHMARK(PrintGateChecksOnly)->Unit(benchmark::kMillisecond);

void TypedTextsCheckOnly(benchmark::State& state) {
    FillLargestCompleteOffer();
    CString list;
    const int cut = g_Offer.CollectTextsCutOnPaper(list);   // the forms read once, as by the first click
    for (auto _ : state) {
        CString text;
        benchmark::DoNotOptimize(g_Offer.CollectTextsCutOnPaper(text));
    }
    state.counters["cut_texts"] = cut;
}
BENCHMARK(TypedTextsCheckOnly)->Unit(benchmark::kMillisecond);

}  // namespace

// Head office's main window with fifteen site pages.
int main(int argc, char** argv) {
    g_UserMode = UserMode::HeadOffice;
    return RunBenchmarksInMainWindow(
        argc, argv,
        [](CTavrinDlg& window) {
            g_Window = &window;
            PutLargestOfferOnFifteenSitePages(window, FillLargestCompleteOffer);
        },
        AnswerDialog);
}
