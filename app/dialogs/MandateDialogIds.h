// The control ids of the direct-debit mandate dialog (template 167) that the dialog and the tests
// name.
#pragma once

namespace mandate_dialog {

// Who pays: the party, or the person below.
inline constexpr int kPartyPayerBox = 1107;
inline constexpr int kOtherPayerBox = 1128;
// The account holder.
inline constexpr int kHolderName = 168;
inline constexpr int kHolderPostalCode = 163;
inline constexpr int kHolderTown = 1066;
inline constexpr int kHolderStreet = 1065;
// The bank and the account number's three parts.
inline constexpr int kBankName = 164;
inline constexpr int kBankAddress = 165;
inline constexpr int kAccount1 = 1089;
inline constexpr int kAccount2 = 1087;
inline constexpr int kAccount3 = 1088;
// The payments: first and last date, and the upper limit of one payment.
inline constexpr int kPaymentStart = 166;
inline constexpr int kPaymentEnd = 225;
inline constexpr int kUpperLimit = 231;
// Where and when it is signed.
inline constexpr int kSignedAt = 229;
inline constexpr int kSignedOn = 226;
inline constexpr int kThreeCopiesBox = 1105;

// The holder's and the bank's data: open only when someone other than the party pays. The
// settlement is filled by the postal code's lookup, and goes with it.
inline constexpr int kPayerFields[] = {kHolderName, kHolderStreet, kHolderPostalCode, kHolderTown, kBankAddress,
                                       kBankName,   kAccount1,     kAccount2,         kAccount3};

}  // namespace mandate_dialog
