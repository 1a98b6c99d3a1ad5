/*
 * Holds the out-of-line parts of the record protocol: the date comparison, the load version and
 * the two scoped helpers that storing reports to. Each helper becomes the active one when built
 * and restores the one it displaced when destroyed, so instances must end in reverse order of
 * creation. The text check follows the part and table row being stored, so the first refused text
 * is reported with its place.
 */
#include "document/RecordProtocol.h"

#include "document/CTavrin.h"
#include "platform/core/CodePage1250.h"

namespace record {

bool DatesDiffer(const COleDateTime& a, const COleDateTime& b) {
    // The date's own getters answer -1 for a date whose status is not valid.
    return a.GetYear() != b.GetYear() || a.GetMonth() != b.GetMonth() || a.GetDay() != b.GetDay();
}

// Read from the program-wide offer g_Offer, so Carries and ReadsOlderThan answer by that offer's
// LoadVersion.
int LoadVersion() { return g_Offer.LoadVersion; }

// The text is written whatever the check notes: the save itself decides on a refused text.
void StoreText(CArchive& ar, const CString& text) {
    StorableTextCheck::Note(text);
    Store(ar, text, StoredKind::Text);
}

StoredItemRecorder* StoredItemRecorder::s_active = nullptr;

StoredItemRecorder::StoredItemRecorder() : m_outer(s_active) { s_active = this; }

StoredItemRecorder::~StoredItemRecorder() { s_active = m_outer; }

StorableTextCheck* StorableTextCheck::s_active = nullptr;

StorableTextCheck::StorableTextCheck() : m_outer(s_active) { s_active = this; }

StorableTextCheck::~StorableTextCheck() { s_active = m_outer; }

void StorableTextCheck::EnterPart(const CString& part) {
    // Both places are set, so that EnterRow builds from the part and LeaveRows can return to it.
    if (s_active) s_active->m_enteredPart = s_active->m_currentPart = part;
}

void StorableTextCheck::EnterRow(const char* table, int row, int building) {
    if (!s_active) return;
    // Built from the entered part, not the current one, so successive rows replace each other:
    // part „1. részletező”, table „Számítógépek”, row 3 and building 2 give „1. részletező, 2.
    // épület, „Számítógépek” táblázat, 3. sor”.
    CString place = s_active->m_enteredPart;
    if (building > 0) place.AppendFormat(", %d. épület", building);
    place.AppendFormat(", „%s” táblázat, %d. sor", table, row);
    s_active->m_currentPart = place;
}

void StorableTextCheck::LeaveRows() {
    if (s_active) s_active->m_currentPart = s_active->m_enteredPart;
}

void StorableTextCheck::Note(const CString& text) {
    StorableTextCheck* check = s_active;
    // Only the first refused text is kept; later calls return at once.
    if (!check || check->m_refused) return;
    if (text.CanEncodeCp1250() && text.ToCp1250().size() <= CArchive::kMaxTextBytes) return;
    check->m_refused = true;
    check->m_part = check->m_currentPart;
    check->m_text = text;
}

CString StorableTextCheck::Message() const {
    CString message;
    if (m_text.ToCp1250().size() > CArchive::kMaxTextBytes) {
        message.Format("Az ajánlat nem menthető: egy szövege hosszabb, mint amit az ajánlati fájl tárolni tud."
                       "\n\nHely: %s\nSzöveg: „%s...”\n\nRövidítse a szöveget, majd mentse újra.",
                       m_part.GetString(), m_text.Left(60).GetString());
        return message;
    }
    const std::string utf8 = m_text.Utf8();
    std::string character;
    for (size_t i = 0; i < utf8.size() && character.empty();) {
        const size_t start = i;
        utf8::Decode(utf8, i);
        if (!cp1250::CanEncode(std::string_view(utf8).substr(start, i - start))) character = utf8.substr(start, i - start);
    }
    const CString shown = m_text.GetLength() > 60 ? m_text.Left(60) + "..." : m_text;
    message.Format("Az ajánlat nem menthető: egy szövegében olyan karakter (%s) áll, amelyet az ajánlati fájl nem "
                   "tud tárolni.\n\nHely: %s\nSzöveg: „%s”\n\nJavítsa a szöveget, majd mentse újra.",
                   character.c_str(), m_part.GetString(), shown.GetString());
    return message;
}

}  // namespace record
