/*
 * Keeps a site's stored first-risk share unless its covered movables are under the minimum (the
 * list is disabled) or the share's limit is under the least limit (the share is refused).
 */
#include "engine/FirstRiskShare.h"

#include "document/CTavrin.h"

namespace {

constexpr unsigned kShareMovablesMinimum = 5'000;  // eFt
constexpr double kShareLimitMinimum = 2'000;       // eFt

}  // namespace

FirstRiskShareChoice CheckFirstRiskShare(const CTelephely& site) {
    const ULONGLONG movables = site.GetCoveredMovablesSum();
    FirstRiskShareChoice choice{site.FirstRiskShare, movables >= kShareMovablesMinimum, false};
    if (!choice.ListEnabled) {
        choice.Share = 0;
    } else if (CTavrin::GetFirstRiskPercent(site.FirstRiskShare) * movables / 100 < kShareLimitMinimum) {
        choice.Share = 0;
        choice.LimitRefused = true;
    }
    return choice;
}
