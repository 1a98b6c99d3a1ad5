// The steps of reading and writing an offer file that CTavrin::Serialize strings together: the
// offer-level items, the conversions of what older files hold, and the check that makes a read
// offer safe to use.
#pragma once

#include <vector>

#include "document/RecordProtocol.h"
#include "platform/core/CArchive.h"

class CEngedelyezes;
class CInkasszo;
class CKKVZaradek;
class CTavrin;

namespace offerfile {

// ---- Offer-level items (document/OfferFileItems.cpp) ----

// Writes every offer-level item, in file order.
void StoreOfferItems(CArchive& ar, CTavrin& offer);
// Reads the offer-level items that a file of version carries, in file order.
void ReadOfferItems(CArchive& ar, CTavrin& offer, int version);

// ---- Conversions of older files (document/OfferFileMigrations.cpp) ----

// After the offer-level items of a file of version: the values that older files hold in another
// form or not at all, and the split of the insured's tax number.
void ConvertOfferItems(CTavrin& offer, int version);
// After the site records of a file of version: the discount and revision flags that files before
// versions 7 and 11 kept elsewhere.
void ConvertAfterSites(CTavrin& offer, int version);
// Files before the mandate block: the mandate from its older mirror on the offer level.
void FillMandateFromMirror(CTavrin& offer);
// After the approvals, in every file: an offer with the second product-liability limit and a
// product-liability premium, but no limit approval granted, gets rule 14 granted.
void GrantProductLiabilityApproval(CTavrin& offer);

// ---- Checks of a read offer (document/OfferFileLoadSteps.cpp, over the lists of OfferFileLists.h) ----

// A file is damaged when it names more sites than the offer has slots: the read stops as it
// does at the end of a file.
void RequireSiteCount(int siteCount);
// Every choice of the offer, its header and its sites outside its list becomes "not chosen", so
// that the offer opens and the pages ask for the choice again; a factor or rate that is not a
// finite number takes the value of a new record.
void ResetValuesOutsideTheirRange(CTavrin& offer);
// The offer's header as the offer page takes it, with the approvals read: monthly payment by direct
// debit, and the one business interruption the approvals allow; what changed is named.
void TakeAsTheOfferPageShows(CTavrin& offer);
// The SME clause flags hold 0 or 1, and those that follow the sites follow them, as the pages set
// them when they are shown.
void ResetValuesOutsideTheirRange(CKKVZaradek& clauses, const CTavrin& offer);
// The mandate's spare amounts that are not finite numbers become 0.
void ResetValuesOutsideTheirRange(CInkasszo& mandate);
// So do the further values of the approval entries: a value that is not a number would make an
// offer differ from itself.
void ResetValuesOutsideTheirRange(CEngedelyezes& approvals);

// ---- Every stored item and its rule (document/OfferFileItemRules.cpp) ----

// What a load does with a value the offer file stores.
enum class ItemRule {
    None,      // nothing: the file's value is taken as it is, unchecked
    Named,     // kept in the range its control, its list or the tariff allows; a value outside is
               // taken back and named in the load's notice
    Tick,      // any value but 0 is ticked and read as 1, which keeps its meaning: not named
    Unseen,    // kept in its range, taken back without a word: no page shows it
    Layout,    // a count of the records that follow: beyond the offer's slots the read stops
    AnyValue,  // any value suits it (the reason says why): the load keeps the file's value
};

// One item of the offer file, in file order.
struct StoredItem {
    record::StoredKind kind;
    void* address = nullptr;  // within the offer listed
    ItemRule rule = ItemRule::None;
    int site = 0;       // the site's 1-based number, 0 for the offer's own items
    CString name;       // the member, as the program names it, within its record
    CString field;      // Named, and a tick another rule may clear: the field as the notice names it
    const char* reason = nullptr;  // AnyValue: why any value suits
    // Named, Tick and Unseen: the values the load keeps, from the lowest to the highest (a
    // choice's items, an amount's 0 to 999 999 999, a multiplier's 0 to 999, a class rate its
    // class's, a listed further building's number its place in the list). Within them, a value may still be taken back by a rule that ties it to others:
    // the payer's item 2, an activity that is a heading, sums whose total is too large.
    double lowest = 0;
    double highest = 0;
};

// Every item a file of offer stores, in file order, each with its rule: a pass of the writer lists
// the items, and the load's check and the list of the items that any value suits name them. The
// pass stores offer (into memory), as a save would.
std::vector<StoredItem> ListStoredItems(CTavrin& offer);

}  // namespace offerfile
