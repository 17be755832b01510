#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"

/// One clip playing on a source of its own, outside the sound groups, that tells how far it has come. Its times are
/// real seconds times its pitch.
class SoundTrack : public Component {
 public:
  /// A `loop_time` of 0 plays it once, a negative one without end, and any other for that long.
  static Handle<SoundTrack> PlaySound(const ClipRef& clip, float volume = 1, float pitch = 1, float loop_time = 0,
                                      float delay_time = 0);
  /// The same on an object that is there, and that outlasts the track.
  static Handle<SoundTrack> PlaySound(Handle<Object> target, const ClipRef& clip, float volume, float pitch,
                                      float loop_time, float delay_time);

  template <class... Args>
  static bool IsHandlerAttached(const Event<Args...>& event, const std::type_identity_t<Callback<Args...>>& handler) {
    return event.Contains(handler);
  }

  void DestroyTrack() { End(false); }
  void setTimePosition(float time);
  /// Counts its times from now.
  void InitTrack();

  /// Has the volume and the pitch.
  AudioSource& AudioSrc() const { return *audioSrc; }
  float time_position() const { return _time_position; }
  float playing_time() const { return _playing_time; }
  float life_time() const { return _life_time; }
  float loop_time() const { return _loop_time; }
  float delay_time() const { return _delay_time; }
  float length() const { return _length; }
  bool was_started() const { return _was_started; }
  double created_time() const { return startTime - _delay_time; }

  /// After a delay.
  Event<SoundTrack&> start_action;
  /// In every frame.
  Event<SoundTrack&> processing;
  /// Each time it passes the clip's end, with how far it is beyond.
  Event<SoundTrack&, float> complete_action;
  /// Once, with whether the sound had come to its end, and where it stood.
  Event<SoundTrack&, bool, float, const ClipRef&> destroy_action;

 private:
  void OnUpdate() override;
  void OnDestroy() override { End(false); }

  void StartWhenDue();
  void Advance(float seconds);
  void End(bool atEndOfSound);

  bool ownGameobject = false;
  Handle<AudioSource> audioSrc;
  ClipRef clip_;
  double startTime = 0;
  double _last_time_position = 0;
  float _time_position = 0;
  float _playing_time = 0;
  float _life_time = 0;
  float _loop_time = 0;
  float _delay_time = 0;
  float _length = 0;
  bool _was_started = false;
  bool ended_ = false;
};
