#include "tools/playtest/Trace.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "tools/playtest/CreateFile.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

/// Without the noise in the last digits of a float.
Json ToJson(double number) { return std::round(number * 1e5) / 1e5; }
Json ToJson(const auto& value) { return value; }

}  // namespace

Trace::Trace(const std::string& path) {
  if (!path.empty()) file_ = CreateFile(path);
}

void Trace::Write(std::string_view event, std::initializer_list<Member> members) {
  if (!file_.is_open()) return;
  Json line{{"frame", Time::Frame()}, {"t", ToJson(Time::UnscaledNow())}, {"event", event}};
  for (const Member& member : members)
    std::visit([&](const auto& value) { line[member.name] = ToJson(value); }, member.value);
  // Flushed line by line, so that a crash leaves the way to it.
  file_ << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
  if (file_) return;
  file_.close();
  throw std::runtime_error("the trace could not be written");
}

}  // namespace playtest
