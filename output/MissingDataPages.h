// How many pages the missing-data list takes: the rows of the form its stored report fills after
// the report's heading (a line wider than a row takes several), 41 a page, at least one page.
#pragma once

#include "platform/core/CString.h"

int CountMissingDataPages(const CString& report);
