#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"

/// Makes the button beside it send the rating. It works once a star has been chosen.
class RateButtonScript : public Component {
 public:
  static void Describe(Schema<RateButtonScript>& schema);

  static Event<>& OnRateClicked();

  /// It needs no star, and always rates well.
  bool ignoreStars = false;
  /// Runs while the button works.
  Handle<Animator> animator;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnStar(bool /*positive*/, float /*x*/) { SetWorking(true); }
  void SetWorking(bool working) const;
  void OnClick() const;
};
