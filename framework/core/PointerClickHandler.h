#pragma once

#include "engine/core/Event.h"
#include "framework/core/PointerClickBase.h"

/// Passes the clicks on its object on to whoever listens.
class PointerClickHandler : public PointerClickBase {
 public:
  PointerClickHandler& OnClick(Callback<const UiPointer&> handler);

  Event<const UiPointer&> click;

 private:
  void Click(const UiPointer& eventData) override { click.Raise(eventData); }
};
