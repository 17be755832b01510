#pragma once

#include <vector>

#include "engine/input/PressListener.h"
#include "engine/scene/Action.h"

/// Runs the operations that scene data has bound when the collider on its object is clicked: a button that is a thing
/// of the world rather than of the UI. Its operation `Click` lets what belongs to the thing, such as its own buttons,
/// count as a click on it.
class Clickable : public Component, public PressListener {
 public:
  static void Describe(Schema<Clickable>& schema);

  void Click();

 private:
  void OnClick() override { Click(); }

  std::vector<Action> onClick_;
};
