#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "engine/routine/Routine.h"

/// On Android, reads the game's version from its store page once a day, and asks for an update at every start while a
/// newer one is known. After 14 days, declining quits.
class CheckVersionModule {
 public:
  static constexpr const char* dataLastCheckVersionPref = "dateVersLastCheck";
  static constexpr const char* requereUpdateVersionPref = "requereVersionUpdateStr";
  static constexpr const char* firstRequereUpdatePref = "dateFirstRequereUpdate";

  static void StaticAwake();
  static void CheckVersion();
  static bool IsAvailableUpdateApp();
  /// Raised with the version that was read from the page.
  static Event<const std::string&>& OnVersionChecked() { return Service<CheckVersionModule>().onVersionChecked_; }

 private:
  static Routine DownloadVersionGooglePlay();
  /// False if the page names no version. Throws if it is cut short or its version is malformed.
  static bool ParsePage(const std::string& page);
  static void CompareVersion(const std::string& loadedVersion);
  static void ShowCheckResult();
  static void ForgetRequirement();

  Event<const std::string&> onVersionChecked_;
};
