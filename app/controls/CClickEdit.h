// The edit that holds the path of an attachment file: a double-click opens the file with the
// desktop's viewer.
#pragma once

#include "platform/gui/CEdit.h"

class CClickEdit : public CEdit {
protected:
    const MessageMap* GetMessageMap() const override;

    // The file as written; else a file of that name in the folder of the loaded offer file; else
    // the user is told where it was looked for. The click then selects a word, as in any edit.
    void OnLButtonDblClk(UINT flags, CPoint point);
};
