#include "tools/playtest/Playtest.h"

#include "tools/playtest/Run.h"

namespace playtest {

Outcome Play(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
  const std::variant<Options, Outcome> parsed = ParseOptions(arguments, out, errors);
  if (const Outcome* outcome = std::get_if<Outcome>(&parsed)) return *outcome;
  try {
    return Run(std::get<Options>(parsed), errors).Play();
  } catch (const std::exception& failure) {
    errors << failure.what() << '\n';
    return Outcome::Faulty;
  }
}

}  // namespace playtest
