#include "engine/core/Handle.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/core/Names.h"

namespace {

/// Each living thing has a slot that holds its id. Slots are reused but never move, so any handle can read its own.
struct Slots {
  std::deque<std::uint64_t> all;
  std::vector<std::uint64_t*> free;
  std::uint64_t lastId = 0;
};

Slots& TheSlots() {
  static Slots slots;
  return slots;
}

}  // namespace

Tracked::Tracked() {
  Slots& slots = TheSlots();
  if (slots.free.empty()) {
    lifetime_.slot_ = &slots.all.emplace_back();
  } else {
    lifetime_.slot_ = slots.free.back();
    slots.free.pop_back();
  }
  lifetime_.id_ = *lifetime_.slot_ = ++slots.lastId;
}

Tracked::~Tracked() {
  Expire();
  TheSlots().free.push_back(lifetime_.slot_);
}

void ThrowDeadHandle(const std::type_info& type, bool everSet) {
  throw std::logic_error("used a handle to " + TypeName(type) + (everSet ? " that is gone" : " that was never set"));
}
