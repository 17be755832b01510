/*
 * Runs a sorting game as one long routine: a greeting, six turns and a closing line, then the
 * change of scene. OnUpdate works beside it, counting down to the next hint and reading touches in
 * the easy game, while in the hard game drops reach OnDropItem through an event. Both ways lead
 * into MoveToCorrectPlace, which flies the item to its bag and adds to arrived. An easy turn ends
 * on that count, a hard one when the inherited game flag falls.
 */
#include "game/minigames/action/packing/Minigame24Controller.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Store.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/tween/Motions.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/Karvel/Talker.h"
#include "game/toolkit/Scripts_Veldrin/TransformExtender.h"
#include "game/toolkit/Scripts_Veldrin/TransformInstruments.h"
#include "game/toolkit/scenekit/Constants.h"

namespace {

constexpr int kTurns = 6, kEasy = 1, kHard = 0;
// kArrived is the distance at which a flight counts as ended. kFly is the rate at which the
// remaining way shrinks: at 60 frames a second, 6 / 60 moves the item a tenth of what is left.
constexpr float kArrived = 0.03F, kFly = 6;

std::string Key(const char* key, const char* polish) { return InPolish() ? polish : key; }

}  // namespace

void Minigame24Controller::Describe(Schema<Minigame24Controller>& schema) {
  schema.Extends<DragGame>()
      .Field("defaultHelpTime", &Minigame24Controller::defaultHelpTime)
      .Field("hand", &Minigame24Controller::hand);
}

Handle<Minigame24Controller> Minigame24Controller::Instance() {
  return World::Find<Minigame24Controller>(Inactive::Include);
}

// Here an absent difficulty is the easy game.
void Minigame24Controller::OnStart() {
  mode = Store::GetInt(Constants::LVL_MODE, kEasy);
  OnDropCorrect().Add({this, &Minigame24Controller::OnDropItem});
  OnItemTaken().Add({this, &Minigame24Controller::DragGame_OnItemTaken});
  helpTime = defaultHelpTime;
  Run(Process());
}

void Minigame24Controller::OnDisable() {
  OnDropCorrect().Remove({this, &Minigame24Controller::OnDropItem});
  OnItemTaken().Remove({this, &Minigame24Controller::DragGame_OnItemTaken});
}

Routine Minigame24Controller::Process() {
  co_await Seconds(1);
  Talker& talker = *Talker::instance();
  talker.TalkQueue(Key("am-134", "tb-147_game"), false);
  co_await Until([&talker] { return !talker.isTalkingNow; });
  // The tip is queued but not awaited, so the first turn is already open while it is spoken; the
  // end of a turn clears the talker's queue and cuts it short.
  Tip();
  for (int turn = 0; turn < kTurns; ++turn) co_await Turn();
  co_await Seconds(1);
  talker.TalkQueue(Key("am-133_game", "tb-146_game"), false);
  co_await Until([&talker] { return !talker.isTalkingNow; });
  SwitchTo(Scenes::Scene98);
}

// Two things that arrive in one frame end two turns, so six always end the game.
Routine Minigame24Controller::Turn() {
  StartHelpTimer();
  if (mode == kEasy) {
    game2plus = true;
    // Comparing with turnsDone, not with arrived as it stands now, lets early arrivals count: if
    // arrived is 2 when the first turn ends, the second starts with before = 1 and passes at once.
    const int before = turnsDone;
    co_await Until([this, before] { return arrived > before; });
    game2plus = false;
  } else if (mode == kHard) {
    OverrideLevelParams(1, false, "");
    StartGame();
    co_await Until([this] { return !game; });
  }
  ++turnsDone;
  Talker::instance()->StopTalkingAndClearQueue();
  StopHelpTimer();
  StopHelp();
}

void Minigame24Controller::OnUpdate() {
  if (helpTimer) {
    helpTime -= Time::Delta();
    if (helpTime < 0) {
      // Stopping the timer first makes this a single hint: the countdown stays off until a touched
      // item, a taken item or the next turn starts it again.
      StopHelpTimer();
      StartHelp();
    }
  }
  Raycasting();
  UpdateHard();
}

bool Minigame24Controller::CheckIsDropCorrect(const DragGame_Parent& bag, const DragGame_Child& item) const {
  // The same match as in BagOf, so a hint points to a bag that this check accepts. Where bags
  // share a number, each of them is right here, though BagOf gives the first.
  const bool correct = item.objValue == bag.number;
  Log::Info("{}", correct ? "true" : "false");
  return correct;
}

Handle<DragGame_Parent> Minigame24Controller::BagOf(const DragGame_Child& item) const {
  for (const Handle<DragGame_Parent>& bag : World::FindAll<DragGame_Parent>()) {
    if (bag->number == item.objValue) return bag;
  }
  return {};
}

