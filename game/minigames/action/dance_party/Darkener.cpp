/*
 * Records the colours of the sprites once at the start, so that Undarken can restore them however
 * often Darken has run.
 */
#include "game/minigames/action/dance_party/Darkener.h"

namespace DanceParty {

void Darkener::Describe(Schema<Darkener>& schema) {
  schema.Field("depth", &Darkener::depth).Field("darkenOnStart", &Darkener::darkenOnStart);
}

void Darkener::OnStart() {
  // Sprites switched off now are taken too, as they may be shown later.
  _sprites = object().AllBeneath<SpriteRenderer>(Inactive::Include);
  for (const Handle<SpriteRenderer>& sprite : _sprites) _spriteColors.push_back(sprite->color);
  if (darkenOnStart) Darken();
}

void Darkener::Darken() {
  // The default depth of 50 gives about 0.2.
  const float grey = static_cast<float>(depth) / 255;
  for (const Handle<SpriteRenderer>& sprite : _sprites) sprite->color = {grey, grey, grey, 1};
}

void Darkener::Undarken() {
  // Both vectors were filled in the same order, so one index serves both.
  for (std::size_t index = 0; index < _sprites.size(); ++index) _sprites[index]->color = _spriteColors[index];
}

REGISTER_COMPONENT(Darkener);

}  // namespace DanceParty
