/*
 * Brings every form of PlaySound down to one path: build a request from names or clips, gather the
 * settings in a Playback, and let Start apply them and begin. Forms without a source leave that
 * handle empty and return the PlayingSound itself. Forms with the caller's source return it as a
 * float. No state is kept here.
 */
#include "framework/audio/AudioController.h"

namespace {

// Filled by position, so the order of the members matters: volume and pitch are both floats, and
// swapping them would still compile. A short list such as {group, volume, loop} leaves the pitch
// at 1 and the callback and source empty.
struct Playback {
  StreamGroup group;
  float volume;
  bool loop;
  float pitch = 1;
  Callback<> onComplete;
  Handle<AudioSource> source;
};

// Takes the request by value and puts every setting on it before starting, so a new setting
// belongs in the chain and not after Start.
PlayingSound Start(AudioHandler request, const Playback& how) {
  request.Group(how.group).Volume(how.volume).Loop(how.loop).Pitch(how.pitch).OnComplete(how.onComplete);
  return request.Start(how.source);
}

// Gives each name the same extra silence: three names with 0.5 make {0.5, 0.5, 0.5}. An interval
// of zero or less makes an empty list, which adds nothing.
AudioHandler Spaced(const std::vector<std::string>& names, float interval) {
  return AudioControllerBase::Play(names).AddIntervals(std::vector(interval > 0 ? names.size() : 0, interval));
}

}  // namespace

PlayingSound AudioController::PlaySound(const std::string& snd_name, StreamGroup group, float volume_override,
                                        bool loop) {
  return Start(Play(snd_name), {group, volume_override, loop});
}

PlayingSound AudioController::PlaySound(ClipRef clip, StreamGroup group, float volume_override, bool loop) {
  return Start(Play(std::move(clip)), {group, volume_override, loop});
}

PlayingSound AudioController::PlaySound(std::vector<ClipRef> clips, StreamGroup group, std::vector<float> intervals,
                                        float volume_override, bool loop) {
  // The intervals go on as the caller gave them, and are not spread from one number as Spaced does
  // for names.
  return Start(Play(std::move(clips)).Intervals(std::move(intervals)), {group, volume_override, loop});
}

PlayingSound AudioController::PlaySound(const std::vector<std::string>& snd_name, StreamGroup group, float interval,
                                        float volume_override, bool loop) {
  return Start(Spaced(snd_name, interval), {group, volume_override, loop});
}

float AudioController::PlaySound(const std::string& snd_name, Handle<AudioSource> custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, Callback<> on_complete) {
  // The result of Start turns into seconds here, through the float return type.
  return Start(Play(snd_name), {group, volume_override, loop, pitch, std::move(on_complete), custom_src});
}

float AudioController::PlaySound(ClipRef clip, Handle<AudioSource> custom_src, StreamGroup group, float volume_override,
                                 bool loop, float pitch, Callback<> on_complete) {
  return Start(Play(std::move(clip)), {group, volume_override, loop, pitch, std::move(on_complete), custom_src});
}

float AudioController::PlaySound(std::vector<ClipRef> clips, Handle<AudioSource> custom_src, StreamGroup group,
                                 std::vector<float> intervals, float volume_override, bool loop, float pitch,
                                 Callback<> on_complete) {
  return Start(Play(std::move(clips)).Intervals(std::move(intervals)),
               {group, volume_override, loop, pitch, std::move(on_complete), custom_src});
}

float AudioController::PlaySound(const std::vector<std::string>& snd_name, Handle<AudioSource> custom_src,
                                 StreamGroup group, float interval, float volume_override, bool loop, float pitch,
                                 Callback<> on_complete) {
  return Start(Spaced(snd_name, interval), {group, volume_override, loop, pitch, std::move(on_complete), custom_src});
}
