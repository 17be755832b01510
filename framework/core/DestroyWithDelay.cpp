#include "engine/scene/Object.h"

/// Offers the operation "OnStart", which destroys its object a while later.
class DestroyWithDelay : public Component {
 public:
  static void Describe(Schema<DestroyWithDelay>& schema) {
    schema.Field("seconds", &DestroyWithDelay::seconds).Operation("OnStart", &DestroyWithDelay::StartCountdown);
  }

 private:
  void StartCountdown() { object().Destroy(seconds); }

  float seconds = 3;
};

REGISTER_COMPONENT(DestroyWithDelay);
