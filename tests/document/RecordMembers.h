// A table of a record's members, each with a change and its default, and the checks every record
// must pass for every member: the default of a new record, a change is a difference, a copy
// carries the change, a reset takes it back.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "document/CAjanlat.h"
#include "document/CTavrin.h"
#include "platform/core/Clock.h"
#include "platform/core/COleDateTime.h"

namespace members {

// How a member is treated apart from the general rule.
enum Rule : unsigned {
    kGeneral = 0,
    kNotCompared = 1,   // a change is not a difference
    kNotCopied = 2,     // the copy keeps its own value
    kKeptByReset = 4,   // a reset leaves it as it is
};

template <class Record>
struct Member {
    const char* name;
    void (*change)(Record&);
    bool (*isDefault)(const Record&);
    unsigned rules = kGeneral;
};

inline const COleDateTime kAnotherDay{2001, 2, 3, 0, 0, 0};

inline bool IsToday(const COleDateTime& date, COleDateTime::DateTimeStatus status) {
    return date.GetStatus() == status && date.m_dt == Clock::Today().m_dt;
}

inline bool Differ(const CTavrin& a, const CTavrin& b) { return a.DiffersFrom(b); }
template <class Record>
bool Differ(const Record& a, const Record& b) {
    return a.CountDifferences(b) != 0;
}

inline void ResetRecord(CTavrin& offer) { offer.ResetAll(); }
inline void ResetRecord(CAjanlat& header) { header.SetDefaults(); }
template <class Record>
void ResetRecord(Record& record) {
    record.Reset();
}

// Records are built on the heap: an offer holds sixteen sites.
template <class Record>
void ExpectMemberProtocol(const std::vector<Member<Record>>& table) {
    const auto fresh = std::make_unique<Record>();
    for (const Member<Record>& member : table) {
        SCOPED_TRACE(member.name);
        EXPECT_TRUE(member.isDefault(*fresh)) << "default of a new record";

        auto changed = std::make_unique<Record>();
        member.change(*changed);
        ASSERT_FALSE(member.isDefault(*changed)) << "the table's change keeps the default";
        EXPECT_EQ(Differ(*fresh, *changed), !(member.rules & kNotCompared)) << "change found by the comparison";

        auto copy = std::make_unique<Record>();
        copy->CopyFrom(*changed);
        EXPECT_EQ(member.isDefault(*copy), bool(member.rules & kNotCopied)) << "copy";
        EXPECT_FALSE(Differ(*copy, *changed)) << "copy compares equal";

        ResetRecord(*changed);
        EXPECT_EQ(member.isDefault(*changed), !(member.rules & kKeptByReset)) << "reset";
    }
}

}  // namespace members

// Table rows: a member (or an element or member of one), how it is changed, what its default is
// and, optionally, its rules.
#define TEXT_MEMBER(m, ...) \
    {#m, [](auto& r) { r.m = "x"; }, [](const auto& r) { return r.m.IsEmpty(); } __VA_OPT__(, ) __VA_ARGS__}
#define INT_MEMBER(m, d, ...) \
    {#m, [](auto& r) { r.m = 7; }, [](const auto& r) { return r.m == (d); } __VA_OPT__(, ) __VA_ARGS__}
#define DOUBLE_MEMBER(m, d, ...) \
    {#m, [](auto& r) { r.m = 2.5; }, [](const auto& r) { return r.m == (d); } __VA_OPT__(, ) __VA_ARGS__}
#define DATE_MEMBER(m, status, ...)                                                                  \
    {#m, [](auto& r) { r.m = members::kAnotherDay; },                                                \
     [](const auto& r) { return members::IsToday(r.m, COleDateTime::status); } __VA_OPT__(, ) __VA_ARGS__}
