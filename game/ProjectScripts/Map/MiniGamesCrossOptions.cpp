/*
 * Shows and hides a map point by switching the `isActive` flag of its animators. The points know
 * of one another only through one shared event, which each joins in `OnCreate`: `Show` raises it
 * first, so the listening points fold away before the new one opens. The opening steps then follow
 * through `Later`. The tutorial fingers go along with these steps on the points marked
 * `m_IsFreeUnlock`.
 */
#include "game/ProjectScripts/Map/MiniGamesCrossOptions.h"

#include "engine/core/Service.h"
#include "engine/tween/Motions.h"
#include "game/ProjectScripts/Map/UpdateProgress.h"

namespace {

constexpr const char* kActive = "isActive";

struct AllPoints {
  Event<> m_OnNeedHideAll;
};

}  // namespace

REGISTER_COMPONENT(MiniGamesCrossOptions);

void MiniGamesCrossOptions::Describe(Schema<MiniGamesCrossOptions>& schema) {
  using Point = MiniGamesCrossOptions;
  schema.Field("m_CatScene", &Point::m_CatScene)
      .Field("m_MiniGameScene", &Point::m_MiniGameScene)
      .Field("m_CompleteToOpen", &Point::m_CompleteToOpen)
      .Field("m_IsFreeUnlock", &Point::m_IsFreeUnlock)
      .Field("m_VideoButton", &Point::m_VideoButton)
      .Field("m_MiniGameButton", &Point::m_MiniGameButton)
      .Field("m_ButtonsAnimator", &Point::m_ButtonsAnimator)
      .Field("m_LocationAnimator", &Point::m_LocationAnimator)
      .Field("m_TutorialLocationFinger", &Point::m_TutorialLocationFinger)
      .Field("m_TutorialButtonsFinger", &Point::m_TutorialButtonsFinger)
      .Operation("Show", &Point::Show)
      .Operation("Hide", &Point::Hide);
}

// A progress of 0 or 1 counts as the tutorial; from 2 on this is false.
bool MiniGamesCrossOptions::IsTutorial() { return UpdateProgress::Progress() < 2; }

void MiniGamesCrossOptions::OnCreate() {
  Service<AllPoints>().m_OnNeedHideAll.Add({this, &MiniGamesCrossOptions::Hide});
}

void MiniGamesCrossOptions::Show(bool onlyLocation) {
  // This point listens too, so it also hides itself here. That is why its own flags are set only
  // after the event, and 0.1 seconds later.
  Service<AllPoints>().m_OnNeedHideAll.Raise();
  if (onlyLocation) return Later(0.1F, [this] { ShowLocation(true); });
  ShowLocation(false);
  Later(0.1F, [this] { m_ButtonsAnimator->SetBool(kActive, true); });
  // One second after the buttons are told to open, so the pulse does not start together with them.
  Later(1.1F, [this] { UrgeButtons(true); });
}

void MiniGamesCrossOptions::Hide() {
  m_ButtonsAnimator->SetBool(kActive, false);
  m_LocationAnimator->SetBool(kActive, false);
  if (Teaches()) m_TutorialLocationFinger->SetActive(false);
  CalmButtons();
}

void MiniGamesCrossOptions::CalmButtons() { UrgeButtons(false); }

void MiniGamesCrossOptions::ShowLocation(bool shown) {
  m_LocationAnimator->SetBool(kActive, shown);
  if (m_IsFreeUnlock) m_TutorialLocationFinger->SetActive(shown);
}

void MiniGamesCrossOptions::UrgeButtons(bool urge) {
  MiniGamePulseAnimator()->SetBool(kActive, urge);
  if (Teaches()) m_TutorialButtonsFinger->SetActive(urge);
}

void MiniGamesCrossOptions::Later(float seconds, std::function<void()> step) {
  After(seconds, {this, std::move(step)}).Unscaled();
}

Handle<Animator> MiniGamesCrossOptions::MiniGamePulseAnimator() const {
  // Inactive objects are searched as well, so that the pulse can be found while the animator's
  // object is switched off.
  return m_MiniGameButton->object().GetBeneath<Animator>(Inactive::Include);
}
