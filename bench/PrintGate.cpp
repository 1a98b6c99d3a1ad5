// The print gate on the largest offer: every check in order and the two reminders, as the main
// window's print button runs them.
#include <benchmark/benchmark.h>

#include "app/shell/PrintGate.h"
#include "bench/LargestOffer.h"
#include "engine/CEngedelyezes.h"

namespace {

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

}  // namespace

static void PrintGateOnTheLargestOffer(benchmark::State& state) {
    FillLargestPrintableOffer();
    const PrintGateInput input{g_Offer, g_SavedOffer, UserMode::HeadOffice, COleDateTime(2026, 12, 14, 0, 0, 0)};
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
BENCHMARK(PrintGateOnTheLargestOffer)->Unit(benchmark::kMillisecond);
