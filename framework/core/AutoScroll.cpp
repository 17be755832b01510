#include "engine/tween/Motions.h"
#include "engine/ui/ScrollView.h"

/// Moves the scroll view on its object from item to item, round and round.
class AutoScroll : public Component {
 public:
  static void Describe(Schema<AutoScroll>& schema) {
    schema.Field("interval", &AutoScroll::interval)
        .Field("animationDuration", &AutoScroll::animationDuration)
        .Field("oneWay", &AutoScroll::oneWay);
  }

  float interval = 0;
  float animationDuration = 1;
  /// Instead of scrolling back, it goes on to a copy of the first item and jumps from there to the real one.
  bool oneWay = false;

 private:
  void OnCreate() override {
    scrollRect_ = object().Get<ScrollView>();
    scrollRect_->SetHorizontalPosition(0);
    Object& content = scrollRect_->content->object();
    if (content.childCount() < 2) return;
    if (oneWay) content.child(0)->Clone(content);
    itemAmount_ = content.childCount();
  }

  void OnStart() override {
    if (itemAmount_ > 0) Run(Scroll());
  }

  Routine Scroll() {
    const Callback<float> place{scrollRect_.get(), &ScrollView::SetHorizontalPosition};
    for (int currentItem = 0;;) {
      const float target = static_cast<float>(currentItem) / static_cast<float>(itemAmount_ - 1);
      const Tween move = Animate(scrollRect_->position().x, target, animationDuration, place).For(object());
      if (++currentItem == itemAmount_) {
        currentItem = oneWay ? 1 : 0;
        if (oneWay) move.OnComplete([place] { place(0); });
      }
      co_await RealSeconds(interval);
    }
  }

  Handle<ScrollView> scrollRect_;
  int itemAmount_ = 0;
};

REGISTER_COMPONENT(AutoScroll);
