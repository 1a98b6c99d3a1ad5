// Look-ups by number in the resources the program carries: the string table, named files,
// accelerator tables and dialog templates (FindDialogTemplate, in DialogTemplate.h).
// The program's own table is built in; a test may install another one for a while.
#pragma once

#include <span>
#include <string_view>

#include "platform/core/AfxTypes.h"
#include "platform/core/ResourceTable.h"

// The string-table entry; empty when there is none.
std::string_view FindStringResource(UINT id);

// The bytes of a named file; empty when there is none.
std::span<const BYTE> FindResourceBytes(ResourceKind kind, UINT id);
inline std::span<const BYTE> FindRcData(UINT id) { return FindResourceBytes(ResourceKind::RcData, id); }
inline std::span<const BYTE> FindBitmap(UINT id) { return FindResourceBytes(ResourceKind::Bitmap, id); }
inline std::span<const BYTE> FindIcon(UINT id) { return FindResourceBytes(ResourceKind::Icon, id); }
inline std::span<const BYTE> FindJpeg(UINT id) { return FindResourceBytes(ResourceKind::Jpeg, id); }

// The accelerator table of that number, or nullptr.
const AcceleratorTable* FindAcceleratorTable(UINT id);

// The table every look-up reads: the program's own unless a test installed another.
const ResourceTable& CurrentResourceTable();

// Counts the changes of the table every look-up reads (a table installed or the previous one back):
// while it stays the same, so does every look-up's answer, so what was read from a resource can be kept.
unsigned ResourceTableChanges();

// Installs a table for the lifetime of the object (tests); the previous one comes back after.
class ResourceTableOverride {
public:
    explicit ResourceTableOverride(const ResourceTable& table);
    ~ResourceTableOverride();
    ResourceTableOverride(const ResourceTableOverride&) = delete;
    ResourceTableOverride& operator=(const ResourceTableOverride&) = delete;

private:
    const ResourceTable* m_previous;
};
