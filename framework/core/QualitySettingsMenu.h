#pragma once

#include "engine/ui/Text.h"
#include "framework/core/PointerClickHandler.h"

/// Lets the player step through the graphics quality levels. The choice takes effect when the menu closes.
class QualitySettingsMenu : public Component {
 public:
  static constexpr const char* settingLevelPref = "QualitySettingsLevel";

  static void Describe(Schema<QualitySettingsMenu>& schema);

  int targetLevel() const { return targetLevel_; }
  void SetLevel(int level);
  void IncreaseLevel(const UiPointer& eventData);
  void DecreseLevel(const UiPointer& eventData);

  Handle<Text> levelName;
  Handle<UiRect> fillProgress;
  Handle<PointerClickHandler> increaseLevel, decreaseLevel;

 protected:
  virtual std::string GetLevelName(int level) const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  int targetLevel_ = 0;
  int levelCount_ = 0;  ///< The highest level.
};
