// Small components for trying things out in a scene. The game's own scenes use none of them.

#include "engine/physics/Collider.h"
#include "game/minigames/kitchen/apple_pie/SliceApples.h"

/// Slides `c` from `a` to `b`, by the share `step` each frame.
class t1234 : public Component {
 public:
  static void Describe(Schema<t1234>& schema) {
    schema.Field("a", &t1234::a).Field("b", &t1234::b).Field("c", &t1234::c).Field("step", &t1234::step);
  }

 private:
  void OnUpdate() override {
    c->SetPosition(glm::mix(Vec2(a->position()), Vec2(b->position()), share));
    share = std::min(share + step, 1.F);
  }

  Handle<Object> a, b, c;
  float step = 0;
  float share = 0;
};

namespace trials {

class testing : public Component {
 private:
  void OnStart() override { box = object().Get<Collider>(); }

  Handle<Collider> box;
};

REGISTER_COMPONENT(testing);

}  // namespace trials

/// Takes the event at the end of a slicing clip, and does nothing with it.
class RacoonSlice : public Component {
 public:
  static void Describe(Schema<RacoonSlice>& schema) {
    schema.Field("sliceApples", &RacoonSlice::sliceApples).Operation("SliceFinish", &RacoonSlice::SliceFinish);
  }

 private:
  void SliceFinish() {}

  Handle<SliceApples> sliceApples;
};

REGISTER_COMPONENT(t1234);
REGISTER_COMPONENT(RacoonSlice);
