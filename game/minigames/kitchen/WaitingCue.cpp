#include "game/minigames/kitchen/apple_pie/MoveObjects.h"

/// Shows something for as long as a station on its parent waits for the player.
class WaitingCue : public Component {
 public:
  static void Describe(Schema<WaitingCue>& schema) { schema.Field("shown", &WaitingCue::shown); }

 private:
  void OnUpdate() override {
    const auto waits = [](const std::unique_ptr<Component>& component) {
      const auto* station = dynamic_cast<const PromptingStation*>(component.get());
      const auto* carried = dynamic_cast<const MoveObjects*>(component.get());
      return (station != nullptr && station->waiting()) || (carried != nullptr && carried->waiting());
    };
    shown->SetActive(std::ranges::any_of(object().parent()->components(), waits));
  }

  Handle<Object> shown;
};

REGISTER_COMPONENT(WaitingCue);
