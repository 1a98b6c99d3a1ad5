// What the pages show of a cover, as the engine works it: the factors, the rates and the premium,
// in one result, so that a page only formats figures and the figures on screen are the figures
// the premium is made of. Rates are per mille (or forints per head or pupil where named), sums
// thousand forints, premiums forints.
#pragma once

#include <array>

#include "platform/core/AfxTypes.h"

// ---- Covers of a site ----

// The sums the covers of a site stand on, as the site sheet shows them above the covers: amounts
// of whole thousands of forints, added without wrapping.
struct SiteSumFigures {
    double Own = 0;                 // own buildings, machinery and stock, cash and additional costs
    double Foreign = 0;             // foreign buildings, machinery and stock
    double BuildingProvision = 0;   // the value provision of own and foreign buildings, truncated
    double MachineryProvision = 0;  // the same of machinery
};

// Basic and extended fire cover.
struct PropertyCoverFigures {
    double SizeFactor = 0;        // banded by the property sums of every site
    double FlammableFactor = 0;
    double PipeFactor = 0;
    double DeductibleFactor = 0;
    double FactorProduct = 0;     // deductible × (flammable structure × size × pipe network)
    double ExtendedFactor = 0;
    double BasicRate = 0;         // class rate × product × multiplier, two decimals
    double ExtendedRate = 0;      // multiplier × extended factor × product, two decimals
    double Rate = 0;              // both rates, which the premium is charged at
    ULONGLONG Premium = 0;             // on the site's whole sum insured at both rates
};

// Burglary and robbery, with the cash.
struct BurglaryCoverFigures {
    double SizeFactor = 0;        // banded by the burglary sums of every site
    double LocationFactor = 0;
    double DeductibleFactor = 0;
    double ShareFactor = 0;       // of the first-risk share
    double FactorProduct = 0;
    double Rate = 0;              // of the movables, two decimals
    double CashRate = 0;
    double SharePercent = 0;      // 0 for "nincs"
    ULONGLONG Machinery = 0;           // covered against burglary
    ULONGLONG Stock = 0;
    ULONGLONG Movables = 0;            // machinery and stock
    ULONGLONG Cash = 0;
    double CoveredSum = 0;        // the movables and the cash, without wrapping
    ULONGLONG ShareLimit = 0;          // the share of the movables
    ULONGLONG Limit = 0;               // cash and the share's limit; 0 without burglary cover
    ULONGLONG MovablesPremium = 0;     // on the whole movables sum, not on the share; 0 without cover
    ULONGLONG CashPremium = 0;
    ULONGLONG Premium = 0;
};

// One of the four electrical-equipment rows.
struct EquipmentRowFigures {
    double TariffRate = 0;        // of the row's category, or its own rate
    double Rate = 0;              // with the deductible and the multiplier, two decimals
    ULONGLONG Premium = 0;
};

// The electrical-equipment rows and table together.
struct EquipmentCoverFigures {
    ULONGLONG SumInsured = 0;          // the table's and every row's sums, whatever a row's rate
    ULONGLONG Premium = 0;
};

// The computer rows and table, with the laptops' transport cover.
struct ComputerCoverFigures {
    double TariffRate = 0;        // banded by the computer sums of every site
    double Rate = 0;              // with the deductible and the multiplier, two decimals
    ULONGLONG SumInsured = 0;
    ULONGLONG Premium = 0;
    bool Transport = false;       // a row carries the transport cover
};

// One of the four itemised glass rows.
struct GlassRowFigures {
    int Rate = 0;                 // of the glass kind
    LONGLONG SumInsured = 0;      // area × unit price
    ULONGLONG Premium = 0;
};

// ---- Offer-level covers ----

// The four liability covers. A tariff rate is the rate before the offer's internal multiplier of
// its cover: the rate divided by the multiplier.
struct LiabilityFigures {
    int Class = 0;                // the highest liability class of the sites in use
    double Degression = 0;        // by the turnover
    double DeductibleFactor = 0;
    // General and product/service liability: a rate on the turnover (or the floor area).
    struct OnTurnover {
        double LimitFactor = 0;
        double TariffRate = 0;
        double Modifier = 0;      // the limit, deductible and degression factors multiplied
        double Rate = 0;          // modifier × rate, two decimals
        ULONGLONG Premium = 0;
    };
    OnTurnover General;
    OnTurnover Product;           // premium 0 when the cover is not taken
    // Employer's liability: whole forints per head, without degression.
    struct PerHead {
        double LimitFactor = 0;
        double HeadcountFactor = 0;
        double Modifier = 0;      // limit × deductible × headcount factors
        int TariffRate = 0;       // rounded
        int Rate = 0;             // forints per head
        ULONGLONG Premium = 0;
    };
    PerHead Employer;
    int PupilTariffRate = 0;      // forints per pupil, rounded half up
    ULONGLONG PupilPremium = 0;
    ULONGLONG Total = 0;           // the four premiums, before the liability minimum
};

// Business interruption, courier robbery and goods in transit.
struct OfferCoverFigures {
    double CourierTariffRate = 0;
    int FireClass = 0;                       // the highest fire class of the sites in use
    double InterruptionTariffRate = 0;
    double InterruptionRate = 0;             // with the period's factor, two decimals
    std::array<double, 3> TransitTariffRates{};  // the base, loading and theft rates; 0 when not taken
    double TransitRate = 0;                  // the rates taken, added
    ULONGLONG TransitSum = 0;                 // the three vehicles' values
};
