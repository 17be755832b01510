#pragma once

#include "engine/input/PressListener.h"
#include "game/minigames/action/guns/GunsParentCatchingController.h"

/// A cork gun in the junk. Tapped, it flies to the count and is counted once: a tutorial gun at the tap, while the
/// tutorial waits for it, and any other when it lands, and only in free play.
class GunCatchingController : public Component, public PressListener {
 public:
  static void Describe(Schema<GunCatchingController>& schema);

  bool IsCaught() const { return isCatched; }

 private:
  void OnCreate() override;
  void OnStart() override { parentController->SetRandomChildProperties(object()); }
  void OnPress(Vec2 point) override;
  void Fly();

  Handle<GunsParentCatchingController> parentController;
  bool isHelp = false;
  bool isCatched = false;
};
