/*
 * Shows a message on a single shared agent, so a new message replaces the one before. `Show` sets
 * the text and, given a duration, plans the call of `HideMessage`.
 */
#include "framework/core/ServiceMessage.h"

REGISTER_COMPONENT(ServiceMessage);

Handle<ServiceMessage> ServiceMessage::Show(std::string message, float duration) {
  if (!CheckUIAgent("ServiceMessage", false)) CheckAgent().is_empty_prefab_ = true;
  ServiceMessage& shown = *agent();
  if (shown.is_empty_prefab_) return shown;
  shown.object().SetActive(true);
  // Calls still waiting are dropped before a new one is planned. Otherwise a message shown for 5
  // seconds, and replaced after 3, would hide its successor 2 seconds later.
  shown.SetMessage(std::move(message)).CancelCalls();
  if (duration > 0) Hide(duration);
  return shown;
}

void ServiceMessage::Hide(float delay) {
  const Handle<ServiceMessage> shown = agent();
  if (!shown) return;
  if (delay <= 0) return shown->HideMessage();
  shown->CallAfter(delay, {shown.get(), &ServiceMessage::HideMessage});
}

ServiceMessage& ServiceMessage::SetPosition(Anchor anchor) {
  if (const auto rect = object().Get<UiRect>()) {
    rect->anchor = anchor;
    rect->pivot = anchor.min;
  }
  return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(Anchor anchor) {
  if (message_) message_->align = anchor;
  return *this;
}

ServiceMessage& ServiceMessage::SetMessage(std::string message) {
  if (message_) message_->text = std::move(message);
  return *this;
}

void ServiceMessage::HideMessage() {
  if (!is_empty_prefab_) object().SetActive(false);
}
