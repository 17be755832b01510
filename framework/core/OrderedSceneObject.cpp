#include "engine/scene/Action.h"
#include "framework/core/OrderedViewsManager.h"

/// Puts its object on the stack of views, which switches it off while something else lies above it.
class OrderedSceneObject : public Component, public IOrderedView {
 public:
  static void Describe(Schema<OrderedSceneObject>& schema) {
    schema.Field("OnShown", &OrderedSceneObject::OnShown).Field("OnHide", &OrderedSceneObject::OnHide);
  }

  void OnVisibilityChanged(bool visible) override {
    ignoreNext = true;
    object().SetActive(visible);
    ignoreNext = false;
    for (const Action& action : visible ? OnShown : OnHide) action();
  }

 private:
  void OnEnable() override {
    if (!ignoreNext) OrderedViewsManager::AddView(this);
  }

  void OnDisable() override {
    if (!ignoreNext) OrderedViewsManager::RemoveView(this);
  }

  void OnDestroy() override { OrderedViewsManager::RemoveView(this); }

  std::vector<Action> OnShown, OnHide;
  bool ignoreNext = false;  ///< Set while it switches itself.
};

REGISTER_COMPONENT(OrderedSceneObject);
