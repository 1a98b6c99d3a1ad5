/*
 * Keeps each header section's format and image index as dynamic properties on the QHeaderView,
 * named by field and section index, and keeps the image list as a raw pointer property. SetItem
 * stores the masked fields and then rebuilds the section's picture from both stored values and the
 * list. SetImageList only swaps the pointer, so the pictures shown change at the next SetItem.
 * GetItem reads back only the masked fields; a field never set reads as 0.
 */
#include "platform/gui/CHeaderCtrl.h"

#include <QHeaderView>

#include "platform/gui/qt/ImageListImages.h"
#include "platform/gui/qt/WindowRecord.h"

namespace {
// Property name made of a fixed prefix, the field name and the section index; field "Format" and
// index 2 give a name ending in "Format2".
QString SectionProperty(const char* name, int index) { return QStringLiteral("corva%1%2").arg(QLatin1String(name)).arg(index); }
}  // namespace

int CHeaderCtrl::GetItemCount() const {
    auto* header = WidgetOf<QHeaderView>(m_hWnd);
    return header ? header->count() : 0;
}

BOOL CHeaderCtrl::GetItem(int index, HDITEM* item) const {
    auto* header = WidgetOf<QHeaderView>(m_hWnd);
    // A missing widget, a null item or a section outside 0..count-1 fails before anything is read.
    if (!header || !item || index < 0 || index >= header->count()) return FALSE;
    if (item->mask & HDI_FORMAT) item->fmt = header->property(SectionProperty("Format", index).toUtf8()).toInt();
    if (item->mask & HDI_IMAGE) item->iImage = header->property(SectionProperty("Image", index).toUtf8()).toInt();
    return TRUE;
}

BOOL CHeaderCtrl::SetItem(int index, HDITEM* item) {
    auto* header = WidgetOf<QHeaderView>(m_hWnd);
    if (!header || !item || index < 0 || index >= header->count()) return FALSE;
    if (item->mask & HDI_FORMAT) header->setProperty(SectionProperty("Format", index).toUtf8(), item->fmt);
    if (item->mask & HDI_IMAGE) header->setProperty(SectionProperty("Image", index).toUtf8(), item->iImage);
    // Both values are read back from the properties, so a mask naming one field still combines
    // with the other field set earlier.
    const int format = header->property(SectionProperty("Format", index).toUtf8()).toInt();
    const int image = header->property(SectionProperty("Image", index).toUtf8()).toInt();
    const auto* images = static_cast<const CImageList*>(header->property("corvaImages").value<void*>());
    QVariant picture;
    // A picture is set only when the format has HDF_IMAGE, a list is set and the index lies inside
    // it; otherwise the empty QVariant clears any earlier picture.
    if ((format & HDF_IMAGE) && images && image >= 0 && image < images->GetImageCount())
        picture = images->GetImages().pictures[static_cast<size_t>(image)];
    header->model()->setHeaderData(index, Qt::Horizontal, picture, Qt::DecorationRole);
    return TRUE;
}

CImageList* CHeaderCtrl::SetImageList(CImageList* images) {
    auto* header = WidgetOf<QHeaderView>(m_hWnd);
    if (!header) return nullptr;
    // The previous list is handed back, not deleted; the header holds only the pointer.
    auto* previous = static_cast<CImageList*>(header->property("corvaImages").value<void*>());
    header->setProperty("corvaImages", QVariant::fromValue(static_cast<void*>(images)));
    return previous;
}
