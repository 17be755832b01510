/*
 * Sets the crowd moving out of step, then runs a plot in which each speaker is awaited before the
 * next begins. Talk pauses on both sides of its line, but Speak only after it, so 0.2 seconds
 * separate one speaker from the next.
 */
#include "game/story/steps/Steps.h"

namespace Nardo {

/// Tumka shows the crew the gold, and the three ghost sailors answer her in turn.
class Scene56 : public Component {
 public:
  static void Describe(Schema<Scene56>& schema) {
    schema.Field("tolbo", &Scene56::tolbo)
        .Field("pirate1", &Scene56::pirate1)
        .Field("pirate2", &Scene56::pirate2)
        .Field("pirate3", &Scene56::pirate3)
        .Field("allPirates", &Scene56::allPirates)
        .Field("upPirate", &Scene56::upPirate);
  }

 private:
  void OnStart() override {
    StageCrowd(allPirates, upPirate, SortingLayer::DownRacon);
    Run(Plot());
  }

  Routine Plot() {
    co_await Seconds(1);
    co_await Talk(tolbo, Voice("tb-133").Polish("tb-46"), 0.2F);
    co_await Speak(pirate1, Voice("sr1-4").Polish("s-4"), 0.2F);
    co_await Speak(pirate2, Voice("sr2-4").Polish("s2-4"), 0.2F);
    // The last pause is a full second, so the answer can settle before the scene changes.
    co_await Speak(pirate3, Voice("sr3-4").Polish("s3-4"), 1);
    SwitchTo(Scenes::Scene57);
  }

  Handle<Animator> tolbo, pirate1, pirate2, pirate3;
  Crowd allPirates;
  std::vector<Handle<Object>> upPirate;
};

REGISTER_COMPONENT(Scene56);

}  // namespace Nardo
