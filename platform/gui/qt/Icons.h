// Icons of the resources as window and button icons: a handle per resource number, loaded once.
#pragma once

#include <QIcon>
#include <QImage>

#include <span>

#include "platform/gui/CWnd.h"

struct HICON__ {
    QIcon icon;
};

// The icon of that resource number; nullptr when the resources have none.
HICON LoadIconResource(UINT id);
QIcon IconOf(HICON icon);

// The first picture of an icon file when it is a 32-bit bitmap (as the program's icons are), as
// the image reader reads it; a null image for any other kind.
QImage FirstIconPicture(std::span<const BYTE> bytes);
