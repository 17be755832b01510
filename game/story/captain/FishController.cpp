/*
 * Sends a random fish from one limit to the other, then waits a whole number of seconds before the
 * next, so several may be crossing at once.
 */
#include "engine/scene/Template.h"
#include "game/story/steps/Steps.h"

namespace scenes::Scene28 {

/// Sends a fish across every few seconds, from either side.
class FishController : public Component {
 public:
  static void Describe(Schema<FishController>& schema) {
    schema.Field("fish", &FishController::fish).Field("limit", &FishController::limit);
  }

 private:
  void OnStart() override { Run(SendAll()); }

  Routine SendAll() {
    while (true) {
      Send();
      co_await Seconds(static_cast<float>(Random::Int(3, 5)));
    }
  }

  void Send() {
    // An odd draw gives side 1: the fish starts at limit 1, faces left and ends at limit 0.
    const int side = Random::Int(1, 20) % 2;
    const Handle<Object> one = Random::Pick(fish).Instantiate();
    one->SetPosition(Vec3(limit.at(side)->position().x, Random::Range(-2, -1), 0));
    if (side == 1) FaceLeft(one);
    MoveX(one, limit.at(1 - side)->position().x, Random::Range(10, 15)).Eased(Ease::Linear);
    // Crossings take at most 15 seconds, so 20 leaves time to arrive.
    one->Destroy(20);
  }

  std::vector<Template> fish;
  std::vector<Handle<Object>> limit;
};

REGISTER_COMPONENT_AS(FishController, "Scene28FishController");

}  // namespace scenes::Scene28
