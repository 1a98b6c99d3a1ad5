// What every record of the offer shares: comparing members the way the records compare them,
// reading and writing a block's items in one order, and the file-version gates of a block.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <vector>

#include "platform/core/CArchive.h"
#include "platform/core/COleDateTime.h"
#include "platform/core/CString.h"

namespace record {

// Two dates differ when their calendar days differ; a date whose status is not valid counts as
// year, month and day -1, so two dates that are not valid never differ and the time never counts.
bool DatesDiffer(const COleDateTime& a, const COleDateTime& b);

inline bool Differs(int a, int b) { return a != b; }
inline bool Differs(double a, double b) { return a != b; }
inline bool Differs(const CString& a, const CString& b) { return a != b; }  // byte for byte
inline bool Differs(const COleDateTime& a, const COleDateTime& b) { return DatesDiffer(a, b); }

template <class Record>
    requires requires(const Record& r) { r.CountDifferences(r); }
bool Differs(const Record& a, const Record& b) {
    return a.CountDifferences(b) != 0;
}

template <class T, std::size_t N>
bool Differs(const std::array<T, N>& a, const std::array<T, N>& b) {
    for (std::size_t i = 0; i < N; ++i)
        if (Differs(a[i], b[i])) return true;
    return false;
}

// How many of the listed members differ between a and b (a member record or array counts once).
template <class Record, class... Member>
int CountDifferences(const Record& a, const Record& b, Member Record::*... members) {
    return (0 + ... + static_cast<int>(Differs(a.*members, b.*members)));
}

// The kinds of item the offer file stores.
enum class StoredKind { Int, Double, Text, Date };

// A pass of the writer that lists what the file stores: while a StoredItemRecorder lives, storing
// hands it the address and kind of every item, in file order, before it writes the item.
class StoredItemRecorder {
public:
    struct Item {
        const void* address;
        StoredKind kind;
    };
    StoredItemRecorder();
    ~StoredItemRecorder();
    StoredItemRecorder(const StoredItemRecorder&) = delete;
    StoredItemRecorder& operator=(const StoredItemRecorder&) = delete;

    static void Note(const void* address, StoredKind kind) {
        if (s_active) s_active->m_items.push_back({address, kind});
    }
    const std::vector<Item>& Items() const { return m_items; }

private:
    static StoredItemRecorder* s_active;
    StoredItemRecorder* m_outer;
    std::vector<Item> m_items;
};

template <class Value>
void Store(CArchive& ar, const Value& value, StoredKind kind) {
    StoredItemRecorder::Note(&value, kind);
    ar << value;
}

// One item of a block: written when the archive stores, read when it loads.
inline void Exchange(CArchive& ar, int& value) { ar.IsStoring() ? Store(ar, value, StoredKind::Int) : void(ar >> value); }
inline void Exchange(CArchive& ar, double& value) {
    ar.IsStoring() ? Store(ar, value, StoredKind::Double) : void(ar >> value);
}
// Stores a text, noted first by the StorableTextCheck that lives (below).
void StoreText(CArchive& ar, const CString& text);
inline void Exchange(CArchive& ar, CString& text) { ar.IsStoring() ? StoreText(ar, text) : void(ar >> text); }
inline void Exchange(CArchive& ar, COleDateTime& date) {
    ar.IsStoring() ? Store(ar, date, StoredKind::Date) : void(ar >> date);
}

template <class Record>
    requires requires(Record& r, CArchive& ar) { r.Serialize(ar); }
void Exchange(CArchive& ar, Record& record) {
    record.Serialize(ar);
}

template <class T, std::size_t N>
void Exchange(CArchive& ar, std::array<T, N>& items) {
    for (T& item : items) Exchange(ar, item);
}

// Several items in file order; storing and loading walk the same list.
template <class... Item>
void ExchangeAll(CArchive& ar, Item&... items) {
    (Exchange(ar, items), ...);
}

// Saving refuses a text that the file's code page cannot hold or that is longer than any file
// holds, rather than writing "?" or a file that cannot be read. While a StorableTextCheck lives,
// storing notes the first such text and the part of the offer it belongs to.
class StorableTextCheck {
public:
    StorableTextCheck();
    ~StorableTextCheck();
    StorableTextCheck(const StorableTextCheck&) = delete;
    StorableTextCheck& operator=(const StorableTextCheck&) = delete;

    // Names the part of the offer whose items are stored next, as the user knows it
    // ("3. részletező"); nothing happens while no check lives.
    static void EnterPart(const CString& part);
    // Names a row of a table of the part entered last: "1. részletező, „Számítógépek” táblázat,
    // 3. sor", with the building ("2. épület") when the row is one of a further building's.
    static void EnterRow(const char* table, int row, int building = 0);
    // Back to the part entered last, after its table's rows.
    static void LeaveRows();
    // Notes the text when it cannot be stored and nothing was noted before.
    static void Note(const CString& text);

    bool Refused() const { return m_refused; }
    // The message that tells the user which text to mend, in Hungarian.
    CString Message() const;

private:
    static StorableTextCheck* s_active;
    StorableTextCheck* m_outer;
    CString m_enteredPart;
    CString m_currentPart;
    CString m_part;
    CString m_text;
    bool m_refused = false;
};

// The format version of the offer file being read (0 while storing and for a new offer).
int LoadVersion();

// Whether the block being stored or read holds an item that files carry from sinceVersion on.
// Storing always writes every item.
inline bool Carries(const CArchive& ar, int sinceVersion) {
    return ar.IsStoring() || LoadVersion() >= sinceVersion;
}

// A read of a file older than beforeVersion (storing never is one).
inline bool ReadsOlderThan(const CArchive& ar, int beforeVersion) {
    return ar.IsLoading() && LoadVersion() < beforeVersion;
}

}  // namespace record
