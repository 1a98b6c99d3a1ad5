// The premiums the solar plant dialog shows while the user edits: the module's, the supplementary
// risks' and their total, worked out from the dialog's working copy on the site's own record (whose
// premium factor follows the minimum premium when its automatic minimum is on).
#pragma once

#include "document/CNaperomu.h"
#include "platform/core/CString.h"

// What the dialog holds of the module while it is open (stored deductible indexes, not selections).
struct SolarChoices {
    unsigned sum = 0;  // eFt
    int electrical = 0;
    int namedPerils = 0;
    int pctIndex = 0;
    int fixedIndex = 0;
    CNaperomu::RiskAnswers answers{};
    CNaperomu::RiskLimits limits{};
};

struct SolarPremiums {
    ULONGLONG module = 0;         // Ft
    ULONGLONG supplementary = 0;  // Ft, named perils only
    ULONGLONG total = 0;
    bool raised = false;         // the minimum premium moved the factor away from 1
};

// With the record's automatic minimum on, a sum and a ticked module with its deductible chosen:
// moves the record's premium factor to the minimum premium and tells whether it now differs from
// 1; false in every other case.
bool RecalcSolarPremium(CNaperomu& record, const SolarChoices& choices);
// RecalcSolarPremium, then the premiums at the record's factor.
SolarPremiums CalcSolarPremiums(CNaperomu& record, const SolarChoices& choices);
// "<caption> 1 234 567" ("****" in place of it for everyone but head office); empty for 0, which
// the dialog does not show.
CString SolarPremiumLabelText(const char* caption, ULONGLONG amount, bool headOffice);
// Whether a premium factor counts as moved from 1.
bool IsSolarFactorRaised(double factor);
