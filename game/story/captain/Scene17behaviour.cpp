/*
 * Plays the pie scene as one chain of awaited stages, from serving to falling asleep, and then
 * switches to the next scene. A stage starts once the one before it has ended, and poses, looks
 * and sounds left on by one stage carry over into the next. Mary talks through animator triggers,
 * while Papa glides between named states, and both share one helper that swaps their faces and
 * aims their eyes.
 */
#include "game/story/captain/Scene17behaviour.h"

#include "framework/audio/AudioControllerBase.h"
#include "framework/audio/FXSoundPlayer.h"
#include "game/toolkit/scenekit/EyesAdjuster.h"

REGISTER_COMPONENT(Scene17behaviour);

void Scene17behaviour::Describe(Schema<Scene17behaviour>& schema) {
  schema.Field("fxPlayer", &Scene17behaviour::fxPlayer)
      .Field("racoon", &Scene17behaviour::racoon)
      .Field("tolbo", &Scene17behaviour::tolbo)
      .Field("animatorRacoon", &Scene17behaviour::animatorRacoon)
      .Field("animatorTolbo", &Scene17behaviour::animatorTolbo)
      .Field("animatorParrot", &Scene17behaviour::animatorParrot)
      .Field("faceForLookAtTolbo", &Scene17behaviour::faceForLookAtTolbo)
      .Field("defFaceTolbo", &Scene17behaviour::defFaceTolbo)
      .Field("faceForLookAtRaccoon", &Scene17behaviour::faceForLookAtRaccoon)
      .Field("defFaceRaccoon", &Scene17behaviour::defFaceRaccoon)
      .Field("eyesAdjustTolbo", &Scene17behaviour::eyesAdjustTolbo)
      .Field("eyesAdjustRaccoon", &Scene17behaviour::eyesAdjustRaccoon)
      .Field("pie", &Scene17behaviour::pie)
      .Field("piePart", &Scene17behaviour::piePart)
      .Field("zzz", &Scene17behaviour::zzz)
      .Operation("Finish", &Scene17behaviour::Finish);
}

Routine Scene17behaviour::Plot() {
  co_await Serve();
  co_await Cut();
  co_await Persuade();
  co_await Eat();
  co_await FallAsleep();
  // The darkening hushes the snore, while the music carries on to the rejoicing.
  Finish();
}

Routine Scene17behaviour::Serve() {
  animatorParrot->Play("sleep");
  animatorRacoon->Play("move");
  // The steps go on until StopSound, which comes after the 3-second walk has been awaited.
  fxPlayer->PlayWithDelay(kSteps, 0.45F);
  SetActiveFaceLookAt(true, Person::raccoon, piePart);
  co_await MoveLocal(racoon, {-20, -11.8F, 0}, 3).Eased(Ease::Linear);
  animatorRacoon->Play("set_pie");
  fxPlayer->PlaySound(kDish, false);
  fxPlayer->StopSound(kSteps);
  co_await Seconds(1);

  co_await RaccoonSays(Voice("am-8"));
  co_await TolboSays("play_talk", Voice("dt-5"));
  TolboGlidesTo("play");
  co_await Seconds(0.5F);
  co_await RaccoonSays(Voice("am-9"));
  SetActiveFaceLookAt(true, Person::tolbo, pie);
  co_await Seconds(0.5F);
  co_await TolboSays("play_talk", Voice("dt-6"));
  TolboGlidesTo("play");
  co_await Seconds(1);
}

Routine Scene17behaviour::Cut() {
  TolboGlidesTo("cut");
  // The knife state gets 0.575 seconds before the sound, the parrot and the pie's kick answer it
  // together.
  co_await Seconds(0.575F);
  fxPlayer->PlaySound(kCut, false);
  Squawk();
  pie->Get<Animator>()->Play("pie_kick");
  SetActiveFaceLookAt(true, Person::tolbo, piePart);
  SetActiveFaceLookAt(true, Person::raccoon, piePart);
  co_await Seconds(1);
}

