/*
 * Runs rounds of rubbing a picture clean over a mask camera. OnUpdate asks the camera whether the
 * image is shown; once it is, a single celebration starts, and near its end NextLevel resets the
 * flags and the camera for another round. `finish` lets NextLevel through and `animating` stops
 * OnUpdate from starting a second celebration, so the two are raised together and cleared together
 * in Init. The level number is static, one for each camera type.
 */
#include "game/minigames/painting/whale_wash/CleaningMini2.h"

#include "engine/device/Store.h"
#include "engine/tween/Motions.h"
#include "game/minigames/TumkasCheers.h"
#include "game/story/steps/Steps.h"

namespace {

constexpr const char* kLevelsOpen = "CleaningLevelsOpen";
constexpr float kPopSeconds = 0.25F;

}  // namespace

template <class Camera>
void CleaningLevels<Camera>::Describe(Schema<CleaningLevels>& schema) {
  schema.Field("tumkaAnimator", &CleaningLevels::tumkaAnimator)
      .Field("cleaned", &CleaningLevels::cleaned)
      .Field("shine", &CleaningLevels::shine)
      .Field("clingers", &CleaningLevels::clingers)
      .Field("clingTo", &CleaningLevels::clingTo)
      .Optional()
      .Field("introduction", &CleaningLevels::introduction)
      .Field("again", &CleaningLevels::again)
      .Field("pause", &CleaningLevels::pause)
      .Operation("NextLevel", &CleaningLevels::NextLevel);
}

template <class Camera>
void CleaningLevels<Camera>::OnCreate() {
  // Being static, the number outlives the component, so a new visit has to set it back.
  level = 0;
  Init();
}

template <class Camera>
void CleaningLevels<Camera>::OnEnable() {
  Gestures::Listen(GestureKind::Start, this, &CleaningLevels::OnPress);
}

template <class Camera>
void CleaningLevels<Camera>::OnStart() {
  Release();
  Cling();
  Run(Begin());
}

template <class Camera>
void CleaningLevels<Camera>::Cling() {
  if (!clingers) return;
  if (clinging) clinging->Destroy();
  clinging = clingers.Instantiate(clingTo);
}

template <class Camera>
void CleaningLevels<Camera>::Init() {
  finish = animating = false;
}

template <class Camera>
void CleaningLevels<Camera>::Release() {
  if (const auto camera = Camera::Instance()) camera->Release();
}

template <class Camera>
void CleaningLevels<Camera>::OnPress(const Gesture& gesture) {
  const Handle<Object> thing = gesture.picked;
  if (!thing || thing->tag() != "animeb") return;
  // The tag goes first: a second press during the quarter second of shrinking then no longer
  // matches, and the thing pops once.
  thing->SetTag("");
  Sound("pop").Play();
  Scale(thing, 0, kPopSeconds);
  thing->Destroy(kPopSeconds);
}

template <class Camera>
void CleaningLevels<Camera>::OnUpdate() {
  const auto camera = Camera::Instance();
  if (animating || !camera || !camera->IsImageShown()) return;
  finish = animating = true;
  ++rounds;
  Run(Celebrate());
}

template <class Camera>
Routine CleaningLevels<Camera>::Begin() {
  const auto camera = Camera::Instance();
  camera->painting = true;
  if (!introduction.empty()) co_await TriggerTalk(tumkaAnimator, Voice(introduction));
}

template <class Camera>
Routine CleaningLevels<Camera>::Celebrate() {
  if (cleaned) cleaned->Play("laugh");
  if (shine) shine->Play();
  Sound("sparkle").Play();
  co_await TriggerTalk(tumkaAnimator, RandomPraiseForTheWin());
  co_await Seconds(pause);
  if (cleaned) cleaned->Play("idle");
  NextLevel();
  Sound("splash").Play();
  // Started without waiting, so the line is spoken while the new round can already be played.
  if (!again.empty()) Run(TriggerTalk(tumkaAnimator, Voice(again)));
}

template <class Camera>
void CleaningLevels<Camera>::NextLevel() {
  if (!finish) return;
  // Raised before it is compared: with 2 stored, levels 0, 1 and 2 are played, then 3 exceeds 2
  // and the count returns to 0.
  if (Store::GetInt(kLevelsOpen) < ++level) level = 0;
  Init();
  if (const auto camera = Camera::Instance()) {
    camera->Init();
    camera->painting = true;
  }
  Cling();
}

// The member templates are defined in this source file, so both camera types are instantiated here
// for other sources to link against.
template class CleaningLevels<MaskCamera>;
template class CleaningLevels<MaskCameraGame2>;

REGISTER_COMPONENT(Cleaning);
REGISTER_COMPONENT(CleaningMini2);
