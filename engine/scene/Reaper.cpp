/*
 * Holds objects and components until they are due, then sends their last notices and frees them in
 * one pass. `FinishDue` moves entries from `waiting_` to `finished_`, and `Reap` empties that list
 * once all are freed.
 */
#include "engine/scene/Reaper.h"

#include "engine/core/Time.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Notices.h"

void Reaper::Add(Object& object, float delay) { waiting_.push_back({object, nullptr, Time::Now() + delay}); }
void Reaper::Add(Component& component, float delay) { waiting_.push_back({nullptr, component, Time::Now() + delay}); }

void Reaper::Reap() {
  // All notices go out before anything is freed, so that things which end together can still see each other.
  while (FinishDue()) {
  }
  Service<Scheduler>().Sweep();
  if (finished_.empty()) return;
  for (const Sentence& sentence : finished_) {
    // Handles are tested again here, as freeing an earlier entry may have taken this one along.
    if (sentence.object) sentence.object->Free();
    if (sentence.component) sentence.component->object().Free(*sentence.component);
  }
  finished_.clear();
  Service<Notices>().Tidy();
}

bool Reaper::FinishDue() {
  const std::size_t first = finished_.size();
  // Notices wait for the loop below, because one that calls `Add` would change `waiting_` while it
  // is being walked.
  std::erase_if(waiting_, [&](const Sentence& sentence) {
    const bool gone = !sentence.object && !sentence.component;
    const bool due = !gone && Time::Reached(Time::Now(), sentence.due);
    if (due) finished_.push_back(sentence);
    return gone || due;
  });
  for (std::size_t index = first; index < finished_.size(); ++index) {
    const Sentence& sentence = finished_[index];
    sentence.object ? sentence.object->Finish() : Object::Finish(*sentence.component);
  }
  return finished_.size() > first;
}
