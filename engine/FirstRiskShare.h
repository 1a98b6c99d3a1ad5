// The first-risk share of a site's burglary cover: which shares the covered movables allow.
#pragma once

#include "document/CTelephely.h"

// The message of a share whose limit is under the least limit.
inline constexpr const char* kShareLimitMessage = "A kártérítési limit nem lehet kevesebb 2 MFt-nál!";

// The share a site keeps. Below 5 000 eFt of covered movables (machinery and stock against
// burglary; cash is no part of them) no share can be chosen: the share list is disabled and the
// share is "nincs". A share whose limit (its percent of the movables) is under 2 000 eFt is
// refused: the user is told, and the share is "nincs".
struct FirstRiskShareChoice {
    int Share = 0;
    bool ListEnabled = true;
    bool LimitRefused = false;
};
FirstRiskShareChoice CheckFirstRiskShare(const CTelephely& site);
