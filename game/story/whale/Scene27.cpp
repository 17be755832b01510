/*
 * Times the sponge, the whale's line and his spout by waits, then lets the second of Objects fall.
 * Plot does not change the scene itself: Finish is reached through Instance, two seconds after the
 * whale is bumped by "fish rod".
 */
#include "game/story/whale/Scene27.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/World.h"
#include "game/story/whale/Voyage.h"

REGISTER_COMPONENT(Scene27);

void Scene27::Describe(Schema<Scene27>& schema) {
  schema.Field("Whale", &Scene27::Whale)
      .Field("Tolbo", &Scene27::Tolbo)
      .Field("Objects", &Scene27::Objects)
      .Operation("Finish", &Scene27::Finish);
}

Handle<Scene27> Scene27::Instance() { return World::Find<Scene27>(); }

void Scene27::Finish() { SwitchTo(Scenes::MapScene); }

void Scene27::OnStart() {
  MyUtilClass::SetSortingLayerToBody(Tolbo, SortingLayer::DownRacon);
  Run(Plot());
}

Routine Scene27::Plot() {
  const auto sponge = Objects->child(0)->Get<Animator>();
  sponge->SetEnabled(true);
  co_await Seconds(sponge->ClipLength("sponge_go_away"));
  Whale->SetTrigger("speak");
  co_await SayWhole(Sound("md-10").Polish("md-11"));
  Whale->SetTrigger("fontan");
  Whale->object().child(0)->SetActive(true);
  co_await Seconds(0.5F);
  Tolbo->SetTrigger("up");
  co_await Seconds(Tolbo->ClipLength("flettery_up"));
  // Gravity does the rest: the fall has to end in that bump, or Finish is not called from there.
  Objects->child(1)->Get<PhysicsBody>()->gravityScale = 1;
  Tolbo->SetBool("toIdle", true);
}
