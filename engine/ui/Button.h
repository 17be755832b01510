#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Action.h"
#include "engine/ui/Pressable.h"

class Button : public Pressable {
 public:
  static void Describe(Schema<Button>& schema);

  /// Raised after the operations that scene data has bound.
  Event<> clicked;

 private:
  void OnClick() override;

  std::vector<Action> onClick_;
};
