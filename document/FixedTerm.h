// The one test of whether an offer runs for a fixed term, for every rule that differs on a fixed
// term: the premium and its surcharge, the printed pages, the print gate and the offer page.
#pragma once

// Whether a term kind (the offer header's CAjanlat::TermKind, or the offer page's working copy of
// it) is a fixed term: 0 is open-ended, 1 a fixed term. A file that holds another value is read as
// open-ended (its term kind is taken back to 0), and its fixed term's index is worked out as for
// any term kind but 0 while the header is read.
inline bool IsFixedTerm(int termKind) { return termKind != 0; }
