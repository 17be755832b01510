/*
 * Brings the ladle into the pot, then lets StirringTool drive it round its laps. The flag active
 * splits the two phases: while it is set, an easy tap or a hard drag onto the pot starts
 * GoIntoPot, which clears it. After landing, laps come from taps through StartLap or from swipes
 * through SwipedLaps, and each step tints the soup.
 */
#include "game/minigames/kitchen/stirring/Ladle.h"

#include <glm/vec4.hpp>

#include "engine/core/Time.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

REGISTER_COMPONENT(Ladle);

void Ladle::Describe(Schema<Ladle>& schema) {
  schema.Extends<StirringTool>()
      .Field("countsTab", &Ladle::countsTab)
      .Field("colorWater", &Ladle::colorWater)
      .Field("waterRender", &Ladle::waterRender)
      .Field("speadColorSet", &Ladle::speadColorSet)
      .Field("pointToBowler", &Ladle::pointToBowler)
      .Field("pointFinish", &Ladle::pointFinish)
      .Field("timeMove", &Ladle::timeMove)
      .Field("foodInBowlerAnim", &Ladle::foodInBowlerAnim)
      .Field("soundFxMoveBowl", &Ladle::soundFxMoveBowl)
      .Field("soundFxLadle", &Ladle::soundFxLadle)
      .Field("_sliderHolder", &Ladle::sliderHolder)
      .Field("_imageFiller", &Ladle::imageFiller);
}

void Ladle::Activated(bool complexityGame) {
  if (!complexityGame) AllowDrag(object(), 2);
  Begin(complexityGame, "bowler");
}

void Ladle::OnTapped() {
  // In mid-flight active is already false, but canPress waits for the landing, so StartLap ignores
  // an early tap.
  if (!active) {
    StartLap(soundFxLadle);
    return;
  }
  sliderHolder->SetActive(true);
  MyUtilClass::SetSortingLayerToBody(object(), SortingLayer::DownRacon);
  Sound(soundFxMoveBowl).Play();
  Run(GoIntoPot());
}

void Ladle::OnOverlap(Collider& other) {
  if (active && !easyLvl && other.tag() == "bowler") Run(GoIntoPot());
}

Routine Ladle::GoIntoPot() {
  // Cleared first, so that a further overlap cannot start a second flight.
  active = false;
  Tweens::Of(object()).Kill();
  Rotate(object(), toRotation, timeMove);
  const auto dip = [this](int waypoint) {
    if (waypoint == 1) MyUtilClass::SetSortingLayerToBody(object(), SortingLayer::Default);
  };
  co_await Fly(object(), {pointToBowler, pointFinish}, timeMove).OnWaypoint({this, dip});
  canPress = easyLvl;
  if (!easyLvl) Run(SwipedLaps(0.2F));

  co_await Seconds(Talk(MarySays(67)) + (easyLvl ? 1 : 0));
  const Line hint = MarySays(easyLvl ? 65 : 68);
  timeRepeat = Time::Now() + Hint(hint);
  co_await RepeatWhenIdle(hint, repeat);
}

void Ladle::OnStep(int waypoint) {
  const auto parts = [](const Color& color) { return glm::vec4(color.r, color.g, color.b, color.a); };
  // countTab is the lap in progress here, so colorWater needs an entry for each lap or at()
  // throws.
  const glm::vec4 soup =
      MoveTowards(parts(waterRender->color), parts(colorWater.at(countTab)), Time::Delta() * speadColorSet);
  waterRender->color = {soup.r, soup.g, soup.b, soup.a};
  // It passes in front of what floats in the soup, and comes back behind it.
  if (waypoint == 2) SetSortingOrder(-3);
  if (waypoint == 6) SetSortingOrder(-5);
}

void Ladle::OnLapDone() {
  // countTab already includes the lap just done: with countsTab 4 the first lap fills 1/4 = 0.25,
  // and finishMix is set after the third.
  imageFiller->SetFill(static_cast<float>(countTab) / static_cast<float>(countsTab));
  if (countTab == countsTab - 1) foodInBowlerAnim->SetTrigger("finishMix");
}

void Ladle::Finish() {
  sliderHolder->SetActive(false);
  StirringTool::Finish();
}
