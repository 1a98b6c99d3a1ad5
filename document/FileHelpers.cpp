/*
 * Writes built-in resources to files, words why a write failed, and shapes file names and paths.
 * WriteResourceFile loads the bytes, writes them through WriteBytes and only after a successful
 * write may hand the file to the shell; ShowWaitCursor keeps one static flag so busy-cursor Begin
 * and End calls stay paired.
 */
#include "document/FileHelpers.h"

#include <cstring>
#include <string>

#include "platform/core/CFile.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ModulePath.h"
#include "platform/core/Resources.h"
#include "platform/core/Shell.h"
#include "platform/core/WaitCursor.h"

namespace {

// The file is created or truncated and written whole; any CFileException while opening, writing or
// closing becomes false, so the caller learns no cause.
bool WriteBytes(const CString& path, const std::vector<BYTE>& bytes) {
    try {
        CFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary | CFile::shareDenyNone);
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.Close();
        return true;
    } catch (const CFileException&) {
        return false;
    }
}

struct FailureReason {
    int cause;
    const char* text;
};

// fileNotFound and badPath share one sentence; causes not listed get the general one.
constexpr FailureReason kFailureReasons[] = {
    {CFileException::accessDenied, "A mappába nem lehet írni."},
    {CFileException::readOnly, "A fájl írásvédett."},
    {CFileException::diskFull, "Nincs elég hely a lemezen."},
    {CFileException::fileNotFound, "A megadott mappa nem létezik."},
    {CFileException::badPath, "A megadott mappa nem létezik."},
    {CFileException::nameTooLong, "A megadott fájlnév túl hosszú."},
};

}  // namespace

const char* FileFailureReason(int cause) {
    for (const FailureReason& known : kFailureReasons) {
        if (known.cause == cause) return known.text;
    }
    return "A fájl írása nem sikerült.";
}

const char* OccupantOfFile(FileKind kind) {
    switch (kind) {
    case FileKind::folder: return "egy mappa";
    case FileKind::link: return "egy szimbolikus hivatkozás";
    case FileKind::other: return "egy különleges fájl (cső vagy eszköz)";
    default: return nullptr;
    }
}

BOOL LoadResourceToBuffer(std::vector<BYTE>& buffer, UINT id) {
    const auto bytes = FindRcData(id);
    buffer.assign(bytes.begin(), bytes.end());
    return bytes.empty() ? FALSE : TRUE;
}

int WriteResourceFile(const CString& path, UINT id, bool open, bool ask) {
    std::vector<BYTE> bytes;
    // A missing or empty resource returns 0 like a successful write, with no message and no file
    // written.
    if (!LoadResourceToBuffer(bytes, id)) return 0;
    if (!WriteBytes(path, bytes)) {
        CString message;
        message.Format("A fájl írása nem sikerült:\n%s", path.GetString());
        AfxMessageBox(message, MB_OK | MB_ICONWARNING);
        return -1;
    }
    // Without ask the file opens at once; with ask only a Yes answer opens it.
    if (open && (!ask || AfxMessageBox("A letöltés elkészült.\n Megnyitja a PDF file-t?", MB_YESNO | MB_ICONQUESTION) == IDYES))
        ShellOpen(path);
    return 0;
}

BOOL FileExists(const CString& path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead)) return FALSE;
    // Abort closes the file without raising on failure; only whether Open succeeded matters.
    file.Abort();
    return TRUE;
}

void ForceFileExtension(CString& path, const CString& extension) {
    CString w(path);
    w.Trim();
    const int dot = w.ReverseFind(U'.');
    // ReverseFind gives -1 when there is no dot, and a dot must lie after the last separator to
    // start an extension: v1.2\a gets .tvd appended.
    if (dot > FindLastPathSeparator(w)) {
        CString current = w.Mid(dot + 1);
        current.MakeLower();
        current.Trim();
        // A trailing dot alone, as in a., takes the extension without a second dot; the lowered
        // current extension is compared with extension as given.
        if (current.IsEmpty())
            w += extension;
        else if (current != extension)
            w = w.Left(dot + 1) + extension;
    } else {
        w += "." + extension;
    }
    path = w;
}

void ShowWaitCursor(bool on) {
    // Asking twice for the same cursor changes nothing, as setting the same cursor again did.
    static bool shown = false;
    if (on == shown) return;
    shown = on;
    if (on)
        Service<BusyCursorService>::Get().Begin();
    else
        Service<BusyCursorService>::Get().End();
}

CString AsFileName(const CString& text) {
    // Every character replaced is a single byte of the UTF-8 text, and no byte of a longer
    // character is below 0x80: the bytes are walked once, whatever the text's length.
    std::string name = text.Utf8();
    for (char& byte : name) {
        const auto ch = static_cast<unsigned char>(byte);
        if (ch < 0x20 || ch == 0x7F || std::strchr("/\\:*?\"<>|", ch)) byte = '_';
    }
    // Trimming comes after the replacing, so " ..a/b. " becomes a_b.
    return CString(name.c_str()).Trim(". ");
}
