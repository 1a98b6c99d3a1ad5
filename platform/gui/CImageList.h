// A row of equal-sized small pictures cut from a bitmap resource, with a mask colour that is
// transparent.
#pragma once

#include <memory>

#include "platform/core/AfxTypes.h"

class CImageList {
public:
    CImageList();
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // Cuts bitmap resource `bitmapId` into pictures `width` pixels wide; `mask` is transparent.
    BOOL Create(UINT bitmapId, int width, int grow, COLORREF mask);
    int GetImageCount() const;

    struct Images;
    const Images& GetImages() const { return *m_images; }

private:
    std::unique_ptr<Images> m_images;
};
