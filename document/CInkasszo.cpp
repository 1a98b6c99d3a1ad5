/*
 * Value operations of the direct-debit mandate: copy, count the fields that differ, reset to the
 * mandate's defaults and exchange with an archive.
 */
#include "document/CInkasszo.h"

#include "document/RecordProtocol.h"
#include "platform/core/Clock.h"

CInkasszo& CInkasszo::CopyFrom(const CInkasszo& other) {
    *this = other;
    return *this;
}

int CInkasszo::CountDifferences(const CInkasszo& other) const {
    using C = CInkasszo;
    // All 25 fields are compared, the spare ones included, so a change in any of them counts as a
    // difference.
    return record::CountDifferences(*this, other, &C::PaymentStart, &C::PayerChoice, &C::BankName, &C::BankAddress,
                                    &C::Account1, &C::Account2, &C::Account3, &C::HolderName, &C::HolderStreet,
                                    &C::HolderTown, &C::HolderPostalCode, &C::PaymentEnd, &C::UpperLimit, &C::SignedOn,
                                    &C::SignedAt, &C::PrintThreeCopies, &C::SpareText1, &C::SpareText2,
                                    &C::SpareAmount1, &C::SpareAmount2, &C::SpareInt1, &C::SpareInt2, &C::SpareInt3,
                                    &C::SpareInt4, &C::SpareDate);
}

// Every date of a new mandate is today without a date shown (status null); the mandate is printed
// in three copies.
void CInkasszo::Reset() {
    *this = CInkasszo();
    COleDateTime today = Clock::Today();
    today.SetStatus(COleDateTime::null);
    // All four dates get the same value and the same null status.
    PaymentStart = PaymentEnd = SignedOn = SpareDate = today;
    PrintThreeCopies = 1;
}

void CInkasszo::Serialize(CArchive& ar) {
    // PrintThreeCopies comes last here, after SpareDate, unlike its place in the class and the
    // comparison; this order is the file layout.
    record::ExchangeAll(ar, PaymentStart, PayerChoice, BankName, BankAddress, Account1, Account2, Account3, HolderName,
                        HolderStreet, HolderTown, HolderPostalCode, PaymentEnd, UpperLimit, SignedOn, SignedAt,
                        SpareText1, SpareText2, SpareAmount1, SpareAmount2, SpareInt1, SpareInt2, SpareInt3, SpareInt4,
                        SpareDate, PrintThreeCopies);
}
