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
// read; a file that is missing or cannot be opened is left alone.
void ReadSettingsFile(const char* fileName, const std::function<void(CArchive&)>& read);

// Writes the file of that name in the program folder through a storing archive: beside the old file
// first, which it replaces only once written whole. A failure is told to the user with the path and
// leaves the old file as it was; false then.
bool WriteSettingsFile(const char* fileName, const std::function<void(CArchive&)>& write);
