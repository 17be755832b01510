#pragma once

/// Something that lies over the game, such as a panel or a banner.
class IOrderedView {
 public:
  virtual ~IOrderedView() = default;

  virtual void OnVisibilityChanged(bool visible) = 0;
};

/// The stack of views. Only those of the highest order are visible, and none is during a full-screen ad. A view removes
/// itself before it ends.
class OrderedViewsManager {
 public:
  /// Order 0 puts it above all that are there.
  static void AddView(IOrderedView* view, int order = 0);
  /// The view itself gets no notice.
  static void RemoveView(IOrderedView* view);
  static void SetVisibility(bool visible);
  /// Tells the views whether they are visible; if `simple`, only those of the two highest orders.
  static void Refresh(bool simple);
};
