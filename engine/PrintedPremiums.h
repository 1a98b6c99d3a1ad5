// The figures that only the premium calculation states, by a rule of its own: the parts of the
// transit premium.
#pragma once

#include <array>

#include "document/CTavrin.h"

// The vehicles' values at the base, loading and theft rates with the multiplier, each rounded (0
// for an extra not taken): the parts of the transit premium the premium calculation lists. The
// premium itself is rounded once on the rates added, so the parts may add up to a forint more or
// less.
std::array<ULONGLONG, 3> GetTransitPartPremiums(const CTavrin& offer);
