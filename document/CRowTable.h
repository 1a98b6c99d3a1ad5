// A 50-row table of a site as the offer keeps it: the rows, their comparison and their block of the
// offer file, which files carry from version 24 on. Row supplies HasData() and Exchange(archive).
#pragma once

#include <algorithm>
#include <array>

#include "document/RecordProtocol.h"
#include "platform/core/CArchive.h"

template <class Row>
class CRowTable {
public:
    static constexpr int kRowCount = 50;
    static constexpr int kFirstVersion = 24;

    // RowCount 50, ReservedFlag 1, every row empty.
    void Reset() {
        RowCount = kRowCount;
        ReservedFlag = 1;
        Rows = {};
    }
    // Every word and text of the rows.
    CRowTable& CopyFrom(const CRowTable& other) {
        Rows = other.Rows;
        return *this;
    }
    int CountDifferences(const CRowTable& other) const { return Rows != other.Rows ? 1 : 0; }
    int HasData() const { return std::ranges::any_of(Rows, &Row::HasData) ? 1 : 0; }
    // The rows in order; the row count is the table's own and is not stored. Reading a file older
    // than the tables resets the table instead.
    void Serialize(CArchive& ar) {
        if (record::ReadsOlderThan(ar, kFirstVersion)) {
            Reset();
            return;
        }
        for (Row& row : Rows) row.Exchange(ar);
    }

    int RowCount = kRowCount;  // always 50
    int ReservedFlag = 1;      // neither stored nor used
    std::array<Row, kRowCount> Rows;
};
