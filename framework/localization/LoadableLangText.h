#pragma once

#include "engine/core/Callback.h"
#include "framework/core/LoadableObject.h"
#include "framework/core/PathInfo.h"
#include "framework/localization/LocalizationText.h"

/// Loads one language's table of texts: from the resources, or from the web once and then from the cache.
class LoadableLangText : public LoadableObject {
 public:
  /// Gets nothing for a table if that could not be loaded.
  using LoadResult = Callback<std::optional<LocalizationText>, Language>;

  LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang);

  /// Nothing is known of it, so it only keeps moving.
  float progress() const override;
  /// It has the application's version in its name, so that a new version downloads the table again.
  static std::string GetCachePath(const std::string& url);

 private:
  Routine GetInstruction() override;
  Routine Download();
  bool LoadFromResources();
  bool LoadFromCache();
  /// Keeps the table that `content` holds; a mistake in it is logged under `prefix`.
  bool Parse(const std::string& content, const std::string& prefix);

  TextFormat format_;
  LoadResult onDone_;
  Language targetLang_;
  std::optional<LocalizationText> result_;
};
