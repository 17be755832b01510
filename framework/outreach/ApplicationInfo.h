#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/DeviceProfile.h"

/// What a store says of an app. The fields are named as in the JSON of the iOS lookup service.
struct ApplicationInfo {
  /// This game's own record, from the cache or else from the resources. Once found, it is kept.
  static std::optional<ApplicationInfo> GetCurrent();
  static std::optional<ApplicationInfo> GetCurrentFromResources(PlatformKind platform);
  /// Throws on malformed JSON.
  static ApplicationInfo FromJson(std::string_view json);

  const std::string& name() const { return trackName; }
  const std::string& iconURL() const { return artworkUrl100; }
  const std::string& accountId() const { return artistId; }
  std::string imageURL() const { return ipadScreenshotUrls.empty() ? "" : ipadScreenshotUrls.front(); }
  void SetImageURL(std::string url) { ipadScreenshotUrls = {std::move(url)}; }

  /// Cuts a description that is too long for a card.
  void ShortenDescription();

  std::string artworkUrl100;
  std::vector<std::string> ipadScreenshotUrls;
  std::string trackName;
  std::string description;
  /// Digits, or empty: it goes into links, so nothing else is taken from JSON.
  std::string trackId;
  std::string artistId;
  std::string version;
  /// Likewise a plain name, or empty.
  std::string bundleId;
};
