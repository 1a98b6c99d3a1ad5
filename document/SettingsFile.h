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
