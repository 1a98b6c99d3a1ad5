// Thresholds of underwriting that the offer page, the clause dialogs, the print gate and the
// approval rules all ask: each is decided here once.
#pragma once

#include <cstdint>

#include "document/CTavrin.h"

// Whether a site of the offer has the funeral services' activity, which has premium rules of its
// own (kFuneralActivityCode).
bool HasFuneralActivity(const CTavrin& offer);

// Whether a turnover (eFt) is large for funeral services: their minimum premium rises, and the
// product liability should keep at least the 5/15 limit.
bool IsLargeFuneralTurnover(int turnoverEft);

// Whether an annual premium (Ft) allows the quantity discount.
bool AllowsQuantityDiscount(ULONGLONG annualPremium);

// Whether a vandalism limit (eFt) is above an annual premium (Ft).
bool IsVandalismLimitAbovePremium(std::int64_t limitEft, ULONGLONG annualPremium);
