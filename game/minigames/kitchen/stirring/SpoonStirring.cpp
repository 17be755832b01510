/*
 * Turns a drag across the bowl into stirred events. OnTouchStart accepts the spoon during its own
 * stage, TouchDown moves it and tests where it is, and Stir measures sideways travel from
 * prev_pos.
 */
#include "game/minigames/kitchen/stirring/SpoonStirring.h"

#include "game/minigames/kitchen/PromptingStation.h"

REGISTER_COMPONENT(SpoonStirring);

void SpoonStirring::Describe(Schema<SpoonStirring>& schema) {
  schema.Extends<SpoonStirring1>()
      .Field("stage", &SpoonStirring::stage)
      .Field("bowl", &SpoonStirring::bowl)
      .Field("glow", &SpoonStirring::glow)
      .Field("bowlHalfWidth", &SpoonStirring::bowlHalfWidth)
      .Field("min_dist", &SpoonStirring::min_dist);
}

void SpoonStirring::Glow(bool param) {
  if (activated) BlinkGlow(glow, param);
}

void SpoonStirring::OnTouchStart(const Gesture& touch) {
  if (KitchenController::instance()->current_stage != stage) return;
  SpoonStirring1::OnTouchStart(touch);
  if (focus) Glow(false);
}

void SpoonStirring::TouchDown(const Gesture& touch) {
  if (!focus || !activated) return;
  Follow(touch);
  const Vec2 place(object().position());
  if (bowl->Contains(place)) {
    Stir(place.x);
    return;
  }
  // Outside the bowl the mark moves along, so travel there does not count towards a stir.
  prev_pos = place.x;
  if (inBowl && glm::distance(place, Vec2(bowl->object().position())) > bowl->Bounds().size().x) ReleaseSpoon();
}

void SpoonStirring::Stir(float x) {
  inBowl = true;
  // With bowlHalfWidth 1.3, local x of -1.3, 0 and 1.3 gives a tilt of 100, 80 and 60 degrees.
  const float across = (object().localPosition().x + bowlHalfWidth) / (2 * bowlHalfWidth);
  Spoon->SetLocalAngles({0, 0, std::lerp(100.F, 60.F, across)});
  // With min_dist 0.5, going from 0 to 0.4 raises nothing; 0.6 raises one event and becomes the
  // new mark.
  if (std::abs(x - prev_pos) <= min_dist) return;
  prev_pos = x;
  stirred.Raise();
}
