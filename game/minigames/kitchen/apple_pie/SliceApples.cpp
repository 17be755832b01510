/*
 * Turns taps into cuts with two counters: OnTap raises countTapPress at once, while PlayCuts works
 * through the taps one animation at a time. It ends after needCountTap cuts, or sooner if
 * ManagerFinish has emptied the list of apples.
 */
#include "game/minigames/kitchen/apple_pie/SliceApples.h"

#include "framework/audio/AudioController.h"
#include "game/minigames/kitchen/KitchenController.h"

REGISTER_COMPONENT(SliceApples);

void SliceApples::Describe(Schema<SliceApples>& schema) {
  schema.Field("needCountTap", &SliceApples::needCountTap)
      .Field("managersApple", &SliceApples::managersApple)
      .Field("cuttingBoard", &SliceApples::cuttingBoard)
      .Field("knife", &SliceApples::knife)
      .Field("soundFx", &SliceApples::soundFx)
      .Operation("AfterCut1", &SliceApples::AfterCut1)
      .Operation("BoardAnim", &SliceApples::BoardAnim);
}

void SliceApples::OnStart() {
  KitchenController::instance()->RepeatingTalk(MarySays(82).key());
  Gestures::Listen(GestureKind::Tap, this, &SliceApples::OnTap);
  Run(PlayCuts());
}

void SliceApples::OnTap(const Gesture& gesture) {
  if (gesture.IsOnTag("miniGame4/slicedPart") || gesture.IsOnTag("CuttingBoard")) ++countTapPress;
}

Routine SliceApples::PlayCuts() {
  const Handle<Animator> mamaRacoon = object().Get<Animator>();
  knife->SetActive(true);
  // Three quick taps set countTapPress to 3, so turns 0, 1 and 2 run without waiting for a tap,
  // and turn 3 waits for a fourth.
  for (int countTapPlay = 0; countTapPlay < needCountTap && !managersApple.empty(); ++countTapPlay) {
    while (countTapPress <= countTapPlay) co_await NextFrame();
    Random::Pick(managersApple)->SliceApple();
    RandCutSound();
    mamaRacoon->ResetTrigger("exit");
    co_await NextFrame();
    mamaRacoon->SetTrigger("tap1");
    // Gives the animator time to enter the cutting clip, so that the next wait is for that clip
    // and not the one before it.
    co_await Seconds(0.1F);
    co_await CurrentAnimation(mamaRacoon);
    if (countTapPlay == 0) co_await Seconds(KitchenController::instance()->RepeatingTalk(MarySays(27).key()));
  }
  knife->SetActive(false);
}

void SliceApples::RandCutSound() {
  AudioController::Release(true);
  MarySays(Random::Int(43, 48)).Play();
}

void SliceApples::AfterCut1() { Sound(soundFx + std::to_string(Random::Int(1, 4))).Play(); }
