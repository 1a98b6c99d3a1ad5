// Field texts of the direct-debit mandate: a bank form whose numbers are written one character a
// box, in three copies inside the full offer (bank, client, insurer) or once on its own.
#include <array>

#include "document/AmountInWords.h"
#include "document/CTavrin.h"
#include "document/TableAt.h"
#include "document/TextHelpers.h"

namespace {

enum PayerChoice { kPartyPays = 1, kOtherPersonPays = 3 };

// Who keeps which copy.
struct MandateCopy {
    const char* recipient;
    const char* suffix;
};
constexpr std::array<MandateCopy, 3> kMandateCopies = {{
    {"Pénzintézet", "példánya"},
    {"Ügyfél", "példánya"},
    {"TALVOR EMBRA", "Biztosító Zrt. példánya"},
}};

// A run of one-character boxes showing the characters of one value.
struct BoxRun {
    int firstField;
    int boxes;
    CString (CTavrin::*value)(int code) const;
    int code;
};
constexpr std::array<BoxRun, 9> kBoxRuns = {{
    {11, 8, &CTavrin::GetMandateFieldValue, 6},   // account number, first group
    {19, 8, &CTavrin::GetMandateFieldValue, 7},
    {27, 8, &CTavrin::GetMandateFieldValue, 8},
    {56, 4, &CTavrin::GetMandatePayerText, 1},    // party's postal code
    {60, 17, &CTavrin::GetMandatePayerText, 9},   // offer number as the party's identifier
    {77, 8, &CTavrin::GetMandateFieldValue, 10},  // payment start, year month day
    {85, 8, &CTavrin::GetMandateFieldValue, 11},  // payment end
    {93, 8, &CTavrin::GetMandateFieldValue, 12},  // upper limit
    {102, 8, &CTavrin::GetMandateFieldValue, 13},  // date of signing
}};

constexpr int kUpperLimitCode = 12;
constexpr int kUpperLimitBoxes = 8;
constexpr int kOfferNumberLength = 9;

// "20180315"; empty for a date that is not valid.
CString CompactDate(const COleDateTime& date) {
    CString text;
    if (date.GetStatus() != COleDateTime::valid || date.GetYear() < 0) return text;
    text.Format("%04d%02d%02d", date.GetYear(), date.GetMonth(), date.GetDay());
    return text;
}

// The upper limit in words. Only a whole number that its eight boxes show in full is written out:
// a text without leading digits, 0, or a number of more than eight digits prints nothing (the
// words would otherwise name an amount the boxes do not show, or a wrapped-around one).
CString UpperLimitInWords(const CString& limit) {
    const CString text = GetTrimmed(limit);
    unsigned value = 0;
    for (int position = 0; position < text.GetLength(); ++position) {
        const char32_t letter = text.GetAt(position);
        if (letter < U'0' || letter > U'9') break;
        if (position == kUpperLimitBoxes) return {};
        value = value * 10 + static_cast<unsigned>(letter - U'0');
    }
    return value == 0 ? CString() : FormatAmountInWords(value);
}

}  // namespace

CString CTavrin::GetMandateFieldValue(int code) const {
    const bool party = Mandate.PayerChoice == kPartyPays;
    const bool other = Mandate.PayerChoice == kOtherPersonPays;
    auto payer = [&](const CString& ofParty, const CString& ofOther) {
        return party ? ofParty : other ? ofOther : CString();
    };
    switch (code) {
    case 0: return payer(PartyName, Mandate.HolderName);
    case 4: return payer(PartyBankName, Mandate.BankName);
    case 6: return payer(PartyAccount1, Mandate.Account1);
    case 7: return payer(PartyAccount2, Mandate.Account2);
    case 8: return payer(PartyAccount3, Mandate.Account3);
    case 10: return CompactDate(Mandate.PaymentStart);
    case 11: return CompactDate(Mandate.PaymentEnd);
    case kUpperLimitCode: return Mandate.UpperLimit;
    case 13: return CompactDate(Mandate.SignedOn);
    case 14: return Mandate.SignedAt;
    default: return {};
    }
}

CString CTavrin::GetMandatePayerText(int code) const {
    CString text;
    switch (code) {
    case 0: return PartyName;
    case 1: text.Format("%u", static_cast<unsigned>(PartyPostalCode)); return text;
    case 2: return PartyTown;
    case 3: return PartyStreet;
    case 9: text = FormatOfferNumber(); return text.GetLength() == kOfferNumberLength ? text : CString();
    default: return text;
    }
}

CString CTavrin::GetDirectDebitFieldText(int field, int copy) const {
    for (const BoxRun& run : kBoxRuns) {
        if (field >= run.firstField && field < run.firstField + run.boxes) {
            return GetCharAt((this->*run.value)(run.code), field - run.firstField);
        }
    }
    const MandateCopy copyOf = TableAt(kMandateCopies, copy - 1, MandateCopy{"", ""});
    switch (field) {
    case 9: return GetMandateFieldValue(4);
    case 42: return GetMandateFieldValue(0);
    case 50: return copyOf.recipient;
    case 51: return copyOf.suffix;
    case 52: return "Corvalinde";
    case 53: return GetMandatePayerText(0);
    case 54: return GetMandatePayerText(2);
    case 55: return GetMandatePayerText(3);
    case 101: return GetMandateFieldValue(14);
    case 110: return UpperLimitInWords(GetMandateFieldValue(kUpperLimitCode));
    default: return {};
    }
}
