// What the pages show of a cover, as the engine works it: the factors, the rates and the premium,
// in one result, so that a page only formats figures and the figures on screen are the figures
// the premium is made of. Rates are per mille (or forints per head or pupil where named), sums
// thousand forints, premiums forints.
#pragma once

#include "platform/core/AfxTypes.h"

// ---- Covers of a site ----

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
    UINT Premium = 0;             // on the site's whole sum insured at both rates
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
    UINT Machinery = 0;           // covered against burglary
    UINT Stock = 0;
    UINT Movables = 0;            // machinery and stock
    UINT Cash = 0;
    UINT ShareLimit = 0;          // the share of the movables
    UINT Limit = 0;               // cash and the share's limit; 0 without burglary cover
    UINT MovablesPremium = 0;     // on the whole movables sum, not on the share; 0 without cover
    UINT CashPremium = 0;
    UINT Premium = 0;
};

// One of the four electrical-equipment rows.
struct EquipmentRowFigures {
    double TariffRate = 0;        // of the row's category, or its own rate
    double Rate = 0;              // with the deductible and the multiplier, two decimals
    UINT Premium = 0;
};

// The computer rows and table, with the laptops' transport cover.
struct ComputerCoverFigures {
    double TariffRate = 0;        // banded by the computer sums of every site
    double Rate = 0;              // with the deductible and the multiplier, two decimals
    UINT SumInsured = 0;
    UINT Premium = 0;
    bool Transport = false;       // a row carries the transport cover
};

// One of the four itemised glass rows.
struct GlassRowFigures {
    int Rate = 0;                 // of the glass kind
    LONGLONG SumInsured = 0;      // area × unit price
    UINT Premium = 0;
};
