/*
 * Registers a listener and returns the handler itself, so calls can be chained.
 */
#include "framework/core/PointerClickHandler.h"

REGISTER_COMPONENT(PointerClickHandler);

PointerClickHandler& PointerClickHandler::OnClick(Callback<const UiPointer&> handler) {
  click.Add(std::move(handler));
  return *this;
}
