#include "tools/playtest/Playtest.h"

#include <optional>

#include "platform/common/FolderLock.h"
#include "tools/playtest/Run.h"

namespace playtest {

Outcome Play(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
  const std::variant<Options, Outcome> parsed = ParseOptions(arguments, out, errors);
  if (const Outcome* outcome = std::get_if<Outcome>(&parsed)) return *outcome;
  const Options& options = std::get<Options>(parsed);
  // As the game does, so that neither saves over the other's progress. A fresh folder is nobody else's.
  std::optional<FolderLock> lock;
  try {
    if (!options.dataFolder.empty()) lock.emplace(options.dataFolder);
  } catch (const std::exception& failure) {
    errors << "--data-dir: " << failure.what() << '\n';
    return Outcome::BadOptions;
  }
  try {
    return Run(options, errors).Play();
  } catch (const std::exception& failure) {
    errors << failure.what() << '\n';
    return Outcome::Faulty;
  }
}

}  // namespace playtest
