#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

bool EqualIgnoringCase(std::string_view a, std::string_view b);

/// The pieces of `text` between separators, without the blanks around them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

/// The type's name as written in the source, with its namespaces.
std::string TypeName(const std::type_info& type);

namespace enum_names {

inline constexpr int kLowest = -2;
inline constexpr int kCount = 162;

/// The compiler spells a named value "[value = Fruit::Apple]" and any other "[value = (Fruit)7]".
template <auto value>
constexpr std::string_view Spelling() {
  const std::string_view signature = __PRETTY_FUNCTION__;
  const std::size_t start = signature.find_last_of(":)") + 1;
  return signature[start - 1] == ':' ? signature.substr(start, signature.size() - start - 1) : std::string_view();
}

template <class E>
std::span<const std::string_view> Table() {
  static constexpr auto kTable = []<int... index>(std::integer_sequence<int, index...>) {
    return std::array{Spelling<static_cast<E>(kLowest + index)>()...};
  }(std::make_integer_sequence<int, kCount>());
  return kTable;
}

}  // namespace enum_names

/// The named values of an `enum class`, rising. Names are known for the values from -2 to 159.
template <class E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (int index = 0; index < enum_names::kCount; ++index) {
    if (!enum_names::Table<E>()[index].empty()) values.push_back(static_cast<E>(enum_names::kLowest + index));
  }
  return values;
}

/// Whether one of the values has that number and a name.
template <class E>
bool IsNamed(int number) {
  const int index = number - enum_names::kLowest;
  return index >= 0 && index < enum_names::kCount && !enum_names::Table<E>()[index].empty();
}

/// The value's name, or its number if it has none.
template <class E>
std::string EnumName(E value) {
  const int number = static_cast<int>(value);
  return IsNamed<E>(number) ? std::string(enum_names::Table<E>()[number - enum_names::kLowest])
                            : std::to_string(number);
}

/// The value of that name, ignoring case.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  for (int index = 0; index < enum_names::kCount && !name.empty(); ++index) {
    if (EqualIgnoringCase(enum_names::Table<E>()[index], name)) return static_cast<E>(enum_names::kLowest + index);
  }
  return std::nullopt;
}
