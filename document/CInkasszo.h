// The offer's group direct-debit mandate ("Csoportos beszedési megbízás").
#pragma once

#include "platform/core/CArchive.h"
#include "platform/core/COleDateTime.h"
#include "platform/core/CString.h"

class CInkasszo {
public:
    // Texts empty, numbers and dates zero; Reset gives the mandate's defaults.
    CInkasszo() = default;

    CInkasszo& CopyFrom(const CInkasszo& other);
    int CountDifferences(const CInkasszo& other) const;
    void Reset();
    void Serialize(CArchive& ar);

    COleDateTime PaymentStart;
    int PayerChoice = 0;  // 0 not chosen, 1 the contracting party, 3 another person
    CString BankName;
    CString BankAddress;
    CString Account1;
    CString Account2;
    CString Account3;
    CString HolderName;
    CString HolderStreet;
    CString HolderTown;
    int HolderPostalCode = 0;
    COleDateTime PaymentEnd;
    CString UpperLimit;
    COleDateTime SignedOn;
    CString SignedAt;
    int PrintThreeCopies = 0;
    CString SpareText1;
    CString SpareText2;
    double SpareAmount1 = 0.0;
    double SpareAmount2 = 0.0;
    int SpareInt1 = 0;
    int SpareInt2 = 0;
    int SpareInt3 = 0;
    int SpareInt4 = 0;
    COleDateTime SpareDate;
};
