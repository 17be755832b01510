#pragma once

#include "game/toolkit/scenekit/TransformItem.h"

/// Sets an object going with a `TransformItem` of its own, which is added if need be, and answers that item.
class TransformExtensions {
 public:
  static Handle<TransformItem> MoveTo(Handle<Object> from, Handle<Object> to, float speed) {
    ItemOf(from)->MoveToCorrectPlace(from, to, speed);
    return ItemOf(from);
  }
  static Handle<TransformItem> MoveTowardsTo(Handle<Object> from, Handle<Object> to, float speed) {
    ItemOf(from)->MoveToCorrectPlaceTowards(from, to, speed);
    return ItemOf(from);
  }
  template <class Target>
  static Handle<TransformItem> Rotate(Handle<Object> from, Target to, float speed) {
    ItemOf(from)->Rotate(from, to, speed);
    return ItemOf(from);
  }
  template <class Target>
  static Handle<TransformItem> Scale(Handle<Object> from, Target to, float speed) {
    ItemOf(from)->Scale(from, to, speed);
    return ItemOf(from);
  }

 private:
  static Handle<TransformItem> ItemOf(Handle<Object> object) { return object->GetOrAdd<TransformItem>(); }
};
