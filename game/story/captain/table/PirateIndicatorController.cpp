#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "game/story/captain/table/CaptainsTable.h"

/// The table of three captains, which keeps to the top left corner and shows one row at a time.
class PirateIndicatorController : public CaptainsTable {
 public:
  static void Describe(Schema<PirateIndicatorController>& schema) {
    schema.Extends<CaptainsTable>()
        .Field("upPirate", &PirateIndicatorController::upPirate)
        .Field("middlePirate", &PirateIndicatorController::middlePirate)
        .Field("downPirate", &PirateIndicatorController::downPirate);
  }

 private:
  void Arrange() override {
    const Rect view = Camera::Main()->View();
    // Narrower than 16:9, it shrinks with the screen and keeps clear of the crew.
    const float size = std::min(1.F, view.size().x / view.size().y / (16.F / 9));
    object().SetLocalScale(size);
    object().SetPosition(Vec3(view.min.x + 1.2F * size, view.max.y - 1.2F * size, 0));
    int index = 0;
    for (const auto& items : {upPirate, middlePirate, downPirate}) {
      pirates.at(index++)->InitIcons(items.at(0), items.at(1), items.at(2));
    }
  }

  Style style() const override {
    return {.firstSlot = {1, -2.5F},
            .slotSpacing = 2.5F,
            .closedScale = 0.5F,
            .openScale = 1,
            .idleSeconds = 10,
            .lateIcons = 0};
  }

  void CheckSelectPirate(const PirateIndicator& selected) override {
    for (const auto& pirate : pirates) {
      if (&*pirate != &selected && pirate->GetIsPirateActive()) pirate->HideAll();
    }
  }

  void OnOpened() override {
    pirates.at(0)->Show();
    SetTouchable(true);
  }

  void OnClosing() override { SetTouchable(false); }

  void SetTouchable(bool touchable) {
    for (const auto& pirate : pirates) pirate->object().Get<Collider>()->SetEnabled(touchable);
  }

  std::vector<int> upPirate, middlePirate, downPirate;  ///< Gold, guns and skulls.
};

REGISTER_COMPONENT(PirateIndicatorController);
