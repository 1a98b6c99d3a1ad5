/*
 * Builds the printed clause texts of the current offer from g_Offer. The pieces come from the
 * offer header, the SME clause flags and each site record. The header's special agreements and
 * each site's clause text are rebuilt on every call before they are read, so these getters change
 * g_Offer. GetOfferLevelClauses and GetSiteClauses join the pieces for a form box or, with a
 * heading, for the clause sheet, and GetAllClauses strings the sheet together. The two flags are
 * plain state kept for the form renderer.
 */
#include "document/CZaradekAjanlat.h"

#include "document/CTavrin.h"
#include "document/FlagSet.h"
#include "document/TextHelpers.h"
#include "engine/PageValues.h"

namespace {

constexpr UINT kLoanBeneficiaryNotice = 668;
// The special agreement that already tells the lender of a missed premium.
constexpr int kNonPaymentNoticeBit = 9;

const char* const kSmeQuestions =
    "Mérleg főösszege meghaladja az 1,5 milliárd forintot?      igen / nem\r\n"
    "Nettó üzleti forgalom meghaladja a 3 milliárd forintot?      igen / nem\r\n"
    "Átlagos alkalmazotti létszám meghaladja az 1000 főt?     igen / nem\r\n";

const char* const kOfferLevelHeading = "\nAjánlati szintű záradékok : \n\n";

// This check guards every index into g_Offer.Sites.
bool IsSiteSlot(int site) { return site >= 0 && site < CTavrin::kSiteSlots; }

CString LoadedText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

// Name and text of each chosen SME clause of one group.
CString SmeGroupTexts(bool (*inGroup)(int row)) {
    CKKVZaradek& clauses = g_Offer.SmeClauseFlags;
    CString text;
    // When no clause is chosen at all, the text stays empty without walking the rows.
    if (!clauses.HasAnyClause()) return text;
    for (int row = 0; row < kSmeClauseCount; ++row) {
        if (!inGroup(row) || clauses.Flags[static_cast<size_t>(row)] == 0) continue;
        text += "\n\n" + CKKVZaradek::GetClauseName(row) + "\n" + CKKVZaradek::GetClauseText(row);
    }
    return text;
}

}  // namespace

CString CZaradekAjanlat::GetOfferClauseText() {
    HeaderOf(g_Offer).BuildSpecialAgreementText();
    return HeaderOf(g_Offer).SpecialAgreementText;
}

CString CZaradekAjanlat::GetOfferExtraClauses() {
    CString text;
    // The notice is added only when a loan beneficiary is set and the special agreement of bit
    // kNonPaymentNoticeBit does not already say it.
    if (g_Offer.HasLoanBeneficiary != 0 && !IsBitSet(HeaderOf(g_Offer).ClauseFlags, kNonPaymentNoticeBit))
        AppendOnNewLine(text, LoadedText(kLoanBeneficiaryNotice));
    AppendOnNewLine(text, HeaderOf(g_Offer).GetSolarLiabilityClauseText());
    // On a line of its own, like the clauses before it, so that two sentences never run together.
    AppendOnNewLine(text, HeaderOf(g_Offer).GetExtendedCoverExclusionText());
    // A nonempty block ends in a blank line, which keeps it apart from the questions or clauses
    // that follow.
    if (!text.IsEmpty()) text += "\r\n\r\n";
    return text;
}

CString CZaradekAjanlat::GetSmeQuestionsText() {
    // The questions are asked for a large risk or when any activity or other flag bit is set.
    if (!g_Offer.IsLargeRisk() && g_Offer.CountActivityFlagBits() == 0 && g_Offer.CountOtherFlagBits() == 0)
        return CString();
    return kSmeQuestions;
}

CString CZaradekAjanlat::GetSmeGroup10Texts() { return SmeGroupTexts(&CKKVZaradek::IsGroup10Clause); }

CString CZaradekAjanlat::GetSmeGroup11Texts() { return SmeGroupTexts(&CKKVZaradek::IsGroup11Clause); }

CString CZaradekAjanlat::GetSiteClauseText(int site) {
    if (!IsSiteSlot(site)) return CString();
    CTelephely& record = g_Offer.Sites[static_cast<size_t>(site)];
    record.BuildSiteClauseText();
    return GetTrimmed(record.ClauseText);
}

CString CZaradekAjanlat::GetExcludedGroupsText(int site) {
    if (!IsSiteSlot(site)) return CString();
    return g_Offer.Sites[static_cast<size_t>(site)].BuildExcludedGroupsText();
}

CString CZaradekAjanlat::GetOfferLevelClauses(int withQuestions) {
    CString text = GetOfferExtraClauses();
    if (withQuestions) text += GetSmeQuestionsText();
    text += GetOfferClauseText();
    text += GetSmeGroup10Texts();
    // The heading is added only for the clause sheet and only over text that exists.
    if (!text.IsEmpty() && !withQuestions) text = kOfferLevelHeading + text;
    return text;
}

CString CZaradekAjanlat::GetSiteClauses(int site, int withExcluded) {
    if (!IsSiteSlot(site)) return CString();
    CString text;
    if (withExcluded) text = GetExcludedGroupsText(site);
    // The excluded groups and the site's clauses are two sentences: a line apart, never run together.
    AppendOnNewLine(text, GetSiteClauseText(site));
    text += GetSmeGroup11Texts();
    if (text.IsEmpty() || withExcluded) return text;
    CString heading;
    // Sites are numbered from one on the sheet, so slot 0 gets heading 1.
    heading.Format("\n\nZáradékok a(z) %d. sorszámú részletezőhöz:\n\n", site + 1);
    return heading + text;
}

CString CZaradekAjanlat::GetAllClauses() {
    CString text = GetOfferLevelClauses(0);
    for (int site = 0; site < g_Offer.SitesInUse(); ++site) text += GetSiteClauses(site, 0);
    return text;
}

void CZaradekAjanlat::ResetFlags() { ClausePageNeeded = MultiPart = 0; }

BOOL CZaradekAjanlat::IsClausePageNeeded() const {
    // The user's OfferClausePage choice forces the sheet even without an overflow.
    return ClausePageNeeded != 0 || g_Offer.OfferClausePage != 0 ? TRUE : FALSE;
}

BOOL CZaradekAjanlat::IsMultiPart() const { return MultiPart != 0 ? TRUE : FALSE; }
