// The one way a built-in table is read by index.
//
// Indexes come from stored choices, and an old or damaged offer file can hold any number there.
// An index outside the table answers the neutral value (factor 0, empty text, premium 0) instead
// of reading past the table.
#pragma once

#include <concepts>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <utility>

template <class T>
constexpr T NeutralTableValue() {
    if constexpr (std::is_same_v<T, const char*>)
        return "";
    else
        return T{};
}

// Any contiguous table: std::array, std::span.
template <std::ranges::contiguous_range Table, std::integral I,
          class T = std::remove_cvref_t<std::ranges::range_reference_t<const Table&>>>
constexpr T TableAt(const Table& table, I index, T neutral = NeutralTableValue<T>()) {
    if (std::cmp_less(index, 0) || !std::cmp_less(index, std::ranges::size(table)))
        return neutral;
    return std::ranges::data(table)[static_cast<std::size_t>(index)];
}
