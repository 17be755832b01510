/*
 * Reads animation clips from data and samples their tracks. `AnimationClip::Read` looks in a cache
 * keyed by the data's identity and parses only on a miss, through `ReadClip`, `ReadTrack` and
 * `AddKey`. Whatever a channel keys is stored as a float, so flags become 1 or 0 and names become
 * indices. Keys and cues leave here sorted by time, which `Sample` relies on.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Service.h"
#include "engine/scene/Codec.h"

namespace {

using Track = AnimationClip::Track;

// Clips are held weakly, so one ends with its last user; its entry stays until the next miss
// sweeps it out.
struct KnownClips {
  /// The data is kept so that its identity is not given to other data, for as long as the clip is in use.
  std::unordered_map<const void*, std::pair<Data, std::weak_ptr<const AnimationClip>>> byData;
};

// One name may stand for several channels, and each then gets a track of its own from the same
// keys.
std::vector<Channel> ReadChannels(const Data& name) {
  if (name.text() == "scale") return {Channel::ScaleX, Channel::ScaleY};
  if (name.text() == "color") return {Channel::Red, Channel::Green, Channel::Blue};
  const std::optional<Channel> channel = ParseEnum<Channel>(name.text());
  if (!channel) name.Fail("unknown channel '" + name.text() + "'");
  return {*channel};
}

float ReadValue(Track& track, const Data& value) {
  switch (track.channel) {
    case Channel::Red:
      return ReadAs<Color>(value).r;
    case Channel::Green:
      return ReadAs<Color>(value).g;
    case Channel::Blue:
      return ReadAs<Color>(value).b;
    case Channel::Active:
      return value.flag() ? 1 : 0;
    case Channel::Sprite:
    case Channel::Show:
      // The third name of a track gets the value 2. Sorting the keys later does not move the
      // names, so the indices stay right.
      track.names.push_back(value);
      return static_cast<float>(track.names.size() - 1);
    default:
      return value.number();
  }
}

void AddKey(Track& track, float time, const Data& key, Ease usualEase) {
  const auto parts = key.items();
  if (parts.empty() || parts.size() > 2) key.Fail("expected a value or [value, ease]");
  const Ease ease = parts.size() == 2 ? ReadAs<Ease>(parts[1]) : usualEase;
  // Depends on the order of the enum: `Active` and those after it always step, whatever ease is
  // written, since a value between two indices would name nothing.
  track.keys.push_back({time, ReadValue(track, parts[0]), track.channel >= Channel::Active ? Ease::Step : ease});
}

float ReadTime(const Data& time, float length) {
  if (time.number() < 0 || time.number() > length) time.Fail("this time lies outside the clip");
  return time.number();
}

Track ReadTrack(Track track, const Data& keys, float length, Ease ease) {
  // A map gives times to keys; anything else is a single key at 0, which holds for the whole clip.
  if (keys.isMap()) {
    for (const auto& [time, key] : keys.entries()) AddKey(track, ReadTime(time, length), key, ease);
  } else {
    AddKey(track, 0, keys, ease);
  }
  if (track.keys.empty()) keys.Fail("a channel needs a key");
  // Stable, so two keys at the same time keep their written order: the first is where the curve
  // arrives, the second where it goes on from, which makes a jump.
  std::ranges::stable_sort(track.keys, {}, &AnimationClip::Key::time);
  return track;
}

AnimationClip ReadClip(const Data& data) {
  data.AllowOnly({"length", "loop", "ease", "keys", "events"});
  AnimationClip clip{.length = data["length"].number(), .loop = data["loop"] && data["loop"].flag()};
  if (clip.length <= 0) data["length"].Fail("a clip's length must be above 0");
  const Ease ease = data["ease"] ? ReadAs<Ease>(data["ease"]) : Ease::InOutSine;
  const Data targets = data["keys"];
  for (const auto& [target, channels] : targets.entries()) {
    for (const auto& [name, keys] : channels.entries()) {
      for (const Channel channel : ReadChannels(name)) {
        clip.tracks.push_back(ReadTrack({target, channel}, keys, clip.length, ease));
      }
    }
  }
  const Data events = data["events"];
  for (const auto& [time, actions] : events.entries()) {
    for (const Data& action : actions.items()) clip.cues.push_back({ReadTime(time, clip.length), action});
  }
  std::ranges::stable_sort(clip.cues, {}, &AnimationClip::Cue::time);
  return clip;
}

}  // namespace

// Holds the first value before the first key and the last one after the last. With keys 0 at 0 s
// and 10 at 2 s and a linear ease, 0.5 s is a quarter of the way and gives 2.5. The divisor is
// above 0, since `next` lies after `time` and `last` does not. There must be a key, which
// `ReadTrack` sees to.
float AnimationClip::Track::Sample(float time) const {
  const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return keys.front().value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  return last.value + (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
}

std::shared_ptr<const AnimationClip> AnimationClip::Read(const Data& data) {
  auto& known = Service<KnownClips>().byData;
  if (const auto found = known.find(data.identity()); found != known.end()) {
    if (auto clip = found->second.second.lock()) return clip;
  }
  // Dropping ended clips also lets go of their data, whose identity may then be given to other
  // data.
  std::erase_if(known, [](const auto& entry) { return entry.second.second.expired(); });
  auto clip = std::make_shared<const AnimationClip>(ReadClip(data));
  known[data.identity()] = {data, clip};
  return clip;
}
