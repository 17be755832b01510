#include "engine/graphics/Screen.h"
#include "engine/ui/UiRect.h"

/// Keeps its rectangle at the edge of a picture of that aspect: the side on a wide screen, otherwise the top.
class RectTransformAligner : public Component {
 public:
  static void Describe(Schema<RectTransformAligner>& schema) { schema.Field("aspect", &RectTransformAligner::aspect); }

 private:
  void OnStart() override {
    _rt = object().Get<UiRect>();
    _rt->resized.Add({this, &RectTransformAligner::Align});
    Align();
  }

  void Align() {
    const Vec2 reach = _rt->area().size() * aspect / 2.F;
    _rt->SetOffset(Screen::Aspect() > 1 ? Vec2(reach.y, _rt->offset().y) : Vec2(_rt->offset().x, reach.x));
  }

  Handle<UiRect> _rt;
  float aspect = 16.F / 9;
};

REGISTER_COMPONENT(RectTransformAligner);
