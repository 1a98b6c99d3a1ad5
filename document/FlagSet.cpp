/*
 * Reads and writes one bit of an int flag set through an unsigned copy, masking the bit number to
 * 0..31.
 */
#include "document/FlagSet.h"

#include <cstdint>

namespace {
std::uint32_t Mask(int n) { return std::uint32_t{1} << (static_cast<unsigned int>(n) & 31u); }
}  // namespace

BOOL IsBitSet(int set, int n) { return (static_cast<std::uint32_t>(set) & Mask(n)) != 0 ? TRUE : FALSE; }

void SetBit(int* set, int n, bool on) {
    const std::uint32_t bits = static_cast<std::uint32_t>(*set);
    *set = static_cast<int>(on ? bits | Mask(n) : bits & ~Mask(n));
}
