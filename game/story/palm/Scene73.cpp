/*
 * Lets three pirates speak in a fixed order, then Tumka, then has the whole crew cheer. Each step
 * is awaited before the next begins, so a longer recording pushes everything after it back and no
 * other number needs to change.
 */
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// Three of the crew are thrilled with the cork guns from the junk, Tumka too, and they all cheer.
class Scene73 : public Component {
 public:
  static void Describe(Schema<Scene73>& schema) {
    schema.Field("tolbo", &Scene73::tolbo)
        .Field("pirate1", &Scene73::pirate1)
        .Field("pirate2", &Scene73::pirate2)
        .Field("pirate3", &Scene73::pirate3)
        .Field("allPirates", &Scene73::allPirates)
        .Field("upPirate", &Scene73::upPirate);
  }

 private:
  void OnCreate() override {
    // The layer is set at creation, ahead of OnStart, so these pirates are already in their place
    // in the drawing order when the plot begins.
    for (const auto& pirate : upPirate) MyUtilClass::SetSortingLayerToBody(pirate, SortingLayer::DownRacon);
  }

  void OnStart() override {
    // Applies to the whole crew, the speakers' handles being separate fields that only the plot
    // uses.
    Desync(allPirates);
    Run(Plot());
  }

  Routine Plot() {
    co_await Seconds(1);
    co_await Speak(pirate1, Voice("sr1-6").Polish("s-6"));
    co_await Seconds(0.2F);
    co_await Speak(pirate2, Voice("sr2-6").Polish("s2-6"));
    co_await Seconds(0.2F);
    co_await Speak(pirate3, Voice("sr3-6").Polish("s3-6"));
    co_await Seconds(1);
    co_await Talk(tolbo, Voice("tb-151").Polish("tb-64"), 0.2F);

    // The cheer takes the crowd list alone, so whoever is to join in must be in `allPirates`.
    co_await CheerTogether(allPirates, 0.05F);
    co_await Seconds(1);
    SwitchTo(Scenes::Scene74);
  }

  Handle<Animator> tolbo, pirate1, pirate2, pirate3;
  Crowd allPirates;
  std::vector<Handle<Object>> upPirate;
};

REGISTER_COMPONENT(Scene73);
