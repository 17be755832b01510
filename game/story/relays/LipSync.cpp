#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Roster.h"
#include "engine/core/Service.h"

/// Moves a puppet's mouth for as long as one of its lines is heard, where the script does not see to that itself.
class LipSync : public Component {
 public:
  static void Describe(Schema<LipSync>& schema) { schema.Field("lines", &LipSync::lines); }

 private:
  void OnUpdate() override {
    bool heard = false;
    Service<Roster<AudioSource>>().ForEach([&](const AudioSource& source) {
      heard = heard || (source.playing() && std::ranges::count(lines, source.clip()->name()) > 0);
    });
    if (std::exchange(talking, heard) != heard) object().Get<Animator>()->SetBool("Talking", heard);
  }

  std::vector<std::string> lines;
  bool talking = false;
};

REGISTER_COMPONENT(LipSync);
