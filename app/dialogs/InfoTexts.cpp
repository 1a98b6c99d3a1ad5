/*
 * Reads text resources and hands text to a rich edit's stream-in in pieces. Each callback finds
 * its source through the cookie and returns 0.
 */
#include "app/dialogs/InfoTexts.h"

#include <algorithm>
#include <cstring>

#include "platform/core/CFile.h"
#include "platform/core/Resources.h"

BOOL LoadRcDataText(CString& text, UINT id) {
    const std::span<const BYTE> bytes = FindRcData(id);
    if (bytes.empty()) return TRUE;
    const auto end = std::find(bytes.begin(), bytes.end(), BYTE{0});
    std::string loaded(bytes.begin(), end);
    loaded.append(2, '\0');
    text = CString(std::move(loaded));
    return TRUE;
}

DWORD StreamInCallback(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* read) {
    auto* text = reinterpret_cast<CString*>(cookie);
    const std::string& bytes = text->Utf8();
    // A negative size counts as 0.
    const size_t count = std::min(bytes.size(), static_cast<size_t>(std::max<LONG>(size, 0)));
    std::memcpy(buffer, bytes.data(), count);
    *read = static_cast<LONG>(count);
    *text = CString(bytes.substr(count));
    return 0;
}

DWORD ReadMemFileCallback(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* read) {
    auto* file = reinterpret_cast<CMemFile*>(cookie);
    *read = static_cast<LONG>(file->Read(buffer, static_cast<UINT>(std::max<LONG>(size, 0))));
    return 0;
}
