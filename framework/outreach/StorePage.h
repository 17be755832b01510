#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/device/Web.h"

/// Walks forward through the HTML of a store's page, from marker to marker. The bytes must outlive it.
class StorePage {
 public:
  /// The page ends too early or is not text.
  struct Malformed : std::runtime_error {
    using runtime_error::runtime_error;
  };

  /// The stores put what matters in the middle of a long page.
  struct Window {
    std::size_t whenLongerThan, skipFirst, skipLast;
  };

  /// Asks for a page as a desktop browser would.
  static WebRequestRef Fetch(std::string address, Callback<const WebReply&> onDone = {});

  StorePage(std::string_view bytes, Window window);

  std::string_view text() const { return text_; }

  /// Moves behind the next such marker, if there is one. One at the very start of the page does not count.
  bool Skip(std::string_view marker);
  /// The same for a marker that must come.
  void Expect(std::string_view marker);
  void Back(std::size_t bytes) { cursor_ -= bytes; }
  /// The text from here up to a closing marker, which must come.
  std::string Before(std::string_view closing) const;

 private:
  std::string_view text_;
  std::size_t cursor_ = 0;
};
