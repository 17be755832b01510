#pragma once

#include "engine/device/Web.h"
#include "framework/core/Language.h"
#include "framework/outreach/ApplicationInfo.h"

/// Reads an app's record from its page in the Android store, or from the iOS lookup service.
class ApplicationInfoLoader {
 public:
  using Result = std::optional<ApplicationInfo>;

  ApplicationInfoLoader(PlatformKind platform, Callback<const Result&> onLoaded)
      : platform_(platform), onLoaded_(std::move(onLoaded)) {}

  static std::string GetAndroidAppInfoURL(const std::string& appId, Language language);
  static std::string GetiOSAppInfoURLByiTunesId(const std::string& iTunesId, Language language);
  static std::string GetLanguageISO2(Language language, PlatformKind platform);

  /// Calls back once, unless the answer is empty. This object need not outlive the call.
  WebRequestRef LoadAppInfo(const std::string& url) const;

  /// What is known already; an Android page adds to it.
  ApplicationInfo info;

 private:
  void OnReply(const WebReply& reply) const;

  PlatformKind platform_;
  Callback<const Result&> onLoaded_;
};
