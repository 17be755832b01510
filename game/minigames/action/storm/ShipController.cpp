/*
 * Damages the ship and keeps track of what is broken. Gusts from the SailCrash routine, garbage
 * that touches the ship and lightning passed to StartFireBurns all end in Damage, which shows the
 * broken part, queues it in poolCrashObjects and reports to MiniGame15Controller.
 * GetDetailForRepair moves a part on to poolRepairObjects, and RepairComplate takes it out again,
 * after which it can break anew. Each part must be in at most one pool, once, so callers check
 * that it is intact before damaging it.
 */
#include "game/minigames/action/storm/ShipController.h"

#include <array>

#include "engine/scene/World.h"
#include "game/minigames/action/storm/MiniGame15Controller.h"
#include "game/story/steps/Steps.h"

namespace minigame15 {
namespace {

constexpr const char* kGarbage = "miniGame15/garbage";

/// The fire slots, from the stern forward, that a lightning of each kind may light: first and last. An unknown kind
/// lights the first.
constexpr std::array<std::array<int, 2>, 5> kFireReach{{{0, 0}, {0, 4}, {2, 6}, {2, 4}, {4, 6}}};

bool Holds(const std::vector<Handle<Object>>& pool, const Handle<Object>& part) {
  return std::ranges::find(pool, part) != pool.end();
}

void Remove(std::vector<Handle<Object>>& pool, const Handle<Object>& part) { std::erase(pool, part); }

}  // namespace

// shipSails and shipCrashSails are matched by index, so both must list the sails in the same order
// and number. shipAnimator is not listed, as OnStart takes it from the ship's own object.
void ShipController::Describe(Schema<ShipController>& schema) {
  schema.Field("windZone", &ShipController::windZone)
      .Field("windForce", &ShipController::windForce)
      .Field("shipSails", &ShipController::shipSails)
      .Field("shipCrashSails", &ShipController::shipCrashSails)
      .Field("hullCrashes", &ShipController::hullCrashes)
      .Field("fireBurns", &ShipController::fireBurns)
      .Field("JollyRogerAnimator", &ShipController::JollyRogerAnimator);
}

Handle<ShipController> ShipController::instance() { return World::Find<ShipController>(); }

void ShipController::OnStart() {
  shipAnimator = object().Get<Animator>();
  shipAnimator->SetBool("ShipMoveingBool_1", true);
  JollyRogerAnimator->Play("flag2");
  Run(SailCrash());
}

bool ShipController::IsIntact(const Handle<Object>& part) const {
  return !Holds(poolCrashObjects, part) && !Holds(poolRepairObjects, part);
}

// With parts 0 and 2 damaged, a choice of 2 gives part 1. The choice must be a valid index, which
// at() checks.
Handle<Object> ShipController::IntactOr(const std::vector<Handle<Object>>& parts, std::size_t choice) const {
  if (IsIntact(parts.at(choice))) return parts[choice];
  const auto intact = std::ranges::find_if(parts, [this](const Handle<Object>& part) { return IsIntact(part); });
  return intact == parts.end() ? Handle<Object>() : *intact;
}

void ShipController::Damage(Handle<Object> part, const Line& phrase) {
  part->SetActive(true);
  poolCrashObjects.push_back(part);
  SayPhrase(phrase);
}

// SubmitHealth is called for each damage, whether or not the controller speaks the line.
void ShipController::SayPhrase(const Line& phrase) {
  const Handle<MiniGame15Controller> game = MiniGame15Controller::instance();
  game->SayPhrase(phrase);
  game->SubmitHealth();
}

Routine ShipController::SailCrash() {
  const Handle<MiniGame15Controller> game = MiniGame15Controller::instance();
  while (true) {
    co_await Seconds(Random::Range(game->minTimeWindDelay, game->maxTimeWindDelay));
    const auto choice = static_cast<std::size_t>(Random::Int(0, static_cast<int>(shipSails.size())));
    const Handle<Object> torn = IntactOr(shipCrashSails, choice);
    // With every sail torn there is no gust, and the next delay begins.
    if (!torn) continue;
    // The wind blows for 2.7 seconds in all: 0.5 before the ship reacts and 2.2 during its
    // animation. The sail tears only afterwards. No other method here tears sails, so the chosen
    // one is still intact by then.
    windZone->strength = windForce;
    co_await Seconds(0.5F);
    shipAnimator->SetTrigger("ShipStrongWind");
    co_await Seconds(2.2F);
    windZone->strength = 0;
    // The torn sail may not be the one first drawn, so its index is looked up again to hide the
    // matching whole sail.
    const auto sail = static_cast<std::size_t>(std::ranges::find(shipCrashSails, torn) - shipCrashSails.begin());
    shipSails.at(sail)->SetActive(false);
    Damage(torn, Sound("tb-93").Polish("tb-161"));
  }
}

void ShipController::OnOverlap(Collider& other) {
  if (other.tag() == kGarbage) HullCrash();
}

void ShipController::HullCrash() {
  const auto choice = static_cast<std::size_t>(Random::Int(0, static_cast<int>(hullCrashes.size())));
  // When all the holes are open, the hit does nothing and costs no health.
  if (const Handle<Object> hole = IntactOr(hullCrashes, choice)) Damage(hole, Sound("tb-91").Polish("tb-159"));
}

void ShipController::StartFireBurns(int index) {
  // Kind 2 draws from slots 2 to 6; kind 7 or -1 falls back to entry 0 and so to slot 0. fireBurns
  // therefore needs at least seven entries.
  const auto [first, last] =
      kFireReach.at(index > 0 && index < static_cast<int>(kFireReach.size()) ? static_cast<std::size_t>(index) : 0);
  const Handle<Object> fire = fireBurns.at(static_cast<std::size_t>(Random::Int(first, last + 1)));
  // Unlike sails and holes, a slot that already burns is not swapped for another; the lightning
  // has no effect.
  if (IsIntact(fire)) Damage(fire, Sound("tb-92").Polish("tb-160"));
}

Handle<Object> ShipController::GetDetailForRepair() {
  // Returns before the draw, which needs at least one part to pick from.
  if (poolCrashObjects.empty()) return {};
  const Handle<Object> part = Random::Pick(poolCrashObjects);
  Remove(poolCrashObjects, part);
  poolRepairObjects.push_back(part);
  return part;
}

bool ShipController::GetDetailForRepair(Handle<Object> obj) {
  // False for an intact part and for one already under repair, so no part is claimed twice.
  if (!Holds(poolCrashObjects, obj)) return false;
  Remove(poolCrashObjects, obj);
  poolRepairObjects.push_back(obj);
  return true;
}

void ShipController::RepairComplate(Handle<Object> crashObj) {
  MiniGame15Controller::instance()->AddHealth();
  const std::vector<Handle<Object>>* parts = PartsTagged(crashObj->tag());
  if (!parts) return;
  const auto found = std::ranges::find(*parts, crashObj);
  if (found == parts->end()) return;
  crashObj->SetActive(false);
  // Only a sail has a whole twin to show again, at the same index; mended holes and fires just
  // disappear.
  if (parts == &shipCrashSails) shipSails.at(static_cast<std::size_t>(found - parts->begin()))->SetActive(true);
  // From here on IsIntact is true again, and the part can be damaged once more.
  Remove(poolRepairObjects, crashObj);
}

// Answers the address of the member list itself, which RepairComplate compares to recognise sails;
// null for other tags.
const std::vector<Handle<Object>>* ShipController::PartsTagged(const std::string& tag) const {
  if (tag == "miniGame15/hull") return &hullCrashes;
  if (tag == "miniGame15/sail") return &shipCrashSails;
  return tag == "Fire" ? &fireBurns : nullptr;
}

REGISTER_COMPONENT_AS(ShipController, "minigame15.ShipController");

}  // namespace minigame15
