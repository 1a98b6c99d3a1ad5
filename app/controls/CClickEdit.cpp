#include "app/controls/CClickEdit.h"

#include <filesystem>
#include <system_error>

#include "document/ShellGlobals.h"
#include "platform/core/MessageBox.h"
#include "platform/core/Shell.h"

namespace {

// Only an existing file is handed to the viewer, never a folder or a name that is not there.
bool IsExistingFile(const CString& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(path.Utf8()), error);
}

// The position behind a path's folder (0 when it names no folder); both separators count, as an
// attachment may have been chosen on another system.
int FolderLength(const CString& path) {
    return std::max(path.ReverseFind(U'\\'), path.ReverseFind(U'/')) + 1;
}

}  // namespace

const MessageMap* CClickEdit::GetMessageMap() const {
    static const MessageMap map(CEdit::GetMessageMap(), {ON_WM_LBUTTONDBLCLK(&CClickEdit::OnLButtonDblClk)});
    return &map;
}

void CClickEdit::OnLButtonDblClk(UINT, CPoint) {
    CString name = GetWindowText();
    name.Trim();
    if (!name.IsEmpty()) {
        const CString besideOffer = g_OfferFilePath.Left(FolderLength(g_OfferFilePath)) + name.Mid(FolderLength(name));
        if (IsExistingFile(name)) {
            ShellOpen(name);
        } else if (IsExistingFile(besideOffer)) {
            ShellOpen(besideOffer);
        } else {
            CString message;
            message.Format("A melléklet nem található meg sem az eredeti elérési úton sem a betöltött Corvalinde "
                           "adatfile könyvtárában\n(%s).", besideOffer.GetString());
            AfxMessageBox(message, MB_OK);
        }
    }
    Default();
}
