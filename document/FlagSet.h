// 32-bit flag sets as the offer stores them (clause bits, approval bits). A bit number is taken
// modulo 32, so bit 33 is bit 1.
#pragma once

#include "platform/core/AfxTypes.h"

BOOL IsBitSet(int set, int n);
void SetBit(int* set, int n, bool on);
