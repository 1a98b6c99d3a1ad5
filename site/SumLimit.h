// The largest sum insured of a site: each of a site's eight sums is one stored amount of at most
// nine digits (eFt), and so is a glass row's area times its unit price. The editors whose entries
// add up to such a sum (the base-data table, the further buildings, the glass rows) refuse an
// entry that would take it beyond, where it is typed, and say so; the field then holds what it held
// when the user began the entry.
#pragma once

#include "platform/core/AfxTypes.h"
#include "platform/core/MessageBox.h"

namespace sum_limit {

inline constexpr LONGLONG kLargestSum = 999'999'999;

inline constexpr const char* kRefused =
    "Egy biztosítási összeg legfeljebb 999.999.999 eFt lehet.\n"
    "A beírt értékkel az összeg ezt meghaladná, ezért a program nem vette fel.";

// Whether a sum of total eFt is one a site can hold.
constexpr bool Fits(LONGLONG total) { return total <= kLargestSum; }

// Tells the user that the entry just typed was not taken.
inline void SayRefused() { AfxMessageBox(kRefused, MB_OK | MB_ICONWARNING); }

// The value the edit being typed into held when the user began this entry, that is when the edit
// took the focus: a refused entry goes back to it, not to the digits typed before the refused key.
class EntryStart {
public:
    void Began(int id, int value) {
        m_id = id;
        m_value = value;
    }
    // The value at the start of the entry into edit id; current when none was seen to begin.
    int Of(int id, int current) const { return id == m_id ? m_value : current; }

private:
    int m_id = 0;
    int m_value = 0;
};

}  // namespace sum_limit
