/*
 * Joins the version and build-date string resources into one text, with the date in brackets after
 * a hyphen.
 */
#include "document/VersionStamp.h"

#include <string>

#include "platform/core/Resources.h"

void FormatVersionStamp(CString& out) {
    const std::string version(FindStringResource(kVersionStringId));
    const std::string buildDate(FindStringResource(kBuildDateStringId));
    out.Format("%s-(%s)", version.c_str(), buildDate.c_str());
}
