/*
 * Registers itself as an external link when enabled and withdraws when disabled or destroyed;
 * scene data can do both through the two operations. In between, the ordered views decide when
 * `Show` runs one of the two action lists.
 */
#include "engine/scene/Action.h"
#include "framework/core/ExternalLinksManager.h"

/// An external link whose showing and hiding are left to scene data.
class ExternalLinkComponent : public Component, public IExternalLinkView {
 public:
  static void Describe(Schema<ExternalLinkComponent>& schema) {
    schema.Field("is_static", &ExternalLinkComponent::is_static)
        .Field("OnExternalLinkShow", &ExternalLinkComponent::OnExternalLinkShow)
        .Field("OnExternalLinkHide", &ExternalLinkComponent::OnExternalLinkHide)
        .Operation("CreateLink", &ExternalLinkComponent::CreateLink)
        .Operation("DestroyLink", &ExternalLinkComponent::DestroyLink);
  }

  // Read when the link is added, so a later change of `is_static` takes effect only with the next
  // `CreateLink`.
  bool IsStatic() const override { return is_static; }

  void Show(bool param) override {
    for (const Action& action : param ? OnExternalLinkShow : OnExternalLinkHide) action();
  }

 private:
  void OnEnable() override { CreateLink(); }
  void OnDisable() override { DestroyLink(); }
  // May repeat the removal already made by `OnDisable`.
  void OnDestroy() override { DestroyLink(); }

  void CreateLink() { ExternalLinksManager::AddLink(this); }
  void DestroyLink() { ExternalLinksManager::DeleteLink(this); }

  bool is_static = false;
  std::vector<Action> OnExternalLinkShow, OnExternalLinkHide;
};

REGISTER_COMPONENT(ExternalLinkComponent);
