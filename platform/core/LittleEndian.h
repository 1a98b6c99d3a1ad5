// The byte order of the program's files and resources, whatever the machine's.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/core/AfxTypes.h"

namespace little_endian {

template <class T>
using Bits = std::conditional_t<sizeof(T) == 1, std::uint8_t,
             std::conditional_t<sizeof(T) == 2, std::uint16_t,
             std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;

// On a little-endian machine a value is its bytes: one load or store, not one per byte.
template <class T>
T Read(const BYTE* bytes) {
    if constexpr (std::endian::native == std::endian::little) {
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    } else {
        Bits<T> bits = 0;
        for (size_t i = 0; i < sizeof(T); ++i) bits = static_cast<Bits<T>>(bits | static_cast<Bits<T>>(bytes[i]) << (8 * i));
        return std::bit_cast<T>(bits);
    }
}

template <class T>
void Write(T value, BYTE* bytes) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(bytes, &value, sizeof(T));
    } else {
        const Bits<T> bits = std::bit_cast<Bits<T>>(value);
        for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<BYTE>(bits >> (8 * i));
    }
}

}  // namespace little_endian
