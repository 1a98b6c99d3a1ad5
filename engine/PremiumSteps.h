// The steps from the offer's total annual premium to the premium to pay, which the offer's premium
// and the pages' figure before the minimums (whether a minimum raised the premium) both take.
#pragma once

#include <cstdint>

#include "document/CTavrin.h"

// The total less the tariff discount plus the instalment surcharge, before any minimum premium; a
// discount above the total gives 0.
std::int64_t PayableBeforeMinimum(const CTavrin& offer, ULONGLONG total);

// An amount with the fixed term's reduction of reductionIndex, rounded; an open-ended term
// (fixedTerm 0) and an index outside the table (an end before the start) reduce nothing.
std::int64_t FixedTermAmount(int fixedTerm, int reductionIndex, ULONGLONG amount);
