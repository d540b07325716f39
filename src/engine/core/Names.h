#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

/// The names of classes and enumeration values, as the compiler spells them, so that no list has to repeat them.
namespace engine {

namespace detail {

/// Cuts the one template argument out of a function's signature: "... [with T = game::Arena; ...]".
constexpr std::string_view ArgumentIn(std::string_view signature) {
    const std::size_t begin = signature.find("= ", signature.find('[')) + 2;
    return signature.substr(begin, signature.find_first_of(";]", begin) - begin);
}

constexpr std::string_view Unqualified(std::string_view name) {
    return name.substr(name.rfind(':') + 1);
}

/// Empty for a value without a name, which is spelled as a cast of its number.
template <auto Value>
constexpr std::string_view ValueName() {
    const std::string_view spelling = ArgumentIn(__PRETTY_FUNCTION__);
    const bool isCast = spelling.find_last_not_of("0123456789") == spelling.rfind(')');
    return isCast ? std::string_view() : Unqualified(spelling);
}

inline constexpr std::size_t NamedValueLimit = 32;

template <class E, std::size_t... Values>
constexpr auto ValueNames(std::index_sequence<Values...>) {
    return std::array<std::string_view, sizeof...(Values)>{ValueName<static_cast<E>(Values)>()...};
}

}  // namespace detail

/// "game::Arena".
template <class T>
constexpr std::string_view QualifiedNameOf() {
    return detail::ArgumentIn(__PRETTY_FUNCTION__);
}

/// "Arena".
template <class T>
constexpr std::string_view ClassNameOf() {
    return detail::Unqualified(QualifiedNameOf<T>());
}

/// The names of the values 0 to 31 of an `enum class`, by value; empty where there is none.
template <class E>
std::span<const std::string_view> EnumNames() {
    static constexpr auto names = detail::ValueNames<E>(std::make_index_sequence<detail::NamedValueLimit>());
    return names;
}

/// The name of an enumeration value, or its number when it has none.
template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
std::string NameOf(E value) {
    const auto names = EnumNames<E>();
    const auto index = static_cast<std::size_t>(value);
    if (index < names.size() && !names[index].empty()) return std::string(names[index]);
    return std::to_string(static_cast<long long>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto names = EnumNames<E>();
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (!name.empty() && names[index] == name) return static_cast<E>(index);
    }
    return std::nullopt;
}

}  // namespace engine
