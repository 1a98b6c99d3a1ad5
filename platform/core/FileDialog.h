// The open and save dialogs for file names, over a file-dialog service (the GUI's real dialog,
// a test's script). Without one every dialog is cancelled.
#pragma once

#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"
#include "platform/core/Service.h"

class CWnd;

inline constexpr DWORD OFN_READONLY = 0x00000001;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
inline constexpr DWORD OFN_EXPLORER = 0x00080000;
inline constexpr DWORD OFN_ENABLESIZING = 0x00800000;

// What a dialog asks for. The filter is the framework's "Name (*.ext)|*.ext|...||" text.
struct FileDialogRequest {
    bool open = true;
    CString title;     // empty: the dialog's usual title
    CString defExt;    // without the dot
    CString fileName;  // proposed name or path; may hold a pattern such as "C:/x/*.tvd"
    DWORD flags = 0;
    CString filter;
    CWnd* parent = nullptr;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // False when the user cancelled; otherwise the chosen path as the user gave it (the default
    // extension is added by CFileDialog).
    virtual bool Run(const FileDialogRequest& request, CString& path) = 0;
};

template <>
FileDialogService& Service<FileDialogService>::Default();

class CFileDialog {
public:
    struct Options {
        DWORD Flags;
        LPCTSTR lpstrTitle;
    };

    explicit CFileDialog(BOOL openFileDialog, LPCTSTR defExt = nullptr, LPCTSTR fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
                         CWnd* parent = nullptr, DWORD size = 0, BOOL vistaStyle = TRUE);

    // IDOK with a path, or IDCANCEL.
    int DoModal();
    CString GetPathName() const { return m_path; }
    CString GetFileName() const;  // the name without its folder
    CString GetFileExt() const;   // without the dot; empty when the name has none

    // Flags and title may be changed before DoModal, as with the framework's dialog.
    Options m_ofn;

private:
    FileDialogRequest m_request;
    CString m_path;
};
