#include "platform/core/FileDialog.h"

namespace {

class CancellingFileDialog : public FileDialogService {
public:
    bool Run(const FileDialogRequest&, CString&) override { return false; }
};

// Where the name starts in a path: after its last folder separator (either kind).
int NameStart(const CString& path) {
    const int slash = path.ReverseFind(U'/');
    const int backslash = path.ReverseFind(U'\\');
    return (slash > backslash ? slash : backslash) + 1;
}

}  // namespace

template <>
FileDialogService& Service<FileDialogService>::Default() {
    static CancellingFileDialog dialog;
    return dialog;
}

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter,
                         CWnd* parent, DWORD /*size*/, BOOL /*vistaStyle*/)
    : m_ofn{flags, nullptr} {
    m_request.open = openFileDialog != FALSE;
    m_request.defExt = defExt;
    m_request.fileName = fileName;
    m_request.filter = filter;
    m_request.parent = parent;
}

int CFileDialog::DoModal() {
    m_request.flags = m_ofn.Flags;
    m_request.title = m_ofn.lpstrTitle;
    CString path;
    if (!Service<FileDialogService>::Get().Run(m_request, path) || path.IsEmpty()) return IDCANCEL;
    // A name typed without an extension gets the default one, as the system's dialog does.
    if (!m_request.defExt.IsEmpty() && path.Find(U'.', NameStart(path)) < 0) path += "." + m_request.defExt;
    m_path = path;
    return IDOK;
}

CString CFileDialog::GetFileName() const {
    return m_path.Mid(NameStart(m_path));
}

CString CFileDialog::GetFileExt() const {
    const CString name = GetFileName();
    const int dot = name.ReverseFind(U'.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}
