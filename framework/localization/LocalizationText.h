#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/Language.h"
#include "framework/core/TextFormat.h"

struct LocalTextData {
  std::string key, text;
};

/// One language's table of texts.
struct LocalizationText {
  static constexpr const char* empty = "####";

  /// Nothing for a format without a reader, or for a CSV table without the column `lang_key`. Malformed JSON or XML,
  /// also without "data", throws.
  static std::optional<LocalizationText> TryParse(const std::string& content, TextFormat format,
                                                  const std::string& lang_key);

  /// The first text of exactly that key; else `defVal`, or `empty` and an error if there is no default.
  std::string Get(const std::string& key, const std::string& defVal) const;

  std::vector<LocalTextData> data;
  Language loaded_lang = Language::None;
};
