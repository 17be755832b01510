#pragma once

#include "engine/animation/Animator.h"
#include "framework/core/OrderedViewsManager.h"

/// The top of the rating dialogue: it dims what lies behind with the image beside it, and has the question spoken.
class PanelScript : public Component, public IOrderedView {
 public:
  static constexpr float target_alpha = 100.F / 255;

  static void Describe(Schema<PanelScript>& schema);

  void ShowBackground();

  /// Among the ordered views.
  int order = 0;
  bool animate = false;
  /// Whoever is seen to ask, if anyone.
  Handle<Animator> speaker;

 private:
  void OnEnable() override;
  void OnDisable() override { OrderedViewsManager::RemoveView(this); }
  void OnUpdate() override;
  void OnVisibilityChanged(bool visible) override { object().SetLocalScale(visible ? 1.F : 0.F); }

  float& alpha() const;
};
