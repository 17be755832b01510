/*
 * Takes the repairer's badge to a damaged part of the ship and plays the mending there. A tap or
 * the end of a drag first claims a part from ShipController and keeps it in crashPos. A tap then
 * goes through Fly, a drag straight to Repair, which starts the reload, works for timeRepairing
 * seconds and hands the part back through RepairComplate. Input is ignored while repairerReload is
 * true; once a repair has begun, it clears when Reload has filled the bar.
 */
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEvents.h"
#include "game/minigames/action/storm/MiniGame15Controller.h"
#include "game/minigames/action/storm/ShipController.h"
#include "game/story/steps/Steps.h"

namespace minigame15 {

// Job points to a member of this class, so the name has to be known before the table's type.
class RepairerController;

namespace {

/// What the repairer does at each kind of damage: his state, the clip that loops while he works, and where he stands
/// against the damage's hit area.
struct Job {
  const char* tag;
  const char* state;
  std::string RepairerController::*sound;
  Vec2 offset;
};

}  // namespace

/// The repairer's badge and the ghost sailor who mends. Easy: a tap sends him to a damage of his choice. Hard: the
/// badge is dragged onto the damage. Each repair is followed by a reload, shown on the bar.
class RepairerController : public Component, public UiClickReceiver, public UiDragReceiver {
 public:
  static void Describe(Schema<RepairerController>& schema) {
    schema.Field("img", &RepairerController::img)
        .Field("reloadTimer", &RepairerController::reloadTimer)
        .Field("repairerObj", &RepairerController::repairerObj)
        .Field("pirate", &RepairerController::pirate)
        .Field("hummer", &RepairerController::hummer)
        .Field("bucket", &RepairerController::bucket)
        .Field("needle", &RepairerController::needle);
  }

 private:
  static constexpr float kFlightSpeed = 15;
  static constexpr Vec3 kAway{-17, 0, 0};

  void OnStart() override {
    reloadTimer->max = MiniGame15Controller::instance()->timeRepairerReload;
    Run(Reload());
    imgPos = img->localPosition();
    isEasy = MiniGame15Controller::instance()->isEASY;
  }

  void OnPointerClick(const UiPointer& /*pointer*/) override {
    if (!isEasy || repairerReload) return;
    // Set before the flight, so that a second tap can't claim another part while the badge is on
    // its way. With nothing waiting it is cleared at once.
    repairerReload = true;
    crashPos = ShipController::instance()->GetDetailForRepair();
    if (!crashPos) {
      repairerReload = false;
      return;
    }
    Run(Fly());
  }

  void OnDrag(const UiPointer& pointer) override {
    if (!isEasy && !repairerReload) img->SetPosition(pointer.WorldPoint());
  }

  void OnEndDrag(const UiPointer& pointer) override {
    if (isEasy || repairerReload) return;
    // The badge goes home whatever it was dropped on; the search below uses the pointer's place,
    // not the badge's.
    img->SetLocalPosition(imgPos);
    for (const Handle<Collider>& hit : Physics::AllAt(pointer.WorldPoint())) {
      // The second test also claims the part, so the loop must stop at the first success. It
      // refuses parts that are intact or already being mended.
      if (hit->tag() == "miniGame15/garbage" || !ShipController::instance()->GetDetailForRepair(hit->object()))
        continue;
      crashPos = hit->object();
      Run(Repair());
      return;
    }
  }

  Routine Reload() {
    repairerReload = true;
    for (float time = 0; time <= reloadTimer->max; time += Time::Delta()) {
      reloadTimer->SetValue(time);
      co_await NextFrame();
    }
    // The last frame rarely lands exactly on the maximum, so the bar is filled here.
    reloadTimer->SetValue(reloadTimer->max);
    repairerReload = false;
    const Handle<Object> bar = reloadTimer->object();
    const Vec3 rest = bar->localScale();
    Sequence().Append(Scale(bar, rest * 1.1F, 0.2F)).Append(Scale(bar, rest, 0.2F));
  }

  Routine Fly() {
    while (true) {
      const Vec2 from(img->position()), to(crashPos->position());
      // A squared distance: 0.2 means within about 0.45 units. Leaving here also keeps a zero
      // vector from normalize below.
      if (glm::dot(to - from, to - from) <= 0.2F) break;
      const float step = kFlightSpeed * Time::Delta();
      img->SetPosition(glm::distance(from, to) <= step ? to : from + glm::normalize(to - from) * step);
      co_await NextFrame();
    }
    img->SetLocalPosition(imgPos);
    Run(Repair());
  }

  Routine Repair() {
    static const std::array<Job, 3> kJobs{{
        {"miniGame15/sail", "pirat Beliy 003", &RepairerController::needle, {0, 0}},
        {"miniGame15/hull", "pirat Beliy s molotkom", &RepairerController::hummer, {0, 0}},
        {"Fire", "pirat Beliy vedro1", &RepairerController::bucket, {-1.4F, 0.5F}},
    }};
    Run(Reload());
    // Kept apart from crashPos, which the next claim overwrites; the part handed back must be the
    // one begun with.
    const Handle<Object> part = crashPos;
    // For a fire whose collider is offset by {0.2, 0.1}, he stands at {-1.2, 0.6} from its
    // position. A tag not in the table adds nothing and starts no clip or sound.
    Vec2 offset = part->Get<Collider>()->offset;
    const auto job = std::ranges::find(kJobs, part->tag(), &Job::tag);
    if (job != kJobs.end()) {
      offset += job->offset;
      pirate->Play(job->state);
      repairerSound.Stop();
      repairerSound = Sound(this->*job->sound).Loop(0.8F);
    }
    for (float time = 0; time < MiniGame15Controller::instance()->timeRepairing; time += Time::Delta()) {
      // Set anew each frame, so that he stays with a part that moves.
      repairerObj->SetPosition(Vec2(part->position()) + offset);
      co_await NextFrame();
    }
    repairerSound.Stop();
    pirate->Play("pirat Beliy idel001");
    repairerObj->SetPosition(kAway);
    ShipController::instance()->RepairComplate(part);
  }

  std::string hummer, bucket, needle;
  Handle<Object> img, repairerObj, crashPos;
  Handle<Slider> reloadTimer;
  Handle<Animator> pirate;
  PlayingSound repairerSound;
  Vec3 imgPos;
  // True from the beginning, so input waits for the reload that OnStart runs.
  bool repairerReload = true;
  bool isEasy = false;
};

REGISTER_COMPONENT(RepairerController);

}  // namespace minigame15
