/*
 * Turns the input events of a recorded trace back into calls on Controls. The constructor reads
 * the whole file into a queue, so a bad line stops the run before its first step. Act then makes
 * the moves whose frame has come, and hands over to the successor once the queue is empty.
 */
#include "tools/playtest/Replay.h"

#include <algorithm>
#include <fstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Names.h"
#include "engine/core/Time.h"

namespace playtest {

Replay::Replay(const std::string& trace, Controls& controls, std::unique_ptr<Player> successor)
    : successor_(std::move(successor)) {
  std::ifstream file(trace);
  if (!file) throw std::runtime_error("cannot read " + trace);
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    try {
      if (!line.empty()) ReadLine(line, controls);
    } catch (const std::exception& failure) {
      throw std::runtime_error(fmt::format("{}:{}: {}", trace, number, failure.what()));
    }
  }
}

void Replay::ReadLine(const std::string& line, Controls& controls) {
  const auto json = nlohmann::json::parse(line);
  // Taken from lines of every event, also those not replayed, so the closing line of a trace
  // counts too.
  lastFrame_ = std::max(lastFrame_, json.at("frame").get<std::int64_t>());
  if (json.at("event") == "pointer") {
    const auto phase = ParseEnum<PointerPhase>(json.at("phase").get<std::string>());
    if (!phase) throw std::runtime_error("the phase must be down, move or up");
    const Pixels position(json.at("x").get<int>(), json.at("y").get<int>());
    moves_.push_back({json.at("frame"), [&controls, phase, position] { controls.Point(*phase, position); }});
  } else if (json.at("event") == "key") {
    moves_.push_back(
        {json.at("frame"), [&controls, key = json.at("name").get<std::string>()] { controls.PressKey(key); }});
  } else if (json.at("event") == "minimise") {
    moves_.push_back({json.at("frame"), [&controls] { controls.Minimise(); }});
  }
}

void Replay::Act() {
  if (moves_.empty()) return successor_->Act();
  // Only the front is looked at, so the trace must be in order of frames. With moves at 10, 10 and
  // 12, the call at frame 10 makes two.
  for (; !moves_.empty() && moves_.front().frame <= Time::Frame(); moves_.pop_front()) moves_.front().make();
}

}  // namespace playtest
