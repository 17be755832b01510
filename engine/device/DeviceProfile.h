#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

class Data;
template <class T>
class Schema;

enum class PlatformKind { MacOs = 1, Windows = 2, Ios = 8, Android = 11, Linux = 13 };
enum class Reachability { None, Carrier, LocalNetwork };
enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };
enum class AdKind { Banner, Interstitial, Rewarded, Native, None };

/// What the game may know of the device that it runs on. The files of `content/devices/` use the same names.
struct DeviceProfile {
  struct Hardware {
    static void Describe(Schema<Hardware>& schema);

    std::string system;
    int processors = 1;
    int megahertz = 0;
    int memoryMegabytes = 0;
    int graphicsMegabytes = 0;
  };

  /// Roots end without a slash, hosts of bundles with one. What is empty is never asked.
  struct Addresses {
    static void Describe(Schema<Addresses>& schema);

    std::string androidStore;
    /// An app's id is appended.
    std::string androidMarketLink = "market://details?id=";
    std::string androidDeveloperPage;
    std::string iosStore;
    std::string iosLookup;
    std::string iosDeveloperPage;
    /// An app's store id goes between these two.
    std::string dynamicLinkPrefix, dynamicLinkSuffix;
    /// Of the default last-page card.
    std::string cardImage, cardIcon;
    std::string comicBundles;
    std::string soundBundles, soundBundleSuffix;
  };

  struct Codes {
    static void Describe(Schema<Codes>& schema);

    /// Four digits that open the testers' window.
    std::string access;
    /// 32 characters.
    std::string encryptionKey;
  };

  /// How the stand-in for the ad service behaves.
  struct Ads {
    static void Describe(Schema<Ads>& schema);

    /// Pictures, shown in turn. A kind without any is never ready.
    std::vector<std::string> banners, interstitials, rewarded;
    /// The picture of the last-page card, which has its turn after the last interstitial.
    std::string lastPage;
    std::vector<AdKind> allowed{AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded};
    /// Kinds that claim to be ready and then fail to show.
    std::vector<AdKind> failing;
    bool failsToStart = false;
    float loadSeconds = 0;
    int intervalSeconds = 0;
    float rewardSeconds = 5;
    bool debug = false;
    bool testMode = false;
  };

  static void Describe(Schema<DeviceProfile>& schema);

  /// Takes over what a profile file says. Throws a `DataError` on any mistake in it.
  void Apply(const Data& file);

  PlatformKind platform = PlatformKind::Linux;
  bool mobile = false;
  bool debugBuild = false;
  std::string applicationId = "com.tolbo.tumka";
  std::string applicationVersion = "1.0.0";
  /// Its English name.
  std::string language = "English";
  Reachability reachability = Reachability::LocalNetwork;
  /// In shares of the screen, from the bottom left corner.
  Rect safeArea{{0, 0}, {1, 1}};
  Orientation orientation = Orientation::LandscapeLeft;
  /// The orientations to which the screen turns by itself.
  std::vector<Orientation> autoRotation;
  Hardware hardware;
  std::vector<std::string> qualityLevels{"Good"};
  int qualityLevel = 0;
  /// Moves the calendar, to try what happens days later.
  float clockOffsetHours = 0;
  Addresses addresses;
  Codes codes;
  Ads ads;
};
