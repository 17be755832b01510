#pragma once

#include "engine/graphics/SpriteRenderer.h"
#include "game/minigames/kitchen/ingredients/Movement.h"

/// An ingredient that its own animator pours or spoons into the bowl. It goes home after each helping, so in hard mode
/// each takes a new drag.
class DragController : public Movement {
 public:
  static void Describe(Schema<DragController>& schema);

  bool waiting() const override { return Draggable(); }

 protected:
  void Init() override { canTap = true; }
  Routine Action(int countTab) override;
  void Finish() override { Report(); }

  /// Waits a frame for the action's clip to begin, and counts the action.
  Routine BeginAction();
  Handle<Animator> animatorObject() const { return object().Get<Animator>(); }

 private:
  bool Draggable() const override { return active && canTap; }
  void OnTouchTap(const Gesture&) override {}
  void OnTouchStart(const Gesture& gesture) override;
  void OnTouchUp(const Gesture& gesture) override;
  void OnOverlap(Collider& other) override;
  void Refill();

  // For the events of its clip.
  void FinishTap();
  void MoveUpObject();

  Handle<Object> pointToStart;            ///< An optional second stop on the way home.
  Handle<SpriteRenderer> objectRash;      ///< The helping that it carries.
  Handle<Object> objectToUp;              ///< The heap in the bowl,
  std::vector<Handle<Object>> pointToUp;  ///< and where that stands after each helping.
  Handle<SpriteRenderer> upLvlBowl;       ///< The bowl's front, behind which the helping falls.
  std::string soundFX;
};
