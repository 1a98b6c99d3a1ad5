/*
 * Answers look-ups by number from the resource table now in force: the built-in
 * g_ProgramResources, unless a ResourceTableOverride has installed another. Each look-up is a
 * binary search through FindSorted over a list the table keeps sorted by key. Overrides nest, each
 * restoring the table it replaced. Both installing and restoring bump a change counter that
 * callers compare to know when kept results must be read again.
 */
#include "platform/core/Resources.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "platform/core/CString.h"
#include "platform/core/DialogTemplate.h"

// Compiled from resources/corvalinde.rc into the program.
extern const ResourceTable g_ProgramResources;

namespace {

const ResourceTable* g_currentTable = &g_ProgramResources;
unsigned g_tableChanges = 0;

// The entry of a list sorted by key whose key equals the one asked for, or nullptr.
template <typename Entry, typename Key, typename Projection>
const Entry* FindSorted(std::span<const Entry> entries, const Key& key, Projection keyOf) {
    // lower_bound lands on the first entry whose key is not less than the one asked for. For
    // example, with ids 3, 5 and 9, asking for 4 lands on 5, which fails the equality check and
    // gives nullptr.
    auto found = std::ranges::lower_bound(entries, key, {}, keyOf);
    return found != entries.end() && std::invoke(keyOf, *found) == key ? &*found : nullptr;
}

}  // namespace

const ResourceTable& CurrentResourceTable() { return *g_currentTable; }

unsigned ResourceTableChanges() { return g_tableChanges; }

ResourceTableOverride::ResourceTableOverride(const ResourceTable& table) : m_previous(g_currentTable) {
    g_currentTable = &table;
    // Each install counts as a change, so anything cached from the previous table is seen as
    // stale.
    ++g_tableChanges;
}

ResourceTableOverride::~ResourceTableOverride() {
    g_currentTable = m_previous;
    // Restoring the previous table is counted as a change too.
    ++g_tableChanges;
}

std::string_view FindStringResource(UINT id) {
    const StringResource* entry = FindSorted(g_currentTable->strings, id, &StringResource::id);
    return entry ? entry->text : std::string_view();
}

std::span<const BYTE> FindResourceBytes(ResourceKind kind, UINT id) {
    // Tuples compare by kind first and then by id, which matches the data list's order. Every
    // RcData entry sorts before every Bitmap entry, whatever the ids.
    const auto keyOf = [](const DataResource& entry) { return std::tuple(entry.kind, entry.id); };
    const DataResource* entry = FindSorted(g_currentTable->data, std::tuple(kind, id), keyOf);
    return entry ? std::span<const BYTE>(entry->bytes, entry->size) : std::span<const BYTE>();
}

const AcceleratorTable* FindAcceleratorTable(UINT id) {
    return FindSorted(g_currentTable->accelerators, id, &AcceleratorTable::id);
}

const DialogTemplate* FindDialogTemplate(UINT id) {
    return FindSorted(g_currentTable->dialogs, id, &DialogTemplate::id);
}

BOOL CString::LoadString(UINT id) {
    const std::string_view text = FindStringResource(id);
    m_text.assign(text);
    // A missing id and an entry with empty text both clear the string and answer FALSE.
    return text.empty() ? FALSE : TRUE;
}
