// What a load changed in a value of the offer it read that the user types or chooses: a sum
// insured that the file holds beyond what a site can hold, a choice outside its list, a multiplier
// no dialog takes, a first-risk share that the covered movables do not allow, ... The load names
// them all in one notice, site by site, with the file's value and the value taken, so that the
// user knows which figures differ from the file's; what changes no figure is not named. A value
// that several steps of the load change is named once, with the file's value and the value it
// holds after the last step.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/core/CString.h"

class LoadChanges {
public:
    // One change: the site's 1-based number (0 for the offer itself) and what changed, in words.
    // A change of the offer begins with where the user finds the field: its tab, or the buttons
    // that open its dialog ("Fedlap – ...", "Ajánlat – Inkasszó – ..."); a site's line is begun
    // with its tab by the notice.
    void Add(int site, const CString& what);
    // A value the load took in place of the file's: "field: was helyett taken (why)". The value's
    // address tells a later change of the same value, which keeps the first file's value and
    // takes the later value and its reason.
    void AddValue(int site, const CString& field, const CString& was, const CString& taken, const CString& why,
                  const void* value = nullptr);
    bool IsEmpty() const { return m_Changes.empty(); }
    // The notice: a heading, then one line per change, the offer's first, then site by site.
    CString Notice() const;

    // The changes recorded while a load runs: those the file check makes while it reads, and
    // those the load makes afterwards. Null when no load runs.
    static LoadChanges* Current();

private:
    struct Change {
        int Site;
        CString What;  // the whole line, or a value's field
        CString Was;
        CString Taken;
        CString Why;
        bool IsValue = false;
    };
    std::vector<Change> m_Changes;
    std::unordered_map<const void*, size_t> m_ChangeOfValue;
    friend class ScopedLoadChanges;
    static LoadChanges* s_Current;
};

// Records the changes of one load into its own list while it lives.
class ScopedLoadChanges {
public:
    ScopedLoadChanges() : m_Previous(LoadChanges::s_Current) { LoadChanges::s_Current = &m_Changes; }
    ~ScopedLoadChanges() { LoadChanges::s_Current = m_Previous; }
    ScopedLoadChanges(const ScopedLoadChanges&) = delete;
    ScopedLoadChanges& operator=(const ScopedLoadChanges&) = delete;
    LoadChanges& Changes() { return m_Changes; }

private:
    LoadChanges m_Changes;
    LoadChanges* m_Previous;
};

// Where the user finds the offer's own fields, as their lines begin: the tab, or for a field of a
// dialog the buttons that open it, in the order they are clicked.
inline constexpr const char* kOfferTab = "Ajánlat";
inline constexpr const char* kCoverSheetTab = "Fedlap";
inline constexpr const char* kGeneralDataTab = "Általános adatok";
inline constexpr const char* kMandateDialog = "Ajánlat – Inkasszó";
inline constexpr const char* kSumsSummaryDialog = "BÖ";
inline constexpr const char* kApprovalRequestDialog = "ZIZ – Indoklás";
inline constexpr const char* kRemarksDialog = "ZIZ – Indoklás – Feljegyzés";

// A field with where it stands: "Fedlap – Címzett".
CString FieldOn(const char* where, const CString& field);

// A list of 1-based numbers as the notice names them, each an ordinal, the last joined by "és":
// "3. és 5.", "1., 3. és 5.", and runs of three or more as "5–9.".
CString NumberRanges(const std::vector<int>& numbers);
