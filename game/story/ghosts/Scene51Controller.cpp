/*
 * Plays one timed cutscene. OnStart collects the chain's links, then Cutscene takes the free
 * anchor from link to link, hides each one once reached, swaps the free anchor for the stowed one
 * and slides the ship off. Meanwhile OnUpdate keeps the chain's holder on the stowed anchor.
 */
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// The anchor comes up the chain link by link, is stowed at the bow, and the ship sails away.
class Scene51Controller : public Component {
 public:
  static void Describe(Schema<Scene51Controller>& schema) {
    schema.Field("chainHolder", &Scene51Controller::chainHolder)
        .Field("AnchorFree", &Scene51Controller::AnchorFree)
        .Field("Anchor", &Scene51Controller::Anchor)
        .Field("shipAnimator", &Scene51Controller::shipAnimator)
        .Field("jollyRoger", &Scene51Controller::jollyRoger)
        .Field("shipHolder", &Scene51Controller::shipHolder)
        .Field("tolbo", &Scene51Controller::tolbo);
  }

 private:
  void OnStart() override {
    MyUtilClass::SetSortingLayerToBody(tolbo, SortingLayer::DownRacon);
    jollyRoger->Play("flag2");
    shipAnimator->SetBool("ShipMoveingBool_2", true);
    // Filled before Cutscene runs, since its loop walks this list.
    chain = chainHolder->Children();
    Run(Cutscene());
  }

  // The chain hangs from wherever the stowed anchor is.
  void OnUpdate() override { chainHolder->SetPosition(Anchor->position()); }

  Routine Cutscene() {
    co_await NextFrame();
    Sound("more_i_chaiki").Loop();
    Sound("AnchorUp").Play();
    // Last child first, so the order of the children sets the anchor's path. Each link takes about
    // 0.1 s: ten links, one second.
    for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
      Move(AnchorFree, *link, 0.1F).Eased(Ease::Linear);
      co_await wait01sec;
      (*link)->SetActive(false);
    }
    Move(AnchorFree, Anchor, 0.1F).Eased(Ease::Linear);
    co_await wait01sec;
    AnchorFree->SetActive(false);
    Anchor->SetActive(true);
    // The slide would take 5 s but the scene changes after 3, while the ship is still gathering
    // speed.
    MoveX(shipHolder, 15, 5).Eased(Ease::InSine);
    co_await Seconds(3);
    SwitchTo(Scenes::MapScene);
  }

  Handle<Object> chainHolder, AnchorFree, Anchor, shipHolder, tolbo;
  Handle<Animator> shipAnimator, jollyRoger;
  std::vector<Handle<Object>> chain;
  // Matches the 0.1F of the anchor's moves; change them together, or links vanish before or after
  // it arrives.
  Seconds wait01sec{0.1F};
};

REGISTER_COMPONENT(Scene51Controller);
