/*
 * Lets Plot stage the jump and send the pirates off while OnUpdate watches how many have gone.
 * Each pirate finds this scene through Instance and adds one to `PiratesCounter` at the end of his
 * run. The count is compared for equality with the size of the list, so each listed pirate has to
 * run off exactly once.
 */
#include "game/story/camp/Scene19.h"

#include "engine/graphics/Screen.h"
#include "engine/scene/World.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

REGISTER_COMPONENT(Scene19);

void Scene19::Describe(Schema<Scene19>& schema) {
  schema.Field("Tolbo", &Scene19::Tolbo)
      .Field("Mary", &Scene19::Mary)
      .Field("Barrel", &Scene19::Barrel)
      .Field("Pirates", &Scene19::Pirates)
      .Operation("Finish", &Scene19::Finish);
}

Handle<Scene19> Scene19::Instance() { return World::Find<Scene19>(); }

void Scene19::OnStart() {
  // A squarish screen would cut the barrel off.
  if (Screen::Aspect() < 1.5F) Barrel->object().parent()->MoveBy({-0.38F, 0});
  MyUtilClass::SetSortingLayerToBody(Mary, SortingLayer::Tumka);
  Run(Plot());
}

void Scene19::OnUpdate() {
  // `_finish` keeps later frames from switching again. An empty list ends the scene on the first
  // update, as 0 equals 0.
  if (!_finish && PiratesCounter == std::ssize(Pirates)) Finish();
}

Routine Scene19::Plot() {
  Mary->SetTrigger("pie");
  co_await Seconds(3);
  co_await JumpOut();
  Tolbo->SetTrigger("talk");
  co_await SayWhole(Sound("tb-16"));
  Tolbo->SetTrigger("run");
  co_await Seconds(1);

  // Not awaited, so the pirates leave one by one while she is still scolding.
  Run(Scold(Sound("am-6").Polish("am-5")));
  for (const auto& pirate : Pirates) {
    co_await Seconds(Random::Range(0.5F, 1.1F));
    pirate->SetAnimationState("run");
  }
}

Routine Scene19::JumpOut() {
  Barrel->SetTrigger("open");
  Sound("Belosnezka zalezla v bochky").Play();
  co_await Seconds(0.34F);
  Tolbo->SetTrigger("jump");
  Mary->SetTrigger("surprised");
  // By then she has cleared the rim.
  CallAfter(0.3F, {this, [this] { MyUtilClass::SetSortingLayerToBody(Tolbo, SortingLayer::DownRacon); }});
  // A jump clip of 1.2 seconds holds the plot for 1.7, and the half second added means the layer
  // change at 0.3 falls within the wait.
  co_await Seconds(MyUtilClass::GetClipTime(Tolbo, "jump") + 0.5F);
}

Routine Scene19::Scold(Line line) {
  Mary->SetTrigger("angry");
  co_await SayWhole(line);
  Mary->SetTrigger("idle");
}

void Scene19::Finish() {
  _finish = true;
  SwitchTo(Scenes::MapScene);
}
