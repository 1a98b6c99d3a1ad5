// The printed clause texts of the current offer: the offer-level block, the block of each site and
// the whole list of the clause sheet. The form renderer sets the two flags while it fills the
// clause boxes; the document builders clear them before a document and read them afterwards.
#pragma once

#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"

class CZaradekAjanlat {
public:
    // The special agreements of the offer header, rebuilt.
    CString GetOfferClauseText();
    // The loan-beneficiary notice, the solar liability exclusion and the interruption's
    // extended-cover exclusion, each on its own line, followed by a blank line; empty when none
    // applies.
    CString GetOfferExtraClauses();
    // The three questions of a small or medium enterprise, asked when the offer needs approval for
    // its size or activity; else empty.
    CString GetSmeQuestionsText();
    // Name and text of each chosen SME clause of the offer level (group 10) or the site level
    // (group 11), each after a blank line.
    CString GetSmeGroup10Texts();
    CString GetSmeGroup11Texts();
    // The site's clause text, rebuilt and trimmed; empty for a site outside the slots.
    CString GetSiteClauseText(int site);
    // The site's sentence of the asset groups it does not insure.
    CString GetExcludedGroupsText(int site);
    // The clause box of the offer page takes the block with the questions; the clause sheet takes
    // it without them, under its heading.
    CString GetOfferLevelClauses(int withQuestions);
    // The clause box of a site page takes the block with the excluded groups; the clause sheet
    // takes it without them, under the heading of the site's number.
    CString GetSiteClauses(int site, int withExcluded);
    // The text of the clause sheet: the offer-level block and the block of every site in use.
    CString GetAllClauses();

    void ResetFlags();
    // A clause sheet is printed when a clause box overflowed or the user asked for one.
    BOOL IsClausePageNeeded() const;
    BOOL IsMultiPart() const;

    int ClausePageNeeded = 0;  // a clause box overflowed: the clause sheet follows
    int MultiPart = 0;         // the clause sheet runs over onto a second sheet
};

extern CZaradekAjanlat g_ClauseTexts;
