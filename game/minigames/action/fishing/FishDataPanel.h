#pragma once

#include "engine/scene/Object.h"

/// One wanted fish on the panel: its kind, its slot and its picture there.
class FishDataPanel {
 public:
  /// The id of an entry whose fish has been caught.
  static constexpr int kMatched = -1;

  FishDataPanel(int id, int index, Handle<Object> fish) : id(id), index(index), fish(fish) {}

  int GetId() const { return id; }
  void SetId(int newId) { id = newId; }
  int GetIndex() const { return index; }
  Handle<Object> GetFish() const { return fish; }

 private:
  int id;
  int index;
  Handle<Object> fish;
};
