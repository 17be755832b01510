#include "engine/core/Log.h"
#include "engine/scene/World.h"

/// Marks an object that should no longer be used: it complains and hides.
class ObsoletedPrefabComponent : public Component {
 public:
  static void Describe(Schema<ObsoletedPrefabComponent>& schema) {
    schema.Field("comment", &ObsoletedPrefabComponent::comment);
  }

  std::string comment;

 private:
  void OnStart() override {
    Log::Error("Game object {} on scene {} are obsoleted: {}", object().name(), World::ActiveScene().name(), comment);
    object().SetActive(false);
  }
};

REGISTER_COMPONENT(ObsoletedPrefabComponent);
