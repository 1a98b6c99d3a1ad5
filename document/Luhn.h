// Luhn check digits of payer references and offer numbers.
#pragma once

#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"

// digits[0] is the rightmost digit; every value at an even index is doubled (a product above 9
// counts as itself minus 9). Returns the digit 0..9 that makes the sum a multiple of 10.
int CalcLuhnCheckDigit(const int (&digits)[24]);
// The check digit to append to a text of exactly nine digits; -1 for any other text.
int ComputeLuhnCheckDigit(const CString& text);
// TRUE when the text's last digit is the check digit of the digits before it. Only the last 24
// characters count; characters before them are ignored. An empty text or a non-digit is invalid.
BOOL IsValidLuhnNumber(const CString& text);
