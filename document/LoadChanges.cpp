/*
 * Collects the changes a load makes in a LoadChanges list that ScopedLoadChanges installs as the
 * current one for its lifetime, restoring the previous pointer afterwards. Value changes keyed by
 * address merge into their first entry; Notice copies and orders the list to build the text.
 */
#include "document/LoadChanges.h"

#include <algorithm>

LoadChanges* LoadChanges::s_Current = nullptr;

LoadChanges* LoadChanges::Current() { return s_Current; }

void LoadChanges::Add(int site, const CString& what) { m_Changes.push_back({site, what, {}, {}, {}}); }

void LoadChanges::AddValue(int site, const CString& field, const CString& was, const CString& taken, const CString& why,
                           const void* value) {
    if (value) {
        // try_emplace stores the new entry's index only the first time an address is seen; later
        // calls keep Was and overwrite Taken.
        const auto [named, first] = m_ChangeOfValue.try_emplace(value, m_Changes.size());
        if (!first) {
            Change& change = m_Changes[named->second];
            change.Taken = taken;
            // A reason is appended only when its text is not already contained in Why.
            if (change.Why.Find(why) < 0) change.Why += "; " + why;
            return;
        }
    }
    m_Changes.push_back({site, field, was, taken, why, true});
}

CString LoadChanges::Notice() const {
    std::vector<Change> changes = m_Changes;
    // The stable sort keeps record order within a site, and site 0, the offer, comes first.
    std::ranges::stable_sort(changes, {}, &Change::Site);
    CString notice = "Az ajánlat betöltésekor a program az alábbi adatokat módosította, mert az állományban tárolt "
                     "értéküket az ajánlat nem engedi meg:\n";
    for (const Change& change : changes) {
        CString what = change.What;
        if (change.IsValue)
            what.AppendFormat(": %s helyett %s (%s)", change.Was.GetString(), change.Taken.GetString(),
                              change.Why.GetString());
        CString line;
        if (change.Site == 0) line = "\n• " + what + ".";
        else line.Format("\n• Részletező_%d – %s.", change.Site, what.GetString());
        notice += line;
    }
    notice += "\n\nEllenőrizze ezeket az adatokat!";
    return notice;
}

CString FieldOn(const char* where, const CString& field) { return CString(where) + " – " + field; }

CString NumberRanges(const std::vector<int>& numbers) {
    std::vector<CString> parts;
    for (size_t first = 0; first < numbers.size();) {
        size_t last = first;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) ++last;
        CString part;
        // Only runs of three or more join: {1,2,3,5} gives "1–3. és 5.", while for {3,4} last is
        // reset so 4 starts its own part, giving "3. és 4.".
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
