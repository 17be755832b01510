/*
 * Lets the whale speak and spout, then waits for his animator instead of a timer: the end of
 * "kit_fontan" is what starts Finish. There he speaks again and carries Tumka off to the left
 * before the scene changes.
 */
#include "engine/effects/ParticleEmitter.h"
#include "game/story/whale/Voyage.h"

/// The whale tries his fountain, gets nothing but water, and swims off with Tumka.
class Scene36F_1 : public Component {
 public:
  static void Describe(Schema<Scene36F_1>& schema) { schema.Field("Player", &Scene36F_1::Player); }

 private:
  void OnStart() override {
    tolbo_ = Player->child(0)->Get<Animator>();
    MyUtilClass::SetSortingLayerToBody(tolbo_, SortingLayer::Tumka);
    tolbo_->SetTrigger("uIdle");
    whale_ = Player->child(1)->Get<Animator>();
    whale_->completed.Add({this, &Scene36F_1::OnWhaleCompleted});
    Run(Plot());
  }

  Routine Plot() {
    co_await Seconds(0.5F);
    co_await WhaleSays(whale_, Sound("md-11").Polish("md-12"));
    // It must not loop, as its completion leads on to Finish.
    whale_->Play("kit_fontan", {.loop = false});
    whale_->object().child(0)->Get<ParticleEmitter>()->Play();
  }

  void OnWhaleCompleted(std::string_view state) {
    // The handler hears of other states too, and these must not start the ending.
    if (state == "kit_fontan") Run(Finish());
  }

  Routine Finish() {
    co_await WhaleSays(whale_, Sound("md-12").Polish("md-13"));
    whale_->Play("kit_swim", {.loop = true});
    tolbo_->SetTrigger("fall");
    // At width 9 and scale 1 the goal is -9 - 4 = -13.
    co_await SwimLeftTo(Player, -MyUtilClass::GetScreenWidth() - 4 * object().localScale().x);
    SwitchTo(Scenes::Scene37_2);
  }

  /// Holds Tumka, then the whale.
  Handle<Object> Player;
  Handle<Animator> tolbo_, whale_;
};

REGISTER_COMPONENT(Scene36F_1);
