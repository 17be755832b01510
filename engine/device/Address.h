#pragma once

#include <string_view>

/// An absolute `http` or `https` address without blanks or control characters.
bool IsWebAddress(std::string_view address);
/// The same for the schemes of the app stores.
bool IsStoreLink(std::string_view address);

/// Whether text from outside may go into an address or a file name as it is: it has only letters, digits, dots, dashes
/// and underscores, and not only dots.
bool IsPlainName(std::string_view text);
/// Whether it has digits, and nothing else.
bool IsDigits(std::string_view text);
