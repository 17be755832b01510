#pragma once

#include "engine/animation/Animator.h"
#include "engine/effects/Wind.h"
#include "engine/physics/Collider.h"
#include "game/story/steps/Line.h"

namespace minigame15 {

/// The ship in the storm: its torn sails, holes and fires, and which of them wait for the repairer or are being
/// mended. A damaged thing is in one of the two pools; an intact one in neither.
class ShipController : public Component, public OverlapListener {
 public:
  static void Describe(Schema<ShipController>& schema);
  static Handle<ShipController> instance();

  /// A lightning of kind 1 to 4 has struck: it may light a fire in the part of the ship that it fell on.
  void StartFireBurns(int index);
  /// A damaged thing, now under repair; none when nothing waits.
  Handle<Object> GetDetailForRepair();
  /// Puts that thing under repair, if it is damaged and waiting.
  bool GetDetailForRepair(Handle<Object> obj);
  /// The thing is whole again, and the ship gets some health back.
  void RepairComplate(Handle<Object> crashObj);

  const std::vector<Handle<Object>>& PoolRepairObjects() const { return poolRepairObjects; }
  const std::vector<Handle<Object>>& PoolCrashObjects() const { return poolCrashObjects; }

 private:
  void OnStart() override;
  void OnOverlap(Collider& other) override;

  bool IsIntact(const Handle<Object>& part) const;
  /// That one if intact, else the first intact one, else none.
  Handle<Object> IntactOr(const std::vector<Handle<Object>>& parts, std::size_t choice) const;
  void Damage(Handle<Object> part, const Line& phrase);
  void SayPhrase(const Line& phrase);
  void HullCrash();
  const std::vector<Handle<Object>>* PartsTagged(const std::string& tag) const;
  Routine SailCrash();

  Handle<Wind> windZone;
  float windForce = 0;
  std::vector<Handle<Object>> shipSails, shipCrashSails, hullCrashes, fireBurns;
  Handle<Animator> JollyRogerAnimator, shipAnimator;
  std::vector<Handle<Object>> poolCrashObjects, poolRepairObjects;
};

}  // namespace minigame15
