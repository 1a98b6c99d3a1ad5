// Thresholds of underwriting that the offer page, the clause dialogs, the print gate and the
// approval rules all ask: each is decided here once.
#pragma once

#include <cstdint>
#include <optional>

#include "document/CTavrin.h"

// Whether a site of the offer has the funeral services' activity, which has premium rules of its
// own (kFuneralActivityCode).
bool HasFuneralActivity(const CTavrin& offer);

// Whether a turnover (eFt) is large for funeral services: their minimum premium rises, and the
// product liability should keep at least the 5/15 limit.
bool IsLargeFuneralTurnover(int turnoverEft);

// Whether the product liability limit choice is below the 5/15 pair that funeral services with a
// large turnover (eFt) should keep: the offer page warns, the print gate stops.
bool IsFuneralProductLimitTooLow(const CTavrin& offer, int turnoverEft, int productLimitChoice);

// Whether the funeral-services clause may stand: a funeral site with a product or service
// liability premium.
bool FuneralClauseApplies(const CTavrin& offer);

// Whether an annual premium (Ft) allows the quantity discount.
bool AllowsQuantityDiscount(ULONGLONG annualPremium);

// Whether a vandalism limit (eFt) is above an annual premium (Ft).
bool IsVandalismLimitAbovePremium(std::int64_t limitEft, ULONGLONG annualPremium);

// Whether an annual premium (Ft) is large enough for the vandalism clause's approval (46 or 47).
bool AllowsVandalismApproval(ULONGLONG annualPremium);

// The annual premium (Ft) from which a KVX offer may choose first-loss glass limit choice on its
// own: 0 for the three lowest limits; none for a limit above 400 000 Ft (or no limit chosen),
// which needs the printing permission.
std::optional<ULONGLONG> KvxGlassLimitMinimumPremium(int choice);
