/*
 * Turns taps into stages of a gun through routines that share countTap, timePlay and isStop.
 * OnClick only counts; Making notices the change, starts or prolongs the dust and shows the stage,
 * while DustFlies waits for timePlay to pass and then offers hints. After the last stage Making
 * waits for the dust too, and raises the shared event that MiniGame18 counts.
 */
#include "game/minigames/painting/gun_making/MakingGun.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioController.h"
#include "game/story/steps/Steps.h"

namespace Nardo {
namespace {

constexpr float kHintSeconds = 3;
constexpr float kFirstBurst = 3, kMoreBurst = 2;
constexpr float kWorkSoundVolume = 0.7F;

struct Events {
  Event<> complete;
};

bool Passed(double moment) { return Time::Now() > moment; }

}  // namespace

void MakingGun::Describe(Schema<MakingGun>& schema) {
  schema.Field("countMaxTap", &MakingGun::countMaxTap)
      .Field("dust", &MakingGun::dust)
      .Field("stageGun", &MakingGun::stageGun);
}

Event<>& MakingGun::onComplete() { return Service<Events>().complete; }

void MakingGun::OnStart() {
  currentSprite = object().Get<SpriteRenderer>();
  if (std::ssize(stageGun) < countMaxTap) {
    Log::Error("The gun {} has {} stages for {} taps", object().Path(), stageGun.size(), countMaxTap);
    // Lowered so that ShowStage cannot read past the list: 3 stages for 4 taps leave 3 taps.
    countMaxTap = static_cast<int>(stageGun.size());
  }
  Run(Making());
  Run(StartHelper(), "StartHelper");
}

void MakingGun::OnClick() {
  if (countTap < countMaxTap) ++countTap;
}

Routine MakingGun::Making() {
  while (true) {
    co_await Until([this] { return countTap != tmpCount; });
    tmpCount = countTap;
    if (isStop) {
      if (isFirst) FirstTap();
      timePlay = Time::Now() + kFirstBurst;
      // After a pause the old routine is still looping over its hints, so it is ended before a new
      // burst.
      StopRoutine("Dust");
      Run(DustFlies(), "Dust");
      co_await Seconds(1);
    } else {
      // With four taps needed, a first tap at second 10 ends the dust at 13; two more during the
      // wait above are taken together and end it at 15.
      timePlay += kMoreBurst;
    }
    ShowStage();
    if (countTap == countMaxTap) {
      co_await Until([this] { return Passed(timePlay); });
      onComplete().Raise();
      co_return;
    }
  }
}

void MakingGun::FirstTap() {
  StopRoutine("StartHelper");
  isFirst = false;
  AudioController::Release(StreamGroup::VOICE);
  Sound("am-27").Polish("am-40").Play();
}

void MakingGun::ShowStage() { currentSprite->sprite = stageGun.at(countTap - 1); }

Routine MakingGun::StartHelper() {
  while (true) {
    co_await Seconds(kHintSeconds);
    Hint();
  }
}

Routine MakingGun::DustFlies() {
  dust->Play();
  soundMaking.Stop();
  soundMaking = Sound("makeGun").Loop(kWorkSoundVolume);
  isStop = false;
  co_await Until([this] { return Passed(timePlay); });
  isStop = true;
  soundMaking.Stop();
  dust->Stop();
  // A gun that has had all its taps gets no more hints.
  if (countTap == countMaxTap) co_return;
  while (true) {
    co_await Seconds(kHintSeconds);
    Hint();
  }
}

void MakingGun::Hint() {
  finger = FingerTutorial(Vyx_Tutorials::Tap(object()));
  finger.Play();
}

REGISTER_COMPONENT(MakingGun);

}  // namespace Nardo
