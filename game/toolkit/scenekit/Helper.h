#pragma once

#include "engine/graphics/SpriteRenderer.h"

/// A hint sprite that fades in at one of several places and swings to the right and back.
class Helper : public Component {
 public:
  static void Describe(Schema<Helper>& schema);

  void HelpOn();
  void NextPositionHelp();
  void HelpOff();

  int currentPositionHelp = 0;

 private:
  void OnStart() override { sprite = object().Get<SpriteRenderer>(); }

  Routine Appear();

  std::vector<Handle<Object>> positionHelp;
  Handle<SpriteRenderer> sprite;
  float timeMove = 1;
};
