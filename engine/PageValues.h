// The values a page hands the engine to ask about the offer as the page's next transfer will leave
// it: a site sheet's values of its site, the offer page's header and the offer-wide choices kept
// beside it. While one answer is worked out they stand in for what the offer stores, and the offer
// is not changed: every read of a site goes through SiteOf, every read of the header through
// HeaderOf. Only the engine's answers to pages make them stand in (AskWithSiteValues,
// AskWithOfferValues), for the length of one answer.
#pragma once

#include <cstddef>

#include "document/CTavrin.h"

// A site sheet's values of site Index (0-based): the site's record with the page's working copy in
// it, standing in for the record.
class SiteValuesInAnswer {
public:
    SiteValuesInAnswer(const CTavrin& offer, int index, CTelephely& values);
    ~SiteValuesInAnswer();
    SiteValuesInAnswer(const SiteValuesInAnswer&) = delete;
    SiteValuesInAnswer& operator=(const SiteValuesInAnswer&) = delete;

    // The values standing in for site index of offer, or null.
    static CTelephely* Of(const CTavrin& offer, int index) {
        return s_innermost ? s_innermost->Find(offer, index) : nullptr;
    }
    // Whether any values stand in for a site now.
    static bool AnyStandsIn() { return s_innermost != nullptr; }

private:
    CTelephely* Find(const CTavrin& offer, int index) const;

    static const SiteValuesInAnswer* s_innermost;
    const CTavrin& m_offer;
    const int m_index;
    CTelephely& m_values;
    const SiteValuesInAnswer* m_outer;
};

// The offer page's values: the offer's header with the page's working copy in it, and the two
// offer-wide choices the page keeps beside the header.
struct OfferLevelValues {
    CAjanlat Header;
    int NoTurnover = 0;
    int BusinessPolicyDiscount = 0;
};

class OfferValuesInAnswer {
public:
    OfferValuesInAnswer(const CTavrin& offer, OfferLevelValues& values);
    ~OfferValuesInAnswer();
    OfferValuesInAnswer(const OfferValuesInAnswer&) = delete;
    OfferValuesInAnswer& operator=(const OfferValuesInAnswer&) = delete;

    // The values standing in for offer's own, or null.
    static OfferLevelValues* Of(const CTavrin& offer) { return s_innermost ? s_innermost->Find(offer) : nullptr; }
    // Whether any values stand in for an offer's now.
    static bool AnyStandsIn() { return s_innermost != nullptr; }

private:
    OfferLevelValues* Find(const CTavrin& offer) const;

    static const OfferValuesInAnswer* s_innermost;
    const CTavrin& m_offer;
    OfferLevelValues& m_values;
    const OfferValuesInAnswer* m_outer;
};

// Site index (0-based) of offer as the engine prices it.
inline CTelephely& SiteOf(CTavrin& offer, int index) {
    CTelephely* values = SiteValuesInAnswer::Of(offer, index);
    return values ? *values : offer.Sites[static_cast<std::size_t>(index)];
}
inline const CTelephely& SiteOf(const CTavrin& offer, int index) {
    const CTelephely* values = SiteValuesInAnswer::Of(offer, index);
    return values ? *values : offer.Sites[static_cast<std::size_t>(index)];
}

// The header of offer, and the choices kept beside it, as the engine prices them.
inline CAjanlat& HeaderOf(CTavrin& offer) {
    OfferLevelValues* values = OfferValuesInAnswer::Of(offer);
    return values ? values->Header : offer.Header;
}
inline const CAjanlat& HeaderOf(const CTavrin& offer) {
    const OfferLevelValues* values = OfferValuesInAnswer::Of(offer);
    return values ? values->Header : offer.Header;
}
inline int NoTurnoverOf(const CTavrin& offer) {
    const OfferLevelValues* values = OfferValuesInAnswer::Of(offer);
    return values ? values->NoTurnover : offer.NoTurnover;
}
inline int BusinessPolicyDiscountOf(const CTavrin& offer) {
    const OfferLevelValues* values = OfferValuesInAnswer::Of(offer);
    return values ? values->BusinessPolicyDiscount : offer.BusinessPolicyDiscount;
}

// answer() asked of offer with values standing in for site index (0-based); an index outside the
// sites in use stands in for nothing.
template <class Answer>
decltype(auto) AskWithSiteValues(CTavrin& offer, int index, CTelephely& values, Answer answer) {
    const SiteValuesInAnswer standIn(offer, index, values);
    return answer();
}

// answer() asked of offer with the offer page's values standing in for its header and choices.
template <class Answer>
decltype(auto) AskWithOfferValues(CTavrin& offer, OfferLevelValues& values, Answer answer) {
    const OfferValuesInAnswer standIn(offer, values);
    return answer();
}
