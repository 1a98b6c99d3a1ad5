// Whether the SME clauses chosen for the offer may be granted: their binding conditions and, for
// an offer of one site, the clauses the site's activity allows.
#include "document/CTavrin.h"
#include "document/CZaradekKKV.h"

static bool IsChosen(const CTavrin& offer, int clause) {
    return offer.SmeClauseFlags.Flags[static_cast<size_t>(clause)] != 0;
}

// Each chosen clause whose binding condition the offer does not meet, with that condition.
static int ListUnmetConditions(const CTavrin& offer, CString& list) {
    int count = 0;
    for (int clause = 0; clause < kSmeRuledClauseCount; ++clause) {
        if (!IsChosen(offer, clause) || !CZaradekKKV::IsConditionUnmet(offer, clause)) continue;
        list += "\n" + CZaradekKKV::GetClauseTitle(clause) + " feltétele:\n" + CZaradekKKV::GetConditionText(clause) +
                "\n";
        ++count;
    }
    return count;
}

// Each chosen clause that the activity of a one-site offer does not allow; nothing when the
// offer has more sites or the matrix does not hold the activity.
static int ListNotAllowed(const CTavrin& offer, CString& list) {
    if (offer.SitesInUse() != 1) return 0;
    const int matrixRow = CZaradekKKV::FindActivityClauseRow(offer.Sites[0].ActivityIndex);
    if (matrixRow == 0) return 0;
    int count = 0;
    for (int clause = 0; clause < kSmeRuledClauseCount; ++clause) {
        if (!IsChosen(offer, clause) || CZaradekKKV::GetActivityClauseFlag(matrixRow - 1, clause)) continue;
        list += "\n" + CZaradekKKV::GetClauseTitle(clause);
        ++count;
    }
    return count;
}

int CTavrin::BuildClausePermissionText(CString& text) const {
    CString unmet, notAllowed;
    const int refused = ListUnmetConditions(*this, unmet) + ListNotAllowed(*this, notAllowed);
    if (unmet.IsEmpty() && notAllowed.IsEmpty()) return refused;
    const CString partA =
        unmet.IsEmpty() ? CString() : "Az alábbi záradékok a kötési feltétel megsértése miatt nem alkalmazhatók:\n" + unmet;
    const CString partB = notAllowed.IsEmpty() ? CString() : "Az alábbi záradékok nem engedélyezettek:\n" + notAllowed;
    text = partA + "\n\n" + partB;
    return refused;
}
