/*
 * Polls the watched keys at each update and passes every fresh press to one shared event. The key
 * list and the event live in a service, apart from the agent.
 */
#include "framework/core/KeyListener.h"

#include "engine/input/Input.h"
#include "framework/scenes/SceneLoaderBase.h"

REGISTER_COMPONENT(KeyListener);

namespace {

struct Keys {
  std::vector<std::string> keys_to_check{KeyListener::kBackKey};
  SafeEvent<const std::string&> on_key_pressed;
};

}  // namespace

SafeEvent<const std::string&>& KeyListener::OnKeyPressed() {
  // Subscribing is what ensures that an agent is there to poll.
  CheckAgent();
  return Service<Keys>().on_key_pressed;
}

void KeyListener::AddKey(const std::string& key, Callback<const std::string&> on_pressed) {
  std::vector<std::string>& keys = Service<Keys>().keys_to_check;
  if (std::ranges::count(keys, key) == 0) keys.push_back(key);
  if (on_pressed) OnKeyPressed().Add(std::move(on_pressed));
}

// Keys are not counted: one removal ends the watch, however often the key was added.
void KeyListener::RemoveKey(const std::string& key) { std::erase(Service<Keys>().keys_to_check, key); }

void KeyListener::OnUpdate() {
  if (Input::KeyChanges().empty() || SceneLoaderBase::IsLoadingLevel()) return;
  // A handler may change the watched keys.
  for (const std::string& key : std::vector(Service<Keys>().keys_to_check)) {
    if (Input::KeyWentDown(key)) OnKeyPressed().Invoke(key);
  }
}
