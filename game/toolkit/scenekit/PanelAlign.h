#pragma once

#include "engine/graphics/SpriteRenderer.h"

/// A panel of sprites that docks to an edge of the screen and slides in and out. It moves only if it has a parent.
class PanelAlign : public Component {
 public:
  enum class PanelType { left, right, top, bottom };
  enum class PanelState { hide, show, shownNow, hiddenNow };

  static void Describe(Schema<PanelAlign>& schema);

  void ShowPanel();
  void HidePanel();
  /// Draws its sprites that much above their own orders.
  void SetManual__OrderInLayer(int orderInLayer);
  void ReturnDefault__OrderInLayer() { SetManual__OrderInLayer(0); }

  static void ShowAllPanels();
  /// But for those that are `isNeverHide`.
  static void HideAllPanels();
  static Handle<PanelAlign> GetPanel(std::string_view name);
  static Handle<PanelAlign> ShowPanel(std::string_view name);
  static void HidePanel(std::string_view name);
  /// Panels take touches whether shown or not, so this only checks the name.
  static void TurnColliders(std::string_view name, bool on);

  PanelState currentPanelState = PanelState::hide;

 private:
  struct OrdersLayerParams {
    Handle<SpriteRenderer> currentSprite;
    int defaultOrderInLayer;
  };

  static Handle<PanelAlign> RequirePanel(std::string_view name);

  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;

  Vec2 Inwards() const;
  /// The middle of its edge, moved inwards by a share of the screen.
  Vec3 PlaceAt(float share) const;
  Vec3 HiddenPlace() const;
  void SlideTo(Vec3 place, int steps);
  bool IsAt(Vec3 place) const;

  PanelType currentPanelType = PanelType::left;
  float deltaStepHide = 0.1F;
  float deltaStepShow = 0.1F;
  bool needChangeLayers = false;
  bool isNeverHide = false;

  Handle<Object> targetPos;
  float defaultCameraOrtoSize = 5;
  std::vector<OrdersLayerParams> list_orderParams;
};
