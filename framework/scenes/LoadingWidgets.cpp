// The three ways to show how far a transition has come.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace {

/// Follows the progress for as long as it is enabled.
class LoadingWidget : public Component {
  virtual void Show(float progress) = 0;
  virtual void Reset() { Show(0); }

  void OnEnable() override {
    Reset();
    SceneLoaderBase::OnLoadProgressChange().Add({this, &LoadingWidget::Show});
  }

  void OnDisable() override { SceneLoaderBase::OnLoadProgressChange().Remove({this, &LoadingWidget::Show}); }
};

class LoadingIndicator : public LoadingWidget {
  void Show(float progress) override { object().Get<Image>()->SetFill(progress); }
};

class LoadingPercent : public LoadingWidget {
  void Show(float progress) override { object().Get<Text>()->text = fmt::format("{:.1f}%", progress * 100); }
  void Reset() override { object().Get<Text>()->text.clear(); }
};

class LoadingProgressRect : public LoadingWidget {
  void Show(float progress) override { object().Get<UiRect>()->anchor.max = {progress, 1}; }
};

}  // namespace

REGISTER_COMPONENT(LoadingIndicator);
REGISTER_COMPONENT(LoadingPercent);
REGISTER_COMPONENT(LoadingProgressRect);
