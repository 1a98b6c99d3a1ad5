#include "document/LoadChanges.h"

#include <algorithm>

LoadChanges* LoadChanges::s_Current = nullptr;

LoadChanges* LoadChanges::Current() { return s_Current; }

void LoadChanges::Add(int site, const CString& what) { m_Changes.push_back({site, what}); }

void LoadChanges::AddValue(int site, const CString& field, const CString& was, const CString& taken, const CString& why) {
    CString what;
    what.Format("%s: %s helyett %s (%s)", field.GetString(), was.GetString(), taken.GetString(), why.GetString());
    Add(site, what);
}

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
    std::vector<CString> parts;
    for (size_t first = 0; first < numbers.size();) {
        size_t last = first;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) ++last;
        CString part;
        if (last - first >= 2) {
            part.Format("%d–%d.", numbers[first], numbers[last]);
        } else {
            part.Format("%d.", numbers[first]);
            last = first;
        }
        parts.push_back(part);
        first = last + 1;
    }
    CString text;
    for (size_t index = 0; index < parts.size(); ++index) {
        if (index > 0) text += index + 1 == parts.size() ? " és " : ", ";
        text += parts[index];
    }
    return text;
}
