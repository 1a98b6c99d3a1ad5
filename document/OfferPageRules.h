// What the offer page makes of the offer's header when it shows it, as plain functions over the
// header: the page applies them to the offer it shows and the load to the offer it read, naming
// what they changed, so that a loaded offer is the same whether the page was shown or not.
#pragma once

class CAjanlat;

// The approval that grants the business interruption of a solar plant.
inline constexpr int kSolarInterruptionRule = 54;

// Monthly payment is collected by direct debit ("Inkasszó") only. Says whether the method changed.
bool TakeMonthlyPaymentByDirectDebit(CAjanlat& header);

// An offer carries either the classic business interruption or its solar-plant form, never both:
// with the solar form granted the classic one has no basis and the period "3 hónap"; without it
// the solar form has no basis, no period chosen and no cover.
void KeepOneBusinessInterruption(CAjanlat& header, bool solarGranted);
