#include "engine/physics/Collider.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// Runs rings round Mary: behind her to the left, in front of her to the right. Tagged areas mark the two bends.
class TumkaRunAround : public Component, public OverlapListener {
 public:
  static void Describe(Schema<TumkaRunAround>& schema) {
    schema.Field("pointAround", &TumkaRunAround::pointAround)
        .Field("timeAround", &TumkaRunAround::timeAround)
        .Field("racoon", &TumkaRunAround::racoon);
  }

 private:
  void OnStart() override {
    object().Get<Animator>()->Play("spec_run1");
    MyUtilClass::SetSortingLayerToBody(object(), SortingLayer::Tumka);
    MyUtilClass::SetSortingLayerToBody(racoon, SortingLayer::DownRacoon);
    FollowPath(object(), {pointAround.begin(), pointAround.end()}, timeAround).Eased(Ease::Linear).Looped();
  }

  void OnOverlap(Collider& area) override {
    if (area.object().tag() == "Scene15/Up") {
      FaceRight(object());
      MyUtilClass::SetSortingLayerToBody(racoon, SortingLayer::UpRacoon);
    } else if (area.object().tag() == "Scene15/Down") {
      FaceLeft(object());
      MyUtilClass::SetSortingLayerToBody(racoon, SortingLayer::DownRacoon);
    }
  }

  std::vector<Handle<Object>> pointAround;
  float timeAround = 0;  ///< Seconds a lap.
  Handle<Object> racoon;
};

REGISTER_COMPONENT(TumkaRunAround);
