/*
 * Swells one element at a time in a single endless routine, with a pause between turns. The punch
 * is unscaled and the wait counts real seconds, so a stopped game clock does not hold it.
 */
#include "engine/tween/Motions.h"
#include "game/toolkit/scenekit/ExtensionsX.h"

/// Makes its elements swell one after the other, for ever.
class ElementHighlighter : public Component {
 public:
  static void Describe(Schema<ElementHighlighter>& schema) {
    schema.Field("elements", &ElementHighlighter::elements)
        .Field("scaleMultiply", &ElementHighlighter::scaleMultiply)
        .Field("duration", &ElementHighlighter::duration)
        .Field("interval", &ElementHighlighter::interval);
  }

 private:
  void OnEnable() override {
    // The running test keeps a second enabling from starting a second round. An empty list must
    // not get through, as `Highlight` takes a remainder by its size.
    if (!highlighting_.running() && ExtensionsX::HasElements(elements)) highlighting_ = Run(Highlight());
  }

  Routine Highlight() {
    for (std::size_t index = 0;; index = (index + 1) % elements.size()) {
      // The punch is what is added to the scale, so 1.1 becomes a punch of 0.1.
      PunchScale(elements[index], Vec3(scaleMultiply - 1), duration, {.vibrato = 0, .elasticity = 0}).Unscaled();
      co_await RealSeconds(duration + interval);
    }
  }

  std::vector<Handle<Object>> elements;
  float scaleMultiply = 1.1F;
  float duration = 1;
  float interval = 1;
  RoutineHandle highlighting_;
};

REGISTER_COMPONENT(ElementHighlighter);
