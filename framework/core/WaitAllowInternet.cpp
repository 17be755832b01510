/*
 * Checks the connection once a frame until it is acceptable or the caller's condition gives up,
 * and shows or hides a panel meanwhile. The Wi-Fi choice is shared, so an answer in one panel
 * counts for the other waits too.
 */
#include "framework/core/WaitAllowInternet.h"

#include "engine/device/Device.h"
#include "framework/core/WarningPanel.h"

namespace {

struct NetworkChoice {
  bool wiFiOnly = false;
};

bool IsAcceptable(Reachability reachability) {
  return reachability == Reachability::LocalNetwork ||
         (reachability == Reachability::Carrier && !WaitAllowInternet::isUseWiFiOnly());
}

Handle<WarningPanel> AskAboutWiFi() {
  const Handle<WarningPanel> panel = WarningPanel::Show(ServiceTexts::WiFiAdvice(), true, false);
  return panel->SetToggle(ServiceTexts::WiFiOnly(), {}, true)
      .OnAccept([panel] { WaitAllowInternet::isUseWiFiOnly() = panel->TryGetToggleValue().value_or(true); }, true)
      .OnCancel([] { WaitAllowInternet::isUseWiFiOnly() = false; }, true);
}

}  // namespace

bool& WaitAllowInternet::isUseWiFiOnly() { return Service<NetworkChoice>().wiFiOnly; }

// Takes the wait by value, so that the coroutine keeps its own copy once the object it was started
// from is gone.
Routine WaitAllowInternet::Play(WaitAllowInternet self) {
  while (self.Step()) co_await NextFrame();
}

bool WaitAllowInternet::Step() {
  const Reachability reachability = Device::Profile().reachability;
  if (IsAcceptable(reachability) || (IsStillWaitReachable_ && !IsStillWaitReachable_())) {
    HideMessage();
    return false;
  }
  // The first step only records the network, since the empty optional differs from every value; a
  // panel comes up at the second step at the earliest.
  if (std::exchange(currentReachability_, reachability) != reachability || (isDisplayDialog_ && !isDisplayDialog_())) {
    HideMessage();
  } else if (!dialogVisible_) {
    ShowMessage();
  }
  return true;
}

void WaitAllowInternet::ShowMessage() {
  // Stays true when the player closes the panel, so the same question does not return at the next
  // step.
  dialogVisible_ = true;
  if (currentReachability_ == Reachability::Carrier) {
    panel_ = AskAboutWiFi();
  } else {
    panel_ = WarningPanel::Show(LangTextWaitNetworcConnection(), true, false)->SetEndlessProgress(true);
  }
}

void WaitAllowInternet::HideMessage() {
  dialogVisible_ = false;
  if (panel_) std::exchange(panel_, {})->HideMessage();
}
