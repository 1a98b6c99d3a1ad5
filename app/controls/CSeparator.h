// A static control drawn as an etched line with its caption on it (a section title of a form);
// a control taller than wide is a vertical line without a caption.
#pragma once

#include "platform/gui/CStatic.h"

class CSeparator : public CStatic {
protected:
    const MessageMap* GetMessageMap() const override;
    void OnPaint();
};