// A touch sends each thing under it that has a bag there; one without a bag stays.
void Minigame24Controller::Raycasting() {
  if (mode != kEasy || !game2plus || !Input::PointerWentDown()) return;
  for (const Handle<Collider>& collider : Physics::AllAt(Input::PointerInWorld())) {
    const Handle<DragGame_Child> item = collider->object().Get<DragGame_Child>();
    if (!item || item->placed) continue;
    const Handle<DragGame_Parent> bag = BagOf(*item);
    if (!bag) continue;
    collider->SetEnabled(false);
    StopHelpTimer();
    StopHelp();
    StartHelpTimer();
    Run(MoveToCorrectPlace(item, bag));
  }
}

Routine Minigame24Controller::MoveToCorrectPlace(Handle<DragGame_Child> item, Handle<DragGame_Parent> bag) {
  // Marked before the flight, not after it, so that Raycasting and StartHelp pass over an item
  // still on its way.
  item->placed = true;
  item->SetState(DragGame_Child_State::dropCorrect);
  Sound("Zvyk_zaleta").Play();
  Object& thing = item->object();
  thing.SetParent(Handle<Object>(bag->object()), Keep::World);
  while (glm::distance(Vec2(thing.position()), Vec2(bag->object().position())) > kArrived) {
    // The target is read anew in each pass, so the flight follows a bag that moves. The cap of 1
    // matters on a frame longer than 1 / 6 second: 0.25 seconds would give 1.5 and carry the item
    // past the bag.
    const Vec2 at =
        glm::mix(Vec2(thing.position()), Vec2(bag->object().position()), std::min(1.F, kFly * Time::Delta()));
    thing.SetPosition(Vec3(at, 0));
    co_await NextFrame();
  }
  // Down among the bag's things again, behind its front.
  item->ReturnDefault__OrderInLayer();
  item->ReturnDefault__SortingLayer();
  ++arrived;
}

void Minigame24Controller::OnDropItem(DragGame_Child& item, DragGame_Parent& bag) {
  Run(MoveToCorrectPlace(Handle<DragGame_Child>(item), Handle<DragGame_Parent>(bag)));
}

void Minigame24Controller::DragGame_OnItemTaken(DragGame_Child& /*item*/) {
  StopHelpTimer();
  StopHelp();
  StartHelpTimer();
}

void Minigame24Controller::StartHelpTimer() {
  helpTimer = true;
  helpTime = defaultHelpTime;
}

void Minigame24Controller::StopHelpTimer() {
  helpTimer = false;
  helpTime = defaultHelpTime;
}

// Only a thing that has a bag is shown: it is the one that can be put away.
void Minigame24Controller::StartHelp() {
  for (const Handle<DragGame_Child>& item : World::FindAll<DragGame_Child>()) {
    const Handle<DragGame_Parent> bag = BagOf(*item);
    if (item->placed || !bag) continue;
    if (mode == kEasy) {
      pulsingObject = Handle<Object>(item->object());
      pulse = Run(TransformInstruments::PulseEternally(pulsingObject));
    } else if (mode == kHard) {
      Log::Info("Starting help for {}", bag->object().name());
      Hand(item->object(), bag->object());
    }
    // The first item that fits ends the search, so one hint shows at a time.
    return;
  }
}

void Minigame24Controller::Hand(const Object& item, const Object& bag) {
  hand->SetPosition(item.position());
  // Kept by value for the callback below, which runs after this method has returned, when the item
  // may lie elsewhere.
  const Vec3 from = item.position();
  // One round takes 0.5 + 1.5 + 0.5 = 2.5 seconds. The hand goes back to its start while faded
  // out, so the jump isn't seen.
  sequence = Sequence()
                 .Append(FadeAll(hand, 1, 0.5F).Eased(Ease::Linear))
                 .Append(Move(hand, bag.position(), 1.5F).Eased(Ease::Linear))
                 .Append(FadeAll(hand, 0, 0.5F).Eased(Ease::Linear))
                 .AppendCall({this, [this, from] { hand->SetPosition(from); }})
                 .Looped(Tween::kForever);
}

void Minigame24Controller::StopHelp() {
  // The pulse stops first, since it and the scaling below would both set the size. It may stop at
  // any size, hence the half second back to size_Default.
  pulse.Stop();
  if (pulsingObject) {
    const float size = pulsingObject->Get<DragGame_Child>()->size_Default;
    Run(TransformExtender::ScaleOverSeconds(pulsingObject, Vec3(size, size, 1), 0.5F));
    pulsingObject = {};
  }
  if (sequence.active()) {
    sequence.Kill(Completing::Yes);
    FadeAll(hand, 0, 0.5F).Eased(Ease::Linear);
  }
}

void Minigame24Controller::Tip() const {
  if (mode == kEasy) Talker::instance()->TalkQueue(Key("am-135", "tb-148_game"), false);
  if (mode == kHard) Talker::instance()->TalkQueue(Key("am-136", "tb-149_game"), false);
}

REGISTER_COMPONENT(Minigame24Controller);
