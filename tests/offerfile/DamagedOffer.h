// Offer files with every number damaged, as the offer-file tests and the program's tests load
// them: the largest offer of some sites, every number but the counts that make the file's layout
// set to one value outside its range, and the check that every value the load took back is one
// its notice names.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "document/CTavrin.h"
#include "document/OfferFileSteps.h"

namespace damaged_offer {

// One damage of a file: every number set to one value outside its range.
struct Damage {
    const char* name;
    bool wholeNumbers;  // the whole numbers too, or the doubles alone
    double value;
};

// -1 and 2 000 000 000 in every number; not a number and 1e300 in every double.
extern const Damage kDamages[4];

// The largest offer (bench/LargestOffer.h), its first sites in use, as g_Offer.
void FillLargestOfferOfSites(int sites);

// A stored item's value; two values are the same as the program compares them (not a number
// equals not a number, dates as the offer compares dates); the value's text, for a message.
using Value = std::variant<int, double, CString, COleDateTime>;

Value ValueOf(const offerfile::StoredItem& item);
bool SameValue(const Value& a, const Value& b);
std::string Text(const Value& value);

// Sets every number of offer that damage reaches, but the counts that make the file's layout, to
// its value; returns the value of every stored item, in file order.
std::vector<Value> DamageEveryNumber(CTavrin& offer, const Damage& damage);

// Fails for every item of loaded, read from the file of the values written, whose value differs
// from the written one without a rule that allows it (a value kept in range that differs is named
// in notice; a tick is read as 1 or cleared by a rule that names it), and for every item the load
// keeps in range that still holds a value the damage put outside every range. Lists loaded's
// items, which stores it into memory.
void ExpectEveryValueTakenBackNamed(const std::vector<Value>& written, CTavrin& loaded, const std::string& notice,
                                    const Damage& damage);

}  // namespace damaged_offer
