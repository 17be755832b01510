/*
 * Keeps one instance per type for the running engine: `owned_` in order of completion, `byIndex_`
 * by the type's number. A service's constructor runs before `Keep`, so whatever it asks for there
 * is stored earlier and ends later.
 */
#include "engine/core/Service.h"

#include <stdexcept>

Services::Services() {
  if (current_ != nullptr) throw std::logic_error("only one engine can run at a time");
  current_ = this;
}

Services::~Services() {
  EndAll();
  current_ = nullptr;
}

void Services::EndAll() {
  // Youngest first: a service may use those that it asked for while it was being made.
  while (!owned_.empty()) {
    const Owner last = std::move(owned_.back());
    // Unlisted before `last` dies at the end of this pass.
    owned_.pop_back();
    for (void*& service : byIndex_) {
      if (service == last.get()) service = nullptr;
    }
  }
}

std::size_t Services::NewIndex() {
  static std::size_t count = 0;
  return count++;
}

void* Services::Keep(std::size_t index, Owner service) {
  if (current_ == nullptr) throw std::logic_error("no engine is running");
  if (index >= current_->byIndex_.size()) current_->byIndex_.resize(index + 1);
  return current_->byIndex_[index] = current_->owned_.emplace_back(std::move(service)).get();
}
