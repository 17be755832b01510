/*
 * Keeps a target level that the two buttons move, and shows and stores it at once. The device gets
 * it only in OnDisable, so stepping through the levels does not switch the graphics each time.
 */
#include "framework/core/QualitySettingsMenu.h"

#include "engine/device/Device.h"
#include "engine/device/Store.h"

REGISTER_COMPONENT(QualitySettingsMenu);

void QualitySettingsMenu::Describe(Schema<QualitySettingsMenu>& schema) {
  schema.Field("levelName", &QualitySettingsMenu::levelName)
      .Field("fillProgress", &QualitySettingsMenu::fillProgress)
      .Field("increaseLevel", &QualitySettingsMenu::increaseLevel)
      .Field("decreaseLevel", &QualitySettingsMenu::decreaseLevel);
}

void QualitySettingsMenu::OnCreate() {
  // Falls back on the device's current level when none has been stored.
  Device::SetQualityLevel(Store::GetInt(settingLevelPref, Device::Profile().qualityLevel));
  // The highest index, not the count: three levels give 2.
  levelCount_ = static_cast<int>(Device::Profile().qualityLevels.size()) - 1;
  increaseLevel->OnClick({this, &QualitySettingsMenu::IncreaseLevel});
  decreaseLevel->OnClick({this, &QualitySettingsMenu::DecreseLevel});
}

void QualitySettingsMenu::OnEnable() { SetLevel(Device::Profile().qualityLevel); }
void QualitySettingsMenu::OnDisable() { Device::SetQualityLevel(targetLevel_); }

void QualitySettingsMenu::SetLevel(int level) {
  // The level is not clamped here; the buttons check the range before they call.
  targetLevel_ = level;
  // The bar is filled by moving its right anchor: level 1 of 0 to 2 gives 0.5. A single level
  // fills it and avoids a division by zero.
  fillProgress->anchor.max = {levelCount_ > 0 ? static_cast<float>(level) / static_cast<float>(levelCount_) : 1, 1};
  levelName->text = GetLevelName(level);
  Store::Set(settingLevelPref, level);
}

void QualitySettingsMenu::IncreaseLevel(const UiPointer&) {
  if (targetLevel_ < levelCount_) SetLevel(targetLevel_ + 1);
}

void QualitySettingsMenu::DecreseLevel(const UiPointer&) {
  if (targetLevel_ > 0) SetLevel(targetLevel_ - 1);
}

// Throws if the level is outside the list.
std::string QualitySettingsMenu::GetLevelName(int level) const { return Device::Profile().qualityLevels.at(level); }
