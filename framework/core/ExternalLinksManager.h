#pragma once

#include "framework/core/OrderedViewsManager.h"

/// A link that leads out of the game. A static one gives way to every panel.
class IExternalLinkView : public IOrderedView {
 public:
  virtual bool IsStatic() const = 0;
  virtual void Show(bool param) = 0;

 private:
  void OnVisibilityChanged(bool visible) final { Show(visible); }
};

/// Puts such links on the stack of views.
class ExternalLinksManager {
 public:
  static void AddLink(IExternalLinkView* externalLink);
  static void DeleteLink(IExternalLinkView* externalLink);
};
