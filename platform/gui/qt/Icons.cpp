#include "platform/gui/qt/Icons.h"

#include <map>
#include <memory>

#include <QPixmap>

#include "platform/core/Resources.h"

HICON LoadIconResource(UINT id) {
    static std::map<UINT, std::unique_ptr<HICON__>> loaded;
    if (auto found = loaded.find(id); found != loaded.end()) return found->second.get();
    const std::span<const BYTE> bytes = FindIcon(id);
    if (bytes.empty()) return nullptr;
    QPixmap pixmap;
    if (!pixmap.loadFromData(bytes.data(), static_cast<uint>(bytes.size()))) return nullptr;
    auto icon = std::make_unique<HICON__>(HICON__{QIcon(pixmap)});
    return loaded.emplace(id, std::move(icon)).first->second.get();
}

QIcon IconOf(HICON icon) { return icon ? icon->icon : QIcon(); }
