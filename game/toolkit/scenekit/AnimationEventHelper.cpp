/*
 * Offers an operation named "Action" that runs through the actions from the scene data, one after
 * another in the order of the list.
 */
#include "engine/scene/Action.h"

/// Lets one animation event call several operations.
class AnimationEventHelper : public Component {
 public:
  static void Describe(Schema<AnimationEventHelper>& schema) {
    schema.Field("action", &AnimationEventHelper::action).Operation("Action", &AnimationEventHelper::Invoke);
  }

 private:
  void Invoke() {
    for (const Action& operation : action) operation();
  }

  std::vector<Action> action;
};

REGISTER_COMPONENT(AnimationEventHelper);
