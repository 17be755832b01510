#pragma once

#include "engine/graphics/SpriteRenderer.h"

namespace DanceParty {

/// Dims the sprites of its object and all beneath it to one grey, and gives them back their own colours. What draws
/// otherwise, such as a bar on a canvas beneath it, keeps its colour.
class Darkener : public Component {
 public:
  static void Describe(Schema<Darkener>& schema);

  void Darken();
  void Undarken();

  int depth = 50;  ///< The grey, from 0 to 255.
  bool darkenOnStart = true;

 private:
  void OnStart() override;

  std::vector<Handle<SpriteRenderer>> _sprites;
  std::vector<Color> _spriteColors;
};

}  // namespace DanceParty
