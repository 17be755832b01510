#pragma once

#include "engine/animation/Animator.h"

namespace Torvik {

/// One of the pirates who climb onto the blown-up kraken and ride it as it swells.
class PirateController : public Component {
 public:
  static void Describe(Schema<PirateController>& schema);

  /// Climbs to where its place on the kraken is now, then sticks to it. Not while a move runs.
  void PirateActivate();
  /// Lets go of the kraken and climbs back down to where it started.
  void PirateDeactiate();
  /// A hop for joy, only while riding.
  void PirateJump();

  bool IsFollow() const { return isFollow_; }
  bool isAction = false;  ///< A move runs.

 private:
  void OnStart() override;
  void OnUpdate() override;

  Handle<Object> endPosition;
  Handle<Animator> pirateAnimator;
  Vec3 startPosition;
  bool isFollow_ = false;
};

}  // namespace Torvik
