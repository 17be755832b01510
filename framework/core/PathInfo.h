#pragma once

#include <string>

#include "framework/core/Language.h"

enum class PlatformKind;
template <class T>
class Schema;

/// Where a resource or a bundle lies: a root, the language's name and a tail.
struct PathInfo {
  /// The prefix that stands for the bundle storage of the project settings.
  static constexpr const char* main_project_folder = "main";

  static void Describe(Schema<PathInfo>& schema);

  static std::string GetPlatformFolderName(PlatformKind platform);
  static std::string GetPlatformFolderName();
  static void ClearOtherCachedVersions(const std::string& bundle, unsigned version);

  bool IsUnique() const { return prefix != main_project_folder; }
  void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }

  /// Empty if there is none. With `allow_local_lang`, a language that ships with the game has none.
  std::string GetRoot(Language language, bool allow_local_lang) const;
  /// For a local language, or with `force_local`, only the root's last folder is left.
  std::string GetRootForResource(Language language, bool allow_local_lang, bool force_local) const;
  bool IsHttps(Language language, bool allow_local_lang) const;
  bool IsLocal(Language language, bool allow_local_lang) const { return !IsHttps(language, allow_local_lang); }

  std::string PathResource(Language language, bool allow_local_lang, bool force_local) const;
  std::string Path(Language language, const std::string& local_root, const std::string& platform,
                   const std::string& version, bool allow_local_lang = true) const;
  /// Of a bundle for this platform and the settings' version of the assets.
  std::string Path(Language language) const;
  std::string Path(Language language, const std::string& platform, const std::string& version) const;
  std::string ToString() const { return Path(Language::None, "", "", ""); }

  bool operator==(const PathInfo&) const = default;

  std::string prefix, postfix;

 private:
  std::string Tail(Language language) const;
};
