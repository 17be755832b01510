/*
 * Fades in the dimming image, registers the ordered view and starts the voice whenever the panel
 * is enabled; each update then keeps the speaker's animation in step with the voice.
 */
#include "framework/outreach/rateme/PanelScript.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/outreach/rateme/RateMeModule.h"

REGISTER_COMPONENT(PanelScript);

void PanelScript::Describe(Schema<PanelScript>& schema) {
  schema.Field("order", &PanelScript::order)
      .Field("animate", &PanelScript::animate)
      .Field("speaker", &PanelScript::speaker);
}

float& PanelScript::alpha() const { return object().Get<Image>()->color.a; }

void PanelScript::ShowBackground() {
  alpha() = 0;
  animate = true;
}

void PanelScript::OnEnable() {
  ShowBackground();
  OrderedViewsManager::AddView(this, order);
  RateMeModule::PlaySound(true);
}

void PanelScript::OnUpdate() {
  if (speaker) speaker->SetBool("TalkBool", RateMeModule::IsSpeaking());
  if (!animate) return;
  // Unscaled time lets the fade run while the game is paused; alpha rises by 1 a second, so
  // 100/255 takes about 0.39 seconds.
  alpha() = MoveTowards(alpha(), target_alpha, Time::UnscaledDelta());
  animate = alpha() != target_alpha;
}
