/*
 * Collects actions from any thread in a locked queue and runs them in the agent's update. Each
 * update swaps the whole queue into a batch and runs it without the lock, so an action may post
 * again; what it posts waits for the next update.
 */
#include "framework/core/NextFrameCall.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/device/Store.h"
#include "framework/core/Utils.h"

REGISTER_COMPONENT(NextFrameCall);

namespace {

// Not in a service, because other threads may not ask for one.
const std::thread::id kMainThread = std::this_thread::get_id();
constinit std::mutex queueLock;
constinit std::vector<Callback<>> queue;
constinit std::atomic<bool> pending = false;

/// The actions that are being run. What is still queued when the engine ends goes with it.
struct Batch {
  // Takes over the leftover actions, so they are destroyed with this service and not later with
  // the globals.
  ~Batch() { TakeQueue(); }

  void TakeQueue() {
    const std::scoped_lock lock(queueLock);
    actions.swap(queue);
    // Cleared under the same lock as the swap, so a post that comes just after sets it again and
    // is not missed.
    pending = false;
  }

  std::vector<Callback<>> actions;
};

}  // namespace

void NextFrameCall::Add(Callback<> action) { Post(std::move(action), false); }
void NextFrameCall::AddOneTimeCall(Callback<> action) { Post(std::move(action), true); }
void NextFrameCall::SavePrefs() { AddOneTimeCall(&Store::SaveSoon); }

bool NextFrameCall::Contains(const Callback<>& action) {
  const std::scoped_lock lock(queueLock);
  return std::ranges::count(queue, action) > 0;
}

void NextFrameCall::Post(Callback<> action, bool unlessWaiting) {
  if (std::this_thread::get_id() == kMainThread) {
    if (action == nullptr) return Log::Error("NextFrameCall Add empty Action");
    Service<Batch>();
    // A failure to make the agent must not keep the action out of the queue.
    Utils::Try("NextFrameCall", [] { CheckAgent(); });
  }
  const std::scoped_lock lock(queueLock);
  if (unlessWaiting && std::ranges::count(queue, action) > 0) return;
  queue.push_back(std::move(action));
  pending = true;
}

void NextFrameCall::OnUpdate() {
  if (!pending) return;
  Batch& batch = Service<Batch>();
  batch.TakeQueue();
  for (const Callback<>& action : batch.actions) Utils::Try("NextFramecall", action);
  // The next swap hands this vector to the queue, so actions left in it would run again.
  batch.actions.clear();
}
