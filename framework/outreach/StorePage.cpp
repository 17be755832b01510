/*
 * Reads values out of a downloaded store page without parsing its HTML. The constructor narrows
 * the view to a window and rejects bytes that are not whole UTF-8; Skip and Expect then move one
 * shared cursor forward, and Before copies text from it.
 */
#include "framework/outreach/StorePage.h"

#include <bit>

#include <fmt/core.h>

namespace {

/// Whether no character has lost a byte.
bool HasWholeCharacters(std::string_view text) {
  int owed = 0;
  for (const char byte : text) {
    // Counts the leading one bits: 0 for ASCII, 1 for a continuation byte, 2 or more for a lead
    // byte. E2 82 AC gives 3, 1, 1, so owed runs 2, 1, 0.
    const int length = std::countl_one(static_cast<unsigned char>(byte));
    if ((length == 1) != (owed > 0)) return false;
    owed = length > 1 ? length - 1 : owed - length;
  }
  return owed == 0;
}

StorePage::Malformed Lacks(std::string_view marker) {
  return StorePage::Malformed(fmt::format("the page ends before {}", marker));
}

}  // namespace

WebRequestRef StorePage::Fetch(std::string address, Callback<const WebReply&> onDone) {
  constexpr const char* kBrowser =
      "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6";
  return Web::Get({.address = std::move(address), .headers = {{"User-Agent", kBrowser}}}, std::move(onDone));
}

StorePage::StorePage(std::string_view bytes, Window window) : text_(bytes) {
  if (bytes.size() > window.whenLongerThan) {
    text_ = bytes.substr(window.skipFirst, bytes.size() - window.skipFirst - window.skipLast);
  }
  // Checks the full bytes, since the window may cut through a character.
  if (!HasWholeCharacters(bytes)) throw Malformed("the page is not UTF-8");
}

bool StorePage::Skip(std::string_view marker) {
  const std::size_t found = text_.find(marker, cursor_);
  if (found == 0 || found == std::string_view::npos) return false;
  cursor_ = found + marker.size();
  return true;
}

void StorePage::Expect(std::string_view marker) {
  if (!Skip(marker)) throw Lacks(marker);
}

std::string StorePage::Before(std::string_view closing) const {
  // The cursor stays put, so the closing marker is still ahead.
  const std::size_t end = text_.find(closing, cursor_);
  if (end == std::string_view::npos) throw Lacks(closing);
  return std::string(text_.substr(cursor_, end - cursor_));
}
