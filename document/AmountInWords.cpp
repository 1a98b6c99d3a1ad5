/*
 * Writes an amount in Hungarian words by splitting it into groups of up to three digits, from
 * milliárd down, and spelling each group from the number-word tables.
 */
#include "document/AmountInWords.h"

#include "document/OptionLists.h"
#include "document/TableAt.h"

unsigned int AppendAmountGroupInWords(CString& out, unsigned int value, unsigned int divisor,
                                      const char* groupWord) {
    // A value below the divisor adds nothing and passes through unchanged, so 2021 with divisor 1
    // 000 000 adds no text and returns 2021.
    if (value >= divisor) {
        if (!out.IsEmpty()) out += "-";
        const unsigned int group = value / divisor;
        if (group >= 100) {
            // A caller that passes a group above 999 gets no word for it rather than a stray read.
            out += TableAt(g_NumberWordUnits, group / 100);
            out += "száz";
        }
        const unsigned int rest = group % 100;
        // With a nonzero unit, the tens prefix and the unit word are joined, so the last group of
        // 2021, which is 21, gives g_NumberWordTensPrefix[2] then g_NumberWordUnits[1]; otherwise
        // the tens word stands alone.
        if (rest % 10 != 0) {
            out += g_NumberWordTensPrefix[rest / 10];
            out += g_NumberWordUnits[rest % 10];
        } else {
            out += g_NumberWordTens[rest / 10];
        }
        out += groupWord;
    }
    return value % divisor;
}

CString FormatAmountInWords(unsigned int amount) {
    // Zero skips every group and would leave empty text, which is why it is handled here.
    if (amount == 0) return CString("nulla");
    struct Group {
        unsigned int divisor;
        const char* word;
    };
    static constexpr Group kGroups[] = {
        {1000000000u, "milliárd"}, {1000000u, "millió"}, {1000u, "ezer"}, {1u, ""}};
    CString out;
    for (const Group& group : kGroups) amount = AppendAmountGroupInWords(out, amount, group.divisor, group.word);
    return out;
}
