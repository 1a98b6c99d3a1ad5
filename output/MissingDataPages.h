// How many pages the missing-data list takes: the lines of the stored report after its heading,
// 41 a page, at least one page.
#pragma once

#include "platform/core/CString.h"

int CountMissingDataPages(const CString& report);
