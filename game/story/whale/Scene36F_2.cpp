#include "game/story/whale/Voyage.h"

/// The whale swims in from the right with Tumka on his back, and shows her the deep water.
class Scene36F_2 : public Component {
 public:
  static void Describe(Schema<Scene36F_2>& schema) {
    schema.Field("Player", &Scene36F_2::Player).Operation("Finish", &Scene36F_2::Finish);
  }

 private:
  /// Here the whole whale is in view on every screen.
  static constexpr float kStopX = -0.75F;
  /// He glides in from the right edge and slows down.
  static constexpr float kArrivalSeconds = 2.5F;
  /// From his middle to the tip of his swimming tail, in his own units.
  static constexpr float kTailReach = 5;

  void OnStart() override {
    const auto tolbo = Player->child(0)->Get<Animator>();
    tolbo->SetTrigger("usit");
    MyUtilClass::SetSortingLayerToBody(tolbo, SortingLayer::Tumka);
    // His tail starts at the right edge, so that he is seen whole from the first frame on every screen.
    Player->SetX(std::max(kStopX, MyUtilClass::GetScreenWidth() - kTailReach * object().localScale().x));
    Run(Plot(Player->child(1)->Get<Animator>()));
  }

  Routine Plot(Handle<Animator> whale) {
    whale->Play("kit_swim", {.loop = true});
    co_await MoveX(Player, kStopX, kArrivalSeconds).Eased(Ease::OutQuad);
    co_await WhaleSays(whale, Sound("md-13").Polish("md-14"));
    whale->Play("kit_prof_idel", {.loop = true});
    co_await Seconds(1);
    Finish();
  }

  void Finish() { SwitchTo(Scenes::MapScene); }

  /// Holds Tumka, then the whale.
  Handle<Object> Player;
};

REGISTER_COMPONENT(Scene36F_2);
