/*
 * When created, it looks up the object's rect and, if the object has an animator, sets that to
 * unscaled time.
 */
#include "framework/core/ControlHandler.h"

#include "engine/animation/Animator.h"
#include "framework/core/RectTransformUtils.h"

void ControlHandler::OnCreate() {
  rectTransform = object().Get<UiRect>();
  if (const auto animator = object().Get<Animator>()) animator->unscaled = true;
  if (center_pivot && rectTransform) RectTransformUtils::CenterPivot(*rectTransform);
}
