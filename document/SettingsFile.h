// The two settings files beside the program ("Corvalinde.fd", "Corvalinde.cfg"): plain archive
// streams of texts, nothing before or after them.
#pragma once

#include <functional>
#include <span>

#include "platform/core/CArchive.h"
#include "platform/core/CString.h"

// Writes or reads the texts in order. A read that fails (the file ends early or cannot be read)
// answers false; the caller then clears its object.
bool ExchangeSettingsTexts(CArchive& ar, std::span<CString* const> texts);

// Opens the file of that name in the program folder for reading and hands a loading archive to
// read. A missing file is left alone; a link, a folder or a device in its place, or a file this
// user may not read, is named to the user and neither read nor followed.
void ReadSettingsFile(const char* fileName, const std::function<void(CArchive&)>& read);

// Writes the file of that name in the program folder through a storing archive: beside the old file
// first, which it replaces only once written whole, never through a link in its place. A failure is
// told to the user with the path and its cause (a link, a folder or a device in the file's place,
// which stays as it is; a folder that cannot be written; a full disk...) and leaves the old file as
// it was; false then.
bool WriteSettingsFile(const char* fileName, const std::function<void(CArchive&)>& write);
