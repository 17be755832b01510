/*
 * Builds paths by joining a root, optional platform and version folders, and a tail made of the
 * language and the postfix. GetRoot makes the main choice: the path's own prefix, the storage from
 * the settings, or nothing for a language that ships with the game. An empty root sends Path to
 * the local folder. The parts are joined as they are, so a root has to bring its own closing
 * slash.
 */
#include "framework/core/PathInfo.h"

#include "engine/device/Bundle.h"
#include "engine/device/Device.h"
#include "engine/scene/Schema.h"
#include "framework/core/Utils.h"
#include "framework/core/VyxSettings.h"

namespace {

/// The folder of the content that holds the bundles that ship with the game.
constexpr const char* kLocalRoot = "bundles";

// Language::None never counts as local, even if the settings list it.
bool IsStoredLocally(Language language) {
  return language != Language::None &&
         std::ranges::count(VyxSettings::settings().localized_local_storage, language) > 0;
}

// An empty name stays empty, so a part that is left out leaves no stray slash.
std::string Folder(const std::string& name) { return name.empty() ? name : name + "/"; }

}  // namespace

void PathInfo::Describe(Schema<PathInfo>& schema) {
  schema.Field("prefix", &PathInfo::prefix).Field("postfix", &PathInfo::postfix);
}

std::string PathInfo::GetPlatformFolderName(PlatformKind platform) {
  switch (platform) {
    case PlatformKind::MacOs:
      return "StandaloneOSXBundles";
    case PlatformKind::Windows:
      return "StandaloneWindowsBundles";
    case PlatformKind::Ios:
      return "iOSBundles";
    default:
      return EnumName(platform) + "Bundles";
  }
}

std::string PathInfo::GetPlatformFolderName() { return GetPlatformFolderName(Device::Profile().platform); }

void PathInfo::ClearOtherCachedVersions(const std::string& bundle, unsigned version) {
  // Only the name after the last slash is used: "a/b" gives "b". Without a slash, rfind gives
  // npos, and adding 1 wraps it to 0, which keeps the whole name.
  Bundle::ClearOtherVersions(bundle.substr(bundle.rfind('/') + 1), version);
}

std::string PathInfo::GetRoot(Language language, bool allow_local_lang) const {
  if (allow_local_lang && IsStoredLocally(language)) return {};
  return IsUnique() ? prefix : VyxSettings::settings().global_bundle_storage_path;
}

std::string PathInfo::GetRootForResource(Language language, bool allow_local_lang, bool force_local) const {
  // Asked without local languages, as GetRoot would otherwise return an empty root and there would
  // be no last folder to keep.
  std::string base = GetRoot(language, false);
  if (!force_local && !(allow_local_lang && IsStoredLocally(language))) return base;
  const std::size_t last = base.rfind('/');
  // With the only slash at position 0, last - 1 below would wrap round and search the whole
  // string.
  if (last == std::string::npos || last == 0) return base;
  // For "x/game/data/" the search starts before the closing slash and finds the one after "game",
  // which leaves "data/". If there is no earlier slash, the whole root is kept.
  return base.substr(base.rfind('/', last - 1) + 1);
}

bool PathInfo::IsHttps(Language language, bool allow_local_lang) const {
  // An empty root fails this test too, so a language that ships with the game counts as local.
  return GetRoot(language, allow_local_lang).starts_with("https://");
}

std::string PathInfo::PathResource(Language language, bool allow_local_lang, bool force_local) const {
  return GetRootForResource(language, allow_local_lang, force_local) + Tail(language);
}

std::string PathInfo::Path(Language language, const std::string& local_root, const std::string& platform,
                           const std::string& version, bool allow_local_lang) const {
  const std::string root = GetRoot(language, allow_local_lang);
  // The version is left out here: with "bundles" and "iOSBundles" the path is
  // "bundles/iOSBundles/" and the tail.
  if (root.empty()) return Folder(local_root) + Folder(platform) + Tail(language);
  return root + Folder(platform) + Folder(version) + Tail(language);
}

std::string PathInfo::Path(Language language) const {
  return Path(language, GetPlatformFolderName(), VyxSettings::settings().global_assets_version_folder());
}

std::string PathInfo::Path(Language language, const std::string& platform, const std::string& version) const {
  return Path(language, kLocalRoot, platform, version);
}

std::string PathInfo::Tail(Language language) const {
  // Nothing separates the language from the postfix, so a postfix that is to lie in the language's
  // folder must start with a slash.
  return language == Language::None ? postfix : Utils::ToLower(EnumName(language)) + postfix;
}
