#pragma once

#include "engine/scene/Schema.h"

namespace RopeRace {

/// The hint finger, its object's first child, which shows the way from the first point to the second.
class Tips : public Component {
 public:
  static void Describe(Schema<Tips>& schema) { schema.Field("from", &Tips::from).Field("to", &Tips::to); }

  /// Once: a tap on each point, or else a drag.
  void ShowTips(bool isEasy);

 private:
  void OnCreate() override;

  Handle<Object> from, to, finger;
};

}  // namespace RopeRace
