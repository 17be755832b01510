#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Data.h"

/// The game's content folders seen as one. Paths are relative to them, and none can lead out of them.
class Content {
 public:
  static bool Exists(const std::string& path);
  static std::optional<std::string> Read(const std::string& path);
  /// The files in and beneath a folder, sorted, each with its whole path.
  static std::vector<std::string> List(const std::string& folder);
  /// A YAML file, parsed once and kept while it is used. Throws a `DataError` if it is absent or malformed.
  static Data Yaml(const std::string& path);
  /// A YAML file parsed for a caller that keeps it in a form of its own; nothing if it is absent.
  static std::optional<Data> ParseOnce(const std::string& path);
  /// Starts parsing, on a thread, a YAML file and the files with the given extensions that its values name, and
  /// theirs, for `Yaml` and `ParseOnce` to find ready.
  static void Foresee(const std::string& path, std::vector<std::string> extensions);
  /// Frees what was foreseen and not taken.
  static void ForgetForeseen();
  /// Frees a file's parsed form, for a file that will not soon be wanted again.
  static void Forget(const std::string& path);
  /// Frees the parsed form of every file that `Yaml` has given out neither since the last call nor between the two
  /// calls before.
  static void ForgetUnused();

  /// Lets a folder (of downloaded data, say) supply the files that the others lack.
  static void AddFolder(const std::string& folder);
  static void RemoveFolder(const std::string& folder);
};

/// "a/b/name.ext" gives "name".
std::string FileStem(std::string_view path);
