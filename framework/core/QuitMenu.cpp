/*
 * Listens for the back key while enabled. Each press either closes one open panel or toggles the
 * quit question, whose handle is kept in panel_ so that a second request can find it.
 */
#include "framework/core/QuitMenu.h"

#include "engine/device/Device.h"
#include "engine/scene/World.h"
#include "framework/core/KeyListener.h"
#include "framework/core/PausePanel.h"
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
  if (key != KeyListener::kBackKey) return;
  // The back key steps back out of what is open. A pause panel answers the key itself.
  for (const Handle<DialoguePanel>& open : World::FindAll<DialoguePanel>()) {
    // Only the first visible panel found is closed, so several open ones take several presses. A
    // pause panel is passed over, as hiding it here as well would work against its own answer to
    // the key.
    if (open->isVisible() && dynamic_cast<PausePanel*>(open.get()) == nullptr) return open->ShowPannel(false, true);
  }
  ShowQuitDialogue();
}

void QuitMenu::ShowQuitDialogue() {
  if (panel_) return panel_->HideMessage();
  panel_ = WarningPanel::Show(LocalizationManager::GetString(localizationKey, defaultMessage), false, true);
  // Only accepting quits; cancelling or clicking the fade runs an empty callback.
  panel_->OnAccept(&Device::Quit, false).OnCancel({}, true).OnFadeClick({}, true);
  if (picture) panel_->SetImage(picture, false);
}

void QuitMenu::HideDialogue() {
  // The handle is emptied before the panel is told to hide, so a second call does nothing.
  if (panel_) std::exchange(panel_, {})->HideMessage();
}
