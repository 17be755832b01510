#pragma once

#include "framework/core/AgentObject.h"
#include "framework/core/SafeEvent.h"

/// Tells when the screen turns between landscape and portrait.
class OrientationMonitor : public AgentObject<OrientationMonitor> {
 public:
  /// The handler is ignored on a device that cannot turn that way.
  static void AddOnOrientationChanged(Callback<> handler);
  static void RemoveOnOrientationChanged(const Callback<>& handler);
  /// As last seen: it is watched only while there are handlers.
  static bool IsLandscape() { return CheckAgent().landscape_; }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  SafeEvent<> changed_;
  bool landscape_ = true;
};
