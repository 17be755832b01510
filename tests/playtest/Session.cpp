/*
 * Runs the playtest in this process, then keeps its printed text and its trace for the tests to
 * search. The constructor does the whole run, and the other methods only read the events it
 * gathered, in the order of the trace.
 */
#include "tests/playtest/Session.h"

#include <fstream>
#include <sstream>

#include "platform/common/ScratchFolder.h"
#include "tools/playtest/Playtest.h"

using Json = nlohmann::json;

Session::Session(std::vector<std::string> arguments) {
  const ScratchFolder folder;
  arguments.insert(arguments.end(), {"--trace", folder / "trace"});
  std::ostringstream printed;
  // Both streams are the same, so errors also holds ordinary output such as the help.
  outcome = playtest::Play(arguments, printed, printed);
  errors = printed.str();
  std::ifstream file(folder / "trace");
  // If the run wrote no trace, the loop does not start and the trace stays empty.
  for (std::string line; std::getline(file, line);) trace.push_back(Json::parse(line));
}

std::vector<Json> Session::Events(const std::string& event) const {
  std::vector<Json> events;
  std::ranges::copy_if(trace, std::back_inserter(events), [&](const Json& line) { return line["event"] == event; });
  return events;
}

std::vector<Json> Session::Values(const std::string& event, const std::string& member) const {
  std::vector<Json> values;
  for (const Json& line : Events(event)) values.push_back(line.at(member));
  return values;
}

Json Session::First(const std::string& member, const std::string& value) const {
  for (const Json& line : trace) {
    // Events differ in their members, and reading a missing one from a const Json is undefined, so
    // contains comes first.
    if (line.contains(member) && line[member] == value) return line;
  }
  throw std::runtime_error("no event has the " + member + " " + value + "\n" + errors);
}

std::string Session::Story() const {
  std::string text;
  for (const Json& line : trace) {
    if (line["event"] != "end") text += line.dump() + '\n';
  }
  return text;
}
