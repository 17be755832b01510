/*
 * Names the profile's fields for reading from data, and checks the values once they are read. The
 * nested structs describe themselves in the same way, and `Apply` reads the whole file through
 * these descriptions before it looks at ranges and lengths. Its checks report a mistake at the
 * entry concerned, so the error can point into the file.
 */
#include "engine/device/DeviceProfile.h"

#include "engine/scene/Schema.h"

void DeviceProfile::Hardware::Describe(Schema<Hardware>& schema) {
  schema.Field("system", &Hardware::system)
      .Field("processors", &Hardware::processors)
      .Field("megahertz", &Hardware::megahertz)
      .Field("memoryMegabytes", &Hardware::memoryMegabytes)
      .Field("graphicsMegabytes", &Hardware::graphicsMegabytes);
}

void DeviceProfile::Addresses::Describe(Schema<Addresses>& schema) {
  schema.Field("androidStore", &Addresses::androidStore)
      .Field("androidMarketLink", &Addresses::androidMarketLink)
      .Field("androidDeveloperPage", &Addresses::androidDeveloperPage)
      .Field("iosStore", &Addresses::iosStore)
      .Field("iosLookup", &Addresses::iosLookup)
      .Field("iosDeveloperPage", &Addresses::iosDeveloperPage)
      .Field("dynamicLinkPrefix", &Addresses::dynamicLinkPrefix)
      .Field("dynamicLinkSuffix", &Addresses::dynamicLinkSuffix)
      .Field("cardImage", &Addresses::cardImage)
      .Field("cardIcon", &Addresses::cardIcon)
      .Field("comicBundles", &Addresses::comicBundles)
      .Field("soundBundles", &Addresses::soundBundles)
      .Field("soundBundleSuffix", &Addresses::soundBundleSuffix);
}

// `Apply` looks up both of these names again in the file for its checks, so a name changed here
// must change there too.
void DeviceProfile::Codes::Describe(Schema<Codes>& schema) {
  schema.Field("access", &Codes::access).Field("encryptionKey", &Codes::encryptionKey);
}

void DeviceProfile::Ads::Describe(Schema<Ads>& schema) {
  schema.Field("banners", &Ads::banners)
      .Field("interstitials", &Ads::interstitials)
      .Field("rewarded", &Ads::rewarded)
      .Field("lastPage", &Ads::lastPage)
      .Field("allowed", &Ads::allowed)
      .Field("failing", &Ads::failing)
      .Field("failsToStart", &Ads::failsToStart)
      .Field("loadSeconds", &Ads::loadSeconds)
      .Field("intervalSeconds", &Ads::intervalSeconds)
      .Field("rewardSeconds", &Ads::rewardSeconds)
      .Field("debug", &Ads::debug)
      .Field("testMode", &Ads::testMode);
}

// `safeArea`, `qualityLevel`, `clockOffsetHours` and `codes` are also looked up by name in
// `Apply`, to place its errors.
void DeviceProfile::Describe(Schema<DeviceProfile>& schema) {
  schema.Field("platform", &DeviceProfile::platform)
      .Field("mobile", &DeviceProfile::mobile)
      .Field("debugBuild", &DeviceProfile::debugBuild)
      .Field("applicationId", &DeviceProfile::applicationId)
      .Field("applicationVersion", &DeviceProfile::applicationVersion)
      .Field("language", &DeviceProfile::language)
      .Field("reachability", &DeviceProfile::reachability)
      .Field("safeArea", &DeviceProfile::safeArea)
      .Field("orientation", &DeviceProfile::orientation)
      .Field("autoRotation", &DeviceProfile::autoRotation)
      .Field("hardware", &DeviceProfile::hardware)
      .Field("qualityLevels", &DeviceProfile::qualityLevels)
      .Field("qualityLevel", &DeviceProfile::qualityLevel)
      .Field("clockOffsetHours", &DeviceProfile::clockOffsetHours)
      .Field("addresses", &DeviceProfile::addresses)
      .Field("codes", &DeviceProfile::codes)
      .Field("ads", &DeviceProfile::ads);
}

// Values are written into this profile first and checked afterwards, so after an exception the
// profile may already hold the rejected ones. The checks see the resulting fields, whether the
// file or an earlier source set them.
void DeviceProfile::Apply(const Data& file) {
  constexpr float kHoursInACentury = 100 * 365 * 24;
  Codec<DeviceProfile>::Read(*this, file, NoScope());

  const Rect screen{{0, 0}, {1, 1}};
  // Both corners can lie on the screen and still be swapped: left 0.8 with right 0.2 gives a width
  // of -0.6. The size test refuses that, and an area without width or height.
  if (!screen.Contains(safeArea.min) || !screen.Contains(safeArea.max) || safeArea.size().x <= 0 ||
      safeArea.size().y <= 0) {
    file["safeArea"].Fail("expected [left, bottom, right, top] in shares of the screen");
  }
  // With no quality levels even 0 is out of range, so a profile that passes has at least one.
  // `Device::SetQualityLevel` needs that for its clamp.
  if (qualityLevel < 0 || qualityLevel >= std::ssize(qualityLevels)) {
    file["qualityLevel"].Fail("expected the number of one of the quality levels, from 0");
  }
  // The limit is 876,000 hours in either direction, about 3.15 trillion milliseconds, which fits
  // easily into the 64-bit clock.
  if (std::abs(clockOffsetHours) > kHoursInACentury) file["clockOffsetHours"].Fail("more than a century");
  // Checked only if the file gives a code, so a profile without one is accepted. "0427" passes;
  // "427" and "42a7" do not.
  if (const Data access = file["codes"]["access"]) {
    if (codes.access.size() != 4 || codes.access.find_first_not_of("0123456789") != std::string::npos) {
      access.Fail("expected four digits");
    }
  }
  // The length is counted in bytes, so a character that takes several bytes in UTF-8 counts more
  // than once.
  if (const Data key = file["codes"]["encryptionKey"]; key && codes.encryptionKey.size() != 32) {
    key.Fail("expected 32 characters");
  }
}
