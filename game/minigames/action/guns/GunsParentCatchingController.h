#pragma once

#include <vector>

#include "engine/graphics/Picture.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

/// The parent of the cork guns in the junk. It dresses each gun, keeps the list of those not found yet, and once free
/// play has begun makes one of them swell whenever four seconds have gone by without a find.
class GunsParentCatchingController : public Component {
 public:
  static void Describe(Schema<GunsParentCatchingController>& schema);

  /// A size, a look and a grey glimmer, each at random.
  void SetRandomChildProperties(Handle<Object> gun);
  /// Takes it off the list, and stops the hint. A gun that is not listed changes nothing.
  void FoundGun(Handle<Object> gun);
  void StartHelp() { Run(Helpers()); }

  Handle<Object> Target() const { return target; }
  int Found() const { return currentFound; }
  Handle<Object> Hinted() const { return tmpGun; }

 private:
  Routine Helpers();
  void StopHint();

  Handle<Object> target;
  std::vector<SpriteRef> sprites;
  float colorPulseDuration = 0.8F;
  std::vector<Handle<Object>> guns;
  float addScale = 0.2F;

  int currentFound = 0;
  Handle<Object> tmpGun;
  Tween hint;
};
