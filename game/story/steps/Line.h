#pragma once

#include <string>

#include "framework/audio/PlayingSound.h"
#include "framework/audio/StreamGroup.h"

/// Something that a script has said or sounded: `Voice("tb-125").Polish("tb-38")`, `Sound("splash")`.
class Line {
 public:
  Line(std::string key, StreamGroup group) : key_(std::move(key)), group_(group) {}

  /// The Polish recordings have a numbering of their own.
  Line Polish(std::string key) const;
  /// Said together with the other lines of a chorus begun in the same moment, rather than after them.
  Line Chorus() const;

  /// In the language of this moment.
  const std::string& key() const;
  /// The whole clip's, in seconds; 0.1 if there is none.
  float Length() const;

  PlayingSound Play(float volume = 1) const { return Start(volume, false); }
  /// Only if no other line is being said or waiting for its turn: for chatter, which would be stale after a wait.
  PlayingSound PlayIfQuiet() const;
  PlayingSound Loop(float volume = 1) const { return Start(volume, true); }
  /// Fades out over so many seconds; a line that is being said is let finish.
  void Stop(float fadeSeconds = 0) const;

 private:
  PlayingSound Start(float volume, bool loop) const;

  std::string key_, polishKey_;
  StreamGroup group_;
  bool chorus_ = false;
};

/// Heard in the voice group, never twice at once.
inline Line Voice(std::string key) { return {std::move(key), StreamGroup::VOICE}; }
/// Heard in the effects group, where many characters' lines play too.
inline Line Sound(std::string key) { return {std::move(key), StreamGroup::FX}; }

bool InPolish();
