#include "engine/PageValues.h"

const SiteValuesInAnswer* SiteValuesInAnswer::s_innermost = nullptr;

SiteValuesInAnswer::SiteValuesInAnswer(const CTavrin& offer, int index, CTelephely& values)
    : m_offer(offer), m_index(index), m_values(values), m_outer(s_innermost) {
    s_innermost = this;
}

SiteValuesInAnswer::~SiteValuesInAnswer() { s_innermost = m_outer; }

CTelephely* SiteValuesInAnswer::Find(const CTavrin& offer, int index) const {
    for (const SiteValuesInAnswer* scope = this; scope; scope = scope->m_outer)
        if (&scope->m_offer == &offer && scope->m_index == index) return &scope->m_values;
    return nullptr;
}

const OfferValuesInAnswer* OfferValuesInAnswer::s_innermost = nullptr;

OfferValuesInAnswer::OfferValuesInAnswer(const CTavrin& offer, OfferLevelValues& values)
    : m_offer(offer), m_values(values), m_outer(s_innermost) {
    s_innermost = this;
}

OfferValuesInAnswer::~OfferValuesInAnswer() { s_innermost = m_outer; }

OfferLevelValues* OfferValuesInAnswer::Find(const CTavrin& offer) const {
    for (const OfferValuesInAnswer* scope = this; scope; scope = scope->m_outer)
        if (&scope->m_offer == &offer) return &scope->m_values;
    return nullptr;
}
