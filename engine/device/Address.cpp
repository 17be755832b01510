/*
 * Tests text from outside by its scheme and its bytes, without parsing the rest of the address.
 */
#include "engine/device/Address.h"

#include <algorithm>

#include "engine/core/Names.h"

namespace {

bool IsAddressOf(std::string_view scheme, std::string_view address) {
  const auto printable = [](unsigned char byte) { return byte > ' ' && byte != 0x7F; };
  return address.size() > scheme.size() && EqualIgnoringCase(address.substr(0, scheme.size()), scheme) &&
         std::ranges::all_of(address, printable);
}

bool IsMadeOf(std::string_view allowed, std::string_view text) {
  return text.find_first_not_of(allowed) == std::string_view::npos;
}

}  // namespace

bool IsWebAddress(std::string_view address) {
  return IsAddressOf("https://", address) || IsAddressOf("http://", address);
}

bool IsStoreLink(std::string_view address) {
  return IsAddressOf("market://", address) || IsAddressOf("itms-apps://", address);
}

bool IsPlainName(std::string_view text) {
  // Empty text is refused too: it counts as made of dots only. So "a..b" passes, but ".." does
  // not.
  return IsMadeOf("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_", text) && !IsMadeOf(".", text);
}

bool IsDigits(std::string_view text) { return !text.empty() && IsMadeOf("0123456789", text); }
