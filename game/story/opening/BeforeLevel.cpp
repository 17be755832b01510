#include "game/story/opening/Level.h"

/// Shows an object only while the stored level is below `level`: the scenes that the level replays keep the grey sails
/// until Tumka has painted them.
class BeforeLevel : public Component {
 public:
  static void Describe(Schema<BeforeLevel>& schema) {
    schema.Field("shown", &BeforeLevel::shown).Field("level", &BeforeLevel::level);
  }

 private:
  void OnCreate() override { shown->SetActive(Store::GetInt(kLevelKey) < level); }

  Handle<Object> shown;
  int level = 0;
};

REGISTER_COMPONENT(BeforeLevel);
