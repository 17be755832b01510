#include "framework/core/QuitMenu.h"

#include "engine/device/Device.h"
#include "framework/core/KeyListener.h"
#include "framework/localization/LocalizationManager.h"

REGISTER_COMPONENT(QuitMenu);

void QuitMenu::Describe(Schema<QuitMenu>& schema) {
  schema.Field("localizationKey", &QuitMenu::localizationKey)
      .Field("defaultMessage", &QuitMenu::defaultMessage)
      .Field("picture", &QuitMenu::picture)
      .Operation("ShowQuitDialogue", &QuitMenu::ShowQuitDialogue)
      .Operation("HideDialogue", &QuitMenu::HideDialogue);
}

void QuitMenu::OnEnable() { KeyListener::AddKey(KeyListener::kBackKey, {this, &QuitMenu::OnKeyPressed}); }
void QuitMenu::OnDisable() { KeyListener::OnKeyPressed().Remove({this, &QuitMenu::OnKeyPressed}); }

void QuitMenu::OnKeyPressed(const std::string& key) {
  if (key == KeyListener::kBackKey) ShowQuitDialogue();
}

void QuitMenu::ShowQuitDialogue() {
  if (panel_) return panel_->HideMessage();
  panel_ = WarningPanel::Show(LocalizationManager::GetString(localizationKey, defaultMessage), false, true);
  panel_->OnAccept(&Device::Quit, false).OnCancel({}, true).OnFadeClick({}, true);
  if (picture) panel_->SetImage(picture, false);
}

void QuitMenu::HideDialogue() {
  if (panel_) std::exchange(panel_, {})->HideMessage();
}
