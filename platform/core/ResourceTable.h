// The resources a program carries, as the resource compiler generates them from a script:
// the string table, the accelerator tables, the dialog templates and every named file as bytes.
// Each list is sorted by its key, so look-ups are binary searches.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/core/AfxTypes.h"
#include "platform/core/DialogTemplate.h"

struct StringResource {
    UINT id;
    std::string_view text;   // UTF-8
};

// The kinds of file a script can name; each kind has its own numbers.
enum class ResourceKind : BYTE { RcData, Bitmap, Icon, Jpeg };

// A named file's bytes, exactly as the file holds them (a bitmap keeps its file header).
struct DataResource {
    ResourceKind kind;
    UINT id;
    const BYTE* bytes;
    std::size_t size;
};

// Accelerator flags; without FVIRTKEY the key is a character code.
inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FNOINVERT = 0x02;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;

struct Accelerator {
    BYTE flags;
    WORD key;       // virtual-key code (VirtualKeys.h) or character code
    WORD command;
};

struct AcceleratorTable {
    UINT id;
    std::span<const Accelerator> entries;
};

struct ResourceTable {
    std::span<const StringResource> strings;          // by id
    std::span<const DataResource> data;               // by kind, then id
    std::span<const AcceleratorTable> accelerators;   // by id
    std::span<const DialogTemplate> dialogs;          // by id
};
