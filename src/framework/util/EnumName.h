#pragma once

#include <array>
#include <string_view>
#include <type_traits>
#include <utility>

namespace zovav {
namespace detail {

// The compiler spells the template argument out in the signature: "... [with auto Value = Mode::Full]", or
// "... (Mode)7]" for a value without a name.
template <auto Value>
constexpr auto enumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class Enum, int... Values>
constexpr auto enumeratorNames(std::integer_sequence<int, Values...>) {
    return std::array{enumeratorName<static_cast<Enum>(Values)>()...};
}

} // namespace detail

/// The name of a value of an `enum class` whose values lie in 0..63; empty for any other value.
template <class Enum>
requires std::is_enum_v<Enum> std::string_view enumName(Enum value) {
    static constexpr auto kNames = detail::enumeratorNames<Enum>(std::make_integer_sequence<int, 64>());
    const auto index = static_cast<std::size_t>(value);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

} // namespace zovav
