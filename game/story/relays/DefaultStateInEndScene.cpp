#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

/// Leaves no tween and no slowed time behind when its scene ends or its restart button is pressed.
class DefaultStateInEndScene : public Component {
 public:
  static void Describe(Schema<DefaultStateInEndScene>& schema) {
    schema.Field("btn", &DefaultStateInEndScene::btn).Field("isBtnReload", &DefaultStateInEndScene::isBtnReload);
  }

 private:
  void OnCreate() override {
    Time::SetScale(1);
    btn->clicked.Add({this, &DefaultStateInEndScene::Reload});
  }

  void OnDestroy() override {
    Time::SetScale(1);
    if (!isBtnReload) Tweens::All().Kill();
  }

  void Reload() {
    Tweens::All().Kill();
    isBtnReload = true;
  }

  Handle<Button> btn;
  bool isBtnReload = false;
};

REGISTER_COMPONENT(DefaultStateInEndScene);
