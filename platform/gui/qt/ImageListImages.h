// The pictures of an image list, for the controls that show them.
#pragma once

#include <vector>

#include <QPixmap>

#include "platform/gui/CImageList.h"

struct CImageList::Images {
    std::vector<QPixmap> pictures;
};
