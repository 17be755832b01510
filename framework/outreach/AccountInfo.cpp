/*
 * Finds the first app on a developer's store page. LoadMostImportantApp requests the page for the
 * platform, and FirstApp reads the id from the reply and hands it to result_, empty if there is
 * none.
 */
#include "framework/outreach/AccountInfo.h"

#include "engine/core/Log.h"
#include "engine/device/Address.h"
#include "engine/device/Device.h"
#include "framework/outreach/StorePage.h"

namespace {

std::string FirstAndroidApp(std::string_view bytes) {
  StorePage page(bytes, {.whenLongerThan = 210'000, .skipFirst = 190'000, .skipLast = 20'000});
  if (!page.Skip("<a href=\"/store/apps/details?id=")) return "";
  const std::string id = page.Before("\"");
  return IsPlainName(id) ? id : "";
}

// The order matters: the id taken is the first targetId after the first app link. Anything but
// digits is dropped.
std::string FirstIosApp(std::string_view bytes) {
  StorePage page(bytes, {.whenLongerThan = 100'000, .skipFirst = 15'000, .skipLast = 85'000});
  if (!page.Skip(Device::Profile().addresses.iosStore + "/us/app/")) return "";
  if (!page.Skip("&quot;targetId&quot;:&quot;")) return "";
  const std::string id = page.Before("&quot;");
  return IsDigits(id) ? id : "";
}

}  // namespace

WebRequestRef AccountInfo::LoadMostImportantApp(const std::string& accountID) const {
  const DeviceProfile::Addresses& addresses = Device::Profile().addresses;
  std::string url = platform_ == PlatformKind::Android ? addresses.androidStore + "/" + accountID + "&hl=en"
                                                       : addresses.iosStore + "/us/developer/id" + accountID;
  // The callback holds a copy of this object, because the reply may come after the original is
  // gone.
  return StorePage::Fetch(std::move(url), [*this](const WebReply& reply) { result_(FirstApp(reply)); });
}

// A page without an app gives "" silently; a failed request or malformed page gives "" with a
// warning.
std::string AccountInfo::FirstApp(const WebReply& reply) const {
  std::string error = reply.error;
  try {
    if (!reply.failed())
      return platform_ == PlatformKind::Android ? FirstAndroidApp(reply.body) : FirstIosApp(reply.body);
  } catch (const StorePage::Malformed& failure) {
    error = failure.what();
  }
  Log::Warning("Load Account page error:{}", error);
  return "";
}
