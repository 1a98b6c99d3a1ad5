// Whether a site in use has an activity; codes are compared as numbers, so "0000" is 0.
#include "document/ActivityTable.h"
#include "document/CTavrin.h"
#include "platform/core/CLocaleScope.h"
#include "engine/SiteSums.h"

BOOL CTavrin::HasActivity(int code) const {
    for (int index = 0; index < SitesInUse(); ++index) {
        const int activity = SiteOf(*this, index).ActivityIndex;
        if (activity >= 0 && GetActivityCodeNumber(activity) == code) return TRUE;
    }
    return FALSE;
}

BOOL CTavrin::HasActivityCode(const char* code) const { return HasActivity(AfxAtol(code)); }
