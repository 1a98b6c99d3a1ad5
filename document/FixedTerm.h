// The one test of whether an offer runs for a fixed term, for every rule that differs on a fixed
// term: the premium and its surcharge, the printed pages, the print gate and the offer page.
#pragma once

// Whether a term kind (the offer header's CAjanlat::TermKind, or the offer page's working copy of
// it) is a fixed term: 0 is open-ended, 1 a fixed term. Reading a file takes any other value back
// to 0, so that an offer opens as open-ended; while its header is read, before that check, such a
// value counts as a fixed term.
inline bool IsFixedTerm(int termKind) { return termKind != 0; }
