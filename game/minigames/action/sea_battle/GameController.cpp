/*
 * Runs a timed game at sea with an interlude below deck, as a chain of callbacks. At sea a tween
 * fills the bar, and OnUpdate changes the scene when it is full. Pause halts that tween and leads
 * by a fade to GoBelow and the pumping, where each accepted touch is a stroke. Once the bags are
 * used up and the water is low, StrokeEnd calls Drain, and UnPause and BackToTheLanes restore the
 * sea.
 */
#include "game/minigames/action/sea_battle/GameController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/tween/Motions.h"
#include "framework/ads/AdsManager.h"
#include "framework/audio/AudioControllerBase.h"
#include "game/minigames/action/lanes/ShipController.h"
#include "game/minigames/action/lanes/TargetGenerator.h"
#include "game/story/steps/Steps.h"
#include "game/toolkit/scenekit/Constants.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

namespace SeaBattle {
namespace {

// Heights of the water below deck.
constexpr float kFull = -3.98F, kLowEnough = -6.35F, kDrained = -8.35F;
// Drain leaves the water at x 0 and GoBelow sets only its height, so the x for another time below
// comes from here.
constexpr Vec2 kAfterwards{0.77F, kLowEnough};
constexpr float kFade = 0.5F;
constexpr int kBags = 4;

}  // namespace

void GameController::Describe(Schema<GameController>& schema) {
  using Self = GameController;
  schema.Field("_miniGame", &Self::_miniGame)
      .Field("_inShip", &Self::_inShip)
      .Field("_obstaclesHolder", &Self::_obstaclesHolder)
      .Field("_fadeScreen", &Self::_fadeScreen)
      .Field("_workProgress", &Self::_workProgress)
      .Field("durationOfTheGame", &Self::durationOfTheGame)
      .Field("targetGenerator", &Self::targetGenerator)
      .Field("ship", &Self::ship)
      .Field("_water", &Self::_water)
      .Field("hole", &Self::hole)
      .Field("_pompa", &Self::_pompa)
      .Field("_charsAnimators", &Self::_charsAnimators)
      .Field("_bags", &Self::_bags)
      .Field("bagsPositions", &Self::bagsPositions)
      .Field("cornerPosition", &Self::cornerPosition)
      .Field("tolbo", &Self::tolbo)
      .Field("seaHud", &Self::seaHud)
      .Field("next", &Self::next)
      .Field("hidesBanner", &Self::hidesBanner)
      .Field("worryLoops", &Self::worryLoops)
      .Operation("ThrowBag", &Self::ThrowBag)
      .Operation("InitContainers", &Self::InitContainers);
}

Handle<GameController> GameController::Instance() { return World::Find<GameController>(Inactive::Include); }

void GameController::OnCreate() {
  // The first bag's place serves for all of them when BackToTheLanes puts them back.
  startPositionBag = _bags.at(0)->position();
  progress = _workProgress->Get<Image>();
  MyUtilClass::ChangeSortingOrderToBody(tolbo, 15);
}

void GameController::OnStart() {
  tolboAnim = tolbo->Get<Animator>();
  Run(InitIndicator());
}

Routine GameController::InitIndicator() {
  co_await Seconds(0.7F);
  co_await Introduce();
  targetGenerator->SetActive(true);
  co_await Seconds(0.7F);
  progressTween =
      Animate(progress->fill(), 1, durationOfTheGame, {this, [this](float fill) { progress->SetFill(fill); }})
          .For(_workProgress);
}

Routine GameController::Introduce() {
  tolboAnim->SetBool("TalkBool", true);
  co_await Say(Sound("tb-76").Polish("tb-144"));
  const bool easy = EasyMode();
  Log::Info("{}", easy ? 1 : 2);
  co_await Say(easy ? Sound("tb-77").Polish("tb-145") : Sound("tb-78").Polish("tb-146"));
  tolboAnim->SetBool("TalkBool", false);
}

void GameController::OnUpdate() {
  // This runs each frame, so gameIsOver keeps the scene change from being asked for again.
  if (gameIsOver || progress->fill() <= 0.99F) return;
  gameIsOver = true;
  SwitchTo(next);
}

void GameController::ShowSeaHud(bool shown) const {
  BarContainer()->SetActive(shown);
  for (const Handle<Object>& part : seaHud) part->SetActive(shown);
}

// Hiding records only the things that were showing, and showing empties the list. A second hiding
// in a row adds nothing, since it finds nothing active.
void GameController::SetActiveAllObstacles(bool active) {
  if (active) {
    for (const Handle<Object>& thing : hiddenByPause) {
      if (thing) thing->SetActive(true);  // Some may have been cleared away meanwhile.
    }
    hiddenByPause.clear();
    return;
  }
  for (const Handle<Object>& thing : _obstaclesHolder->Children()) {
    if (!thing->activeSelf()) continue;  // Gold that was taken and junk that hit stay gone.
    thing->SetActive(false);
    hiddenByPause.push_back(thing);
  }
}

// The callback waits for the half-second fade to finish, which lets callers swap sea and deck
// while the screen is covered.
void GameController::FadeScreen(float alpha, Callback<> then) {
  Fade(_fadeScreen, alpha, kFade).Eased(Ease::Linear).OnComplete(std::move(then));
}

// isPause is set at once, but the tweens handed to AddTweenToStack are halted 1.6 seconds later,
// which also catches those added in the meantime. Each moves to _unPausedTweens, the list that
// BackToTheLanes plays.
void GameController::Pause() {
  progressTween.Pause();
  isPause = true;
  ShowSeaHud(false);
  After(1.6F, {this,
               [this] {
                 for (; !_pausedTweens.empty(); _pausedTweens.pop_back()) {
                   const Tween& tween = _pausedTweens.back();
                   if (tween.playing()) tween.Pause();
                   _unPausedTweens.push_back(tween);
                 }
                 FadeScreen(1, {this, &GameController::GoBelow});
               }})
      .Unscaled();
}

void GameController::GoBelow() {
  SetActiveAllObstacles(false);
  _miniGame->SetActive(false);
  secondPhase = Run(SoundSecondPhase());
  if (hidesBanner) AdsManager::HideSmallBanner();
  _inShip->SetActive(true);
  stopWater = false;
  _water->SetY(kFull);
  _charsAnimators.at(0)->Play("pirat Beliy pompaIdleLeft");
  _charsAnimators.at(1)->Play("pirat Beliy pompaIdleRight");
  FadeScreen(0, {this, [this] {
                   _moveWaterUp = true;
                   Run(MoveWaterUp());
                 }});
}

Routine GameController::MoveWaterUp() {
  while (_moveWaterUp) {
    // The leak adds 0.15 * 0.95 = 0.1425 units a second, so rising the 2.37 units from kLowEnough
    // to kFull takes nearly 17 seconds. Once stopWater is set it adds nothing.
    if (Water() < kFull && !stopWater) _water->SetY(Water() + WATER_SPEED_UP * 0.95F * Time::Delta());
    co_await NextFrame();
  }
}

void GameController::OnTouchDown(const Gesture& gesture) {
  // A touch counts only while _moveWaterUp is set, on something that Physics finds, with the last
  // stroke over and the water above kLowEnough. If the water is that low before the bags are used
  // up, the leak has to lift it first.
  if (!_moveWaterUp || !_playAnimations || !Physics::At(gesture.point) || Water() <= kLowEnough) return;
  _water->SetY(Water() - WATER_SPEED_DAWN * 0.95F * Time::Delta());
  _playAnimations = false;
  Sound("pump").Play();
  _pompa->SetTrigger("Set_pompa_move");
  // With all four bags thrown the hole closes and the leak stops, so later strokes are not undone.
  // Until then each stroke also sets off the bag pirate.
  if (_index >= kBags) {
    hole->SetActive(false);
    stopWater = true;
    ++_index;
  } else {
    _charsAnimators.at(2)->SetTrigger("Set_pirate_move");
  }
  for (int pumper : {0, 1}) _charsAnimators.at(pumper)->SetTrigger("Set_pirate_move");
  // The bag pirate's clip sets the length of a stroke even when he stays idle, and no other touch
  // is taken before it ends.
  _time = _charsAnimators.at(2)->ClipLength("pirat Beliy s meshkom");
  After(_time, {this, &GameController::StrokeEnd}).Unscaled();
}

void GameController::StrokeEnd() {
  _playAnimations = true;
  // Both are needed: with the hole still open, a low level would rise again.
  if (_index >= kBags && Water() < kLowEnough) Drain();
}

void GameController::Drain() {
  _moveWaterUp = false;
  // A trigger still waiting could pull the pumpers out of the idle pose after the cross-fade.
  for (int pumper : {0, 1}) {
    _charsAnimators.at(pumper)->ResetTrigger("Set_pirate_move");
    _charsAnimators.at(pumper)->CrossFade("pirat Beliy idel001", 0.25F);
  }
  _pompa->ResetTrigger("Set_pompa_move");
  hole->SetActive(false);
  Move(_water, Vec2(0, kDrained), kFade)
      .Eased(Ease::Linear)
      .OnComplete({this, [this] {
                     // Until this runs, a late call of ThrowBag finds the count at four or more
                     // and moves no bag.
                     After(1.2F, {this, [this] { _index = 0; }}).Unscaled();
                     UnPause();
                   }});
}

void GameController::ThrowBag() {
  if (_index < kBags) {
    const Handle<Object> bag = _bags.at(_index), landing = bagsPositions.at(_index);
    Sound("throw_bag").Play();
    bag->SetActive(true);
    bag->SetPosition(cornerPosition->position());
    // On landing the bag that flew is hidden and the one lying ready there is shown. Both handles
    // are captured, since _index has moved on by then.
    FollowPath(bag, {landing->position()}, 0.5F).Eased(Ease::Linear).OnComplete({this, [bag, landing] {
                                                                                   bag->SetActive(false);
                                                                                   landing->SetActive(true);
                                                                                 }});
  }
  ++_index;
}

Routine GameController::SoundSecondPhase() {
  soundSecondPhase.Stop();
  soundSecondPhase = AudioControllerBase::Play("worrying_when_damage").Loop(worryLoops).Start();
  co_await Say(Sound("tb-82").Polish("tb-150"));
  co_await Say(Sound("tb-83").Polish("tb-151"));
  co_await Seconds(1.5F);
  // Has no end of its own: UnPause stops the routine.
  while (true) {
    co_await Say(Sound("tb-56").Polish("tb-124"));
    co_await Seconds(Random::Range(0.5F, 2));
  }
}

void GameController::UnPause() {
  secondPhase.Stop();
  Run(FinishSoundSecondPhase());
}

Routine GameController::FinishSoundSecondPhase() {
  AudioControllerBase::Release(true);
  co_await SayWhole(Sound("tb-84").Polish("tb-152"), 1);
  _playAnimations = true;
  soundSecondPhase.Stop();
  FadeScreen(1, {this, &GameController::BackToTheLanes});
}

// Runs while the screen is covered, and also makes things ready for another trip below: bags home,
// hole showing. The bar's tween goes on only when the picture is clear, so the bar stands still
// during the fade.
void GameController::BackToTheLanes() {
  for (std::size_t bag = 0; bag < _bags.size(); ++bag) {
    bagsPositions.at(bag)->SetActive(false);
    _bags.at(bag)->SetPosition(startPositionBag);
  }
  _inShip->SetActive(false);
  if (hidesBanner) AdsManager::ShowSmallBanner(BannerPosition::Undefined);
  _miniGame->SetActive(true);
  // Kept, so that a later return plays them again; those that have finished do nothing.
  for (const Tween& tween : _unPausedTweens) tween.Play();
  hole->SetActive(true);
  isPause = false;
  ShowSeaHud(true);
  targetGenerator->Get<Lanes::TargetGenerator>()->StartGeneration();
  ship->Get<Lanes::ShipController>()->SetFullHelth();
  SetActiveAllObstacles(true);
  FadeScreen(0, {this, [this] {
                   progressTween.Play();
                   _water->SetPosition(kAfterwards);
                 }});
}

REGISTER_COMPONENT_AS(GameController, "mini_game13.GameController");

}  // namespace SeaBattle
