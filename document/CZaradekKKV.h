// The rules of the first sixteen SME clauses ("KKV záradékok"): each clause's title and binding
// condition as the clause permission reports them, whether an offer meets the condition, and
// which clauses may be given for an activity.
//
// The titles here are the permission report's own; they differ in places from the printed clause
// names of g_SmeClauseTable.
#pragma once

#include <array>

#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"

class CTavrin;

struct SmeClauseInfo {
    const char* Title;
    const char* Condition;
};

inline constexpr int kSmeRuledClauseCount = 16;

// Row i belongs to SME clause i.
extern const std::array<SmeClauseInfo, kSmeRuledClauseCount> g_SmeClauseInfoTable;

// One activity of the activity/clause matrix: flag i is 1 when clause i may be given for it.
struct SmeClauseActivityRow {
    const char* ActivityCode;
    std::array<BYTE, kSmeRuledClauseCount> Allowed;
};

extern const std::array<SmeClauseActivityRow, 22> g_SmeClauseActivityTable;

class CZaradekKKV {
public:
    // The texts of a clause; empty outside the sixteen.
    static CString GetClauseTitle(int clause);
    static CString GetConditionText(int clause);
    // 1 when the offer does not meet the clause's binding condition; a clause outside the
    // sixteen has none. A condition on the sites is met by some site in use.
    static int IsConditionUnmet(const CTavrin& offer, int clause);
    // Flag clause of matrix row; 0 outside the matrix.
    static int GetActivityClauseFlag(int row, int clause);
    // The matrix row of an activity (a row of the activity table) plus one; 0 when the matrix
    // does not hold its code.
    static int FindActivityClauseRow(int activity);
};
