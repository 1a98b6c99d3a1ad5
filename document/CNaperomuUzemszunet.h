// The business-interruption cover of the offer's solar plants: an insured amount, an indemnity
// period and the kind of the plants' cover it follows.
#pragma once

#include "platform/core/CArchive.h"
#include "platform/core/CString.h"

class CNaperomuUzemszunet {
public:
    // ---- Record protocol ----

    CNaperomuUzemszunet& CopyFrom(const CNaperomuUzemszunet& other);
    int CountDifferences(const CNaperomuUzemszunet& other) const;
    void Reset();
    void Serialize(CArchive& ar);

    // ---- Premium (amounts in eFt, premiums in Ft) ----

    static ULONGLONG CalcPremium(int electrical, int namedPerils, ULONGLONG amount, int periodIndex);
    ULONGLONG GetPremium() const;
    // The amount for the indemnity period: the period's months / 12 of the amount, truncated.
    static ULONGLONG CalcPeriodAmount(ULONGLONG amount, int periodIndex);
    ULONGLONG GetPeriodAmount() const;

    // ---- Periods (0 or an empty text outside the list) ----

    static int GetPeriodMonths(int periodIndex);
    static CString GetPeriodText(int periodIndex);

    // ---- Members ----

    int Amount = 0;       // eFt
    int PeriodIndex = 0;  // row of g_SolarInterruptionPeriodTable
    int CoverKind = 0;    // 0 none, 1 electrical equipment, 2 named perils
};
