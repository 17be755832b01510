/*
 * Turns on the first object one frame after the start, and after waiteAfterFirsrt seconds turns on
 * the others all at once. Nothing here turns them off again, so they should start out inactive in
 * the scene for the entrance to be seen.
 */
#include "engine/scene/Object.h"

/// Brings on the dolphins in two waves.
class DolphinsController : public Component {
 public:
  static void Describe(Schema<DolphinsController>& schema) {
    schema.Field("firstDolphins", &DolphinsController::firstDolphins)
        .Field("otherDolphins", &DolphinsController::otherDolphins)
        .Field("waiteAfterFirsrt", &DolphinsController::waiteAfterFirsrt);
  }

 private:
  void OnStart() override { Run(Appear()); }

  Routine Appear() {
    co_await NextFrame();
    firstDolphins->SetActive(true);
    co_await Seconds(waiteAfterFirsrt);
    for (const auto& dolphins : otherDolphins) dolphins->SetActive(true);
  }

  Handle<Object> firstDolphins;
  std::vector<Handle<Object>> otherDolphins;
  float waiteAfterFirsrt = 0;
};

REGISTER_COMPONENT(DolphinsController);
