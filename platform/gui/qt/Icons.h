// Icons of the resources as window and button icons: a handle per resource number, loaded once.
#pragma once

#include <QIcon>

#include "platform/gui/CWnd.h"

struct HICON__ {
    QIcon icon;
};

// The icon of that resource number; nullptr when the resources have none.
HICON LoadIconResource(UINT id);
QIcon IconOf(HICON icon);