Routine Scene17behaviour::Persuade() {
  SetActiveFaceLookAt(false, Person::tolbo);
  TolboGlidesTo("prishyur2");
  co_await RaccoonSays(Voice("am-10"));
  co_await Seconds(3);

  SetActiveFaceLookAt(true, Person::tolbo, piePart);
  co_await TolboSays("look_at_pie", Voice("dt-7"));
  SetActiveFaceLookAt(false, Person::tolbo);
  TolboGlidesTo("prishyur2");
  co_await Seconds(2);
  co_await RaccoonSays(Voice("am-11"));

  // This look stays on through dt-8, dt-9 and dt-10, until Eat turns it off.
  SetActiveFaceLookAt(true, Person::tolbo, piePart);
  co_await TolboSays("look_at_pie", Voice("dt-8"));
  TolboGlidesTo("look_at_pie_idle");
  animatorRacoon->SetTrigger("kivaet");
  co_await Seconds(1);
  co_await RaccoonSays(Voice("am-12"));
  co_await Say(Voice("dt-9"));
  co_await Seconds(1);
  // With minus at 0 the whole line is waited out, so eating does not begin over its end.
  co_await TolboSays("look_at_pie", Voice("dt-10"), 0);
}

Routine Scene17behaviour::Eat() {
  TolboGlidesTo("eat");
  animatorRacoon->SetTrigger("hand");
  co_await Seconds(1.8F);
  fxPlayer->PlaySound(kMunch, false);
  co_await Seconds(2.2F);

  animatorTolbo->Play("before_sleep_talk");
  SetActiveFaceLookAt(false, Person::tolbo);
  co_await Say(Voice("dt-11"));
  co_await Say(Voice("dt-12"));
  // Polish has one more line here than the other languages.
  if (InPolish()) co_await Say(Voice("dt-13"));
}

Routine Scene17behaviour::FallAsleep() {
  animatorTolbo->Play("fail");
  // Neither this call nor the move below is awaited. Both run inside the 4-second wait, so the
  // parrot squawks 0.8 seconds before Papa's slide ends.
  After(3.2F, {this, &Scene17behaviour::Squawk});
  Move(tolbo, Vec3(Vec2(tolbo->position()) - Vec2(7, 3), 0), 4).Eased(Ease::Linear);
  co_await Seconds(4);

  animatorRacoon->Play("laugh");
  zzz->SetActive(true);
  fxPlayer->PlaySound(kSnore, true);
  // A muted effects group leaves the snore's level alone.
  if (!AudioControllerBase::GetGroup(StreamGroup::FX).IsMuted()) fxPlayer->SetVolumeLevel(kSnore, 0.25F);
  // Polish says am-13 over the laugh, without the talking trigger, and then am-14 with it. Other
  // languages say just am-13, with the trigger.
  if (InPolish()) {
    co_await Say(Voice("am-13"));
    co_await Seconds(1);
  }
  co_await RaccoonSays(Voice("am-13").Polish("am-14"));
}

// The line is taken by value, so that it lives in the coroutine's own frame while the wait is
// suspended.
Routine Scene17behaviour::RaccoonSays(Line line) {
  animatorRacoon->SetTrigger("say");
  co_await Say(line);
  animatorRacoon->SetTrigger("exit");
}

// Not a coroutine: the glide and the line start on the call, and the caller awaits the returned
// time. A 3-second line with the default minus gives 2.9 seconds, so the next 0.1-second glide can
// overlap its tail.
Seconds Scene17behaviour::TolboSays(std::string_view state, const Line& line, float minus) {
  TolboGlidesTo(state);
  return Seconds(line.Play().TimeLeft() - minus);
}

void Scene17behaviour::Squawk() {
  animatorParrot->Play("parrotAct");
  fxPlayer->PlaySound(kSquawk, false);
}

// The target is read only when isLookAt is true, so calls that end a look leave it out. The two
// sets of face parts get opposite states, which keeps the looking face and the default face from
// showing together.
void Scene17behaviour::SetActiveFaceLookAt(bool isLookAt, Person person, Handle<Object> target) {
  const bool isTolbo = person == Person::tolbo;
  for (const auto& part : isTolbo ? faceForLookAtTolbo : faceForLookAtRaccoon) part->SetActive(isLookAt);
  for (const auto& part : isTolbo ? defFaceTolbo : defFaceRaccoon) part->SetActive(!isLookAt);
  if (isLookAt) (isTolbo ? eyesAdjustTolbo : eyesAdjustRaccoon)->SetTarget(target);
}
