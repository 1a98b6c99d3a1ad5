// The rates and sums a site's printed sheets show beside its premiums, worked out in the same order
// as the site premiums so that every printed premium equals the premium of the offer.
#pragma once

#include "document/CTelephely.h"
#include "platform/core/CString.h"

class CTavrin;

// Basic and extended fire cover.
struct SitePropertyFigures {
    double sizeFactor = 0;        // by the property sums of all sites
    double flammableFactor = 0;
    double pipeFactor = 0;
    double deductibleFactor = 0;
    double combinedFactor = 0;    // the four together
    double basicRate = 0;         // per mille, rounded to hundredths
    double extendedRate = 0;
    ULONGLONG totalSum = 0;        // eFt
    double Premium() const;       // forints, rounded
};

// Burglary and robbery with cash.
struct SiteBurglaryFigures {
    bool applies = false;         // the cover is chosen and something is covered
    ULONGLONG machinery = 0;       // covered machinery with its provision, eFt
    ULONGLONG stock = 0;
    ULONGLONG cash = 0;
    double firstRiskPercent = 100;
    double sizeFactor = 0;
    double deductibleFactor = 0;
    double firstRiskFactor = 0;
    double combinedFactor = 0;    // the three factors together
    double rate = 0;              // per mille on machinery and stock
    double cashRate = 0;          // per mille on cash
    ULONGLONG Movables() const { return machinery + stock; }
    double MovablesLimit() const;  // the first-risk share of the movables, eFt, unrounded
    double MovablesPremium() const;
    double CashPremium() const;
};

SitePropertyFigures PropertyFiguresOf(const CTavrin& offer, const CTelephely& site);
SiteBurglaryFigures BurglaryFiguresOf(const CTavrin& offer, const CTelephely& site);

// Texts of the sheets' values: an amount grouped in thousands ("1.234.567"), empty for 0 unless the
// field prints 0 too.
CString AmountOrEmpty(double amount);
CString AmountAlsoZero(double amount);
// "kockázati szorzó:1.20" when the internal multiplier is not 1.
CString MultiplierNote(double multiplier);
