// The winery clause of a site: the stock of a winery insured up to a chosen indemnity limit,
// offered only for sites whose activity code is 1593 or 1594. With the automatic minimum the premium
// factor is set so that the premium reaches the module's minimum premium.
#pragma once

#include <array>

#include "platform/core/AfxTypes.h"
#include "platform/core/CArchive.h"
#include "platform/core/CString.h"

struct WineryLimitRow {
    const char* Text;  // "1.000 eFt/kár/év"
    double Rate;       // per mille
    int Limit;         // eFt
};
extern const std::array<WineryLimitRow, 8> g_WineryLimitTable;

// A limit index outside the table reads as rate 0, limit 0 and empty texts.
class CBoraszat {
public:
    static constexpr ULONGLONG kMinimumPremium = 100'000;

    CBoraszat& CopyFrom(const CBoraszat& other);
    // Factors that differ by no more than 0.0001 count as equal.
    int CountDifferences(const CBoraszat& other) const;
    void Reset();
    // Files below version 67 lack the automatic-minimum flag, which then becomes 1.
    void Serialize(CArchive& ar);

    static double GetLimitRate(int index);
    static CString GetLimitText(int index);
    static CString GetDeductibleText();
    static ULONGLONG GetMinimumPremium();

    static ULONGLONG CalcBasePremium(ULONGLONG amount, int index);
    // The factor, in hundredths, that lifts the base premium to the minimum premium; 1.0 when the base
    // premium is 0 or already reaches it.
    static double CalcMinimumPremiumFactor(ULONGLONG amount, int index);
    // The factor a multiplier set by hand keeps under the automatic minimum: factor itself while the
    // premium at it reaches the minimum premium, otherwise the factor that lifts the premium there.
    static double CalcFactorKeepingMinimum(ULONGLONG amount, int index, double factor);
    // The premium; with AutoMinimum set, PremiumFactor is set first to reach the minimum premium.
    ULONGLONG CalcPremium(ULONGLONG amount, int index);
    ULONGLONG GetPremium();

    int IsHighLimit() const;  // 20 000 eFt and more
    // 1 for a limit of 20 000 eFt and more asked by a user who is not head office.
    static int IsHighLimitForUser(int index);
    // 1 when such a limit is covered by the current offer's approval 51 and its printing approval.
    static int IsHighLimitApproved(int index);
    int ExceedsAmount(int value) const;  // 1 when value is below Amount
    // 1 when the limit exceeds a fifth of the amount (the site sheet refuses it).
    int IsLimitAboveFifthOfAmount() const;
    static int LimitAboveFifthOfAmount(int amount, int index);
    static int IsWineryActivity(int activity);  // activity code 1593 or 1594
    static int IsNotWineryActivity(int activity);
    static int IsNotWineryActivityOfSite(int site);

    int AutoMinimum = 1;
    int LimitIndex = 0;       // 0..7
    int Amount = 0;           // eFt, the stock value and sum insured
    double PremiumFactor = 1.0;
};
