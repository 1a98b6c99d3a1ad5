// A 50-row table of a site as the offer keeps it: the rows, their comparison and their block of the
// offer file, which files carry from version 24 on. Row supplies HasData() and Exchange(archive).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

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
    // than the tables resets the table instead. With a title, a text that cannot be stored is
    // named by the table and the row in which the table editor shows it.
    void Serialize(CArchive& ar, const char* title = nullptr) {
        if (record::ReadsOlderThan(ar, kFirstVersion)) {
            Reset();
            return;
        }
        for (size_t index = 0; index < Rows.size(); ++index) {
            if (title) NameRow(title, index);
            Rows[index].Exchange(ar);
        }
        if (title) record::StorableTextCheck::LeaveRows();
    }

    int RowCount = kRowCount;  // always 50
    int ReservedFlag = 1;      // neither stored nor used
    std::array<Row, kRowCount> Rows;

private:
    // A row of a further building is shown among that building's rows, in table order.
    void NameRow(const char* title, size_t index) const {
        if constexpr (requires(const Row& row) { row.BuildingNumber; }) {
            const int building = Rows[index].BuildingNumber;
            if (building > 0) {
                const auto before = std::count_if(Rows.begin(), Rows.begin() + static_cast<std::ptrdiff_t>(index),
                                                  [building](const Row& row) { return row.BuildingNumber == building; });
                record::StorableTextCheck::EnterRow(title, static_cast<int>(before) + 1, building);
                return;
            }
        }
        record::StorableTextCheck::EnterRow(title, static_cast<int>(index) + 1);
    }
};
