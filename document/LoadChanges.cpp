#include "document/LoadChanges.h"

#include <algorithm>

LoadChanges* LoadChanges::s_Current = nullptr;

LoadChanges* LoadChanges::Current() { return s_Current; }

void LoadChanges::Add(int site, const CString& what) { m_Changes.push_back({site, what}); }

CString LoadChanges::Notice() const {
    std::vector<Change> changes = m_Changes;
    std::ranges::stable_sort(changes, {}, &Change::Site);
    CString notice = "Az ajánlat betöltésekor a program az alábbi adatokat módosította, mert az állományban tárolt "
                     "értéküket az ajánlat nem engedi meg:\n";
    for (const Change& change : changes) {
        CString line;
        if (change.Site == 0) line = "\n• Ajánlat – " + change.What + ".";
        else line.Format("\n• Részletező_%d – %s.", change.Site, change.What.GetString());
        notice += line;
    }
    notice += "\n\nEllenőrizze ezeket az adatokat!";
    return notice;
}

CString NumberRanges(const std::vector<int>& numbers) {
    CString text;
    for (size_t first = 0; first < numbers.size();) {
        size_t last = first;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) ++last;
        CString part;
        if (last - first >= 2) part.Format("%d–%d", numbers[first], numbers[last]);
        else if (last == first + 1) part.Format("%d, %d", numbers[first], numbers[last]);
        else part.Format("%d", numbers[first]);
        if (!text.IsEmpty()) text += ", ";
        text += part;
        first = last + 1;
    }
    return text;
}
