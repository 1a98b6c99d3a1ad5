// The stamp of the program version that an offer file records when it is saved.
#pragma once

#include "platform/core/CString.h"

// String-table ids of the version ("1.37.1") and of the build date ("20180222").
inline constexpr unsigned int kVersionStringId = 654;
inline constexpr unsigned int kBuildDateStringId = 655;

// "<version>-(<build date>)", e.g. "1.37.1-(20180222)"; a missing entry gives an empty part.
void FormatVersionStamp(CString& out);
