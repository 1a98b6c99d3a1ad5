// The figures that only the printed offer and the premium calculation state, by rules of their
// own: the parts of the transit premium, the annual premium to pay of an open-ended contract and
// the instalment, each with the minimum the printed offer states.
#pragma once

#include <array>

#include "document/CTavrin.h"

// The vehicles' values at the base, loading and theft rates with the multiplier, each rounded (0
// for an extra not taken): the parts of the transit premium the premium calculation lists. The
// premium itself is rounded once on the rates added, so the parts may add up to a forint more or
// less.
std::array<ULONGLONG, 3> GetTransitPartPremiums(const CTavrin& offer);

// Whether the approval of a premium below the minimum (44) is granted on the offer.
bool IsPremiumMinimumWaived(const CTavrin& offer);

// The open-ended contract's annual premium as the printed offer states it: the discounted annual
// premium, and unless the approval waives the minimum, raised to 10 000 Ft when the offer holds
// nothing but electrical equipment and computers, else to the funeral minimum when a site has the
// funeral activity, else to 20 000 Ft. Unlike the contract premium, it raises a premium of 0 too,
// and an offer of equipment with pupils' liability takes the 20 000 Ft minimum.
ULONGLONG GetPrintedAnnualPremium(CTavrin& offer);

// The instalment as the printed offer states it (for a fixed term the term's single premium): at
// least 5 000 Ft, unless the approval waives the minimum for an instalment between 1 and 4 999 Ft.
ULONGLONG GetPrintedInstalment(CTavrin& offer);
