#pragma once

#include "framework/core/Language.h"
#include "framework/core/ToggleButton.h"

/// Chooses one language. It hides if the game does not have it.
class LangToggle : public ToggleButton {
 public:
  static void Describe(Schema<LangToggle>& schema) { schema.Extends<ToggleButton>().Field("lang", &LangToggle::lang); }

  void OnValueChanged(bool param) override;

  Language lang = Language::None;

 private:
  void OnCreate() override;
  void OnEnable() override { initialized_ = true; }
  void OnStart() override;

  bool initialized_ = false;
};
