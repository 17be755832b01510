#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/toolkit/Karvel/SoundTrack.h"

/// Says phrases one after the other, outside the sound groups. A phrase that cannot be played lasts one frame.
class Talker : public Component {
 public:
  struct TalkParams {
    std::string targetName;  ///< Loses its blanks when the phrase starts.
    Handle<SoundTrack> track;
    bool started = false;
  };
  using TalkEvent = Event<const TalkParams&>;

  /// The one created last.
  static Handle<Talker>& instance();
  static TalkEvent& OnTalkStarted();
  /// Also for a phrase that is stopped.
  static TalkEvent& OnTalkFinished();

  /// With the check, a phrase that has been queued here before is dropped.
  void TalkQueue(const std::string& name, bool checkIsPhraseUsed);
  void TalkQueue(const std::vector<std::string>& names);
  /// Queues one of them, if possible not the last one chosen. Answers its name, or nothing if the check drops it.
  std::string TalkQueueRandom(const std::vector<std::string>& names, bool checkIsPhraseUsed);
  /// `isTalkingNow` falls a frame later.
  void StopTalkingAndClearQueue();

  /// From the moment a phrase is queued until the last has ended.
  bool isTalkingNow = false;

 private:
  void OnCreate() override { instance() = this; }
  void OnUpdate() override;
  void OnDestroy() override { StopTalkingAndClearQueue(); }

  bool WasUsed(const std::string& name) const { return std::ranges::count(list_usedPhrases, name) > 0; }
  void StartFirst();
  void OnPhraseEnded();

  std::vector<std::string> list_usedPhrases;
  std::string lastRandomPhrase;
  std::deque<TalkParams> list_TalkQueue;
};
