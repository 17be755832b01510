#include "engine/scene/Object.h"
#include "game/story/steps/Line.h"

/// Lets a scene's clips make any effect heard: `events: {0.4: Sounds.Play(splash)}`.
class StageSounds : public Component {
 public:
  static void Describe(Schema<StageSounds>& schema) { schema.Operation("Play", &StageSounds::Play); }

 private:
  void Play(const std::string& name) { Sound(name).Play(); }
};

REGISTER_COMPONENT(StageSounds);
