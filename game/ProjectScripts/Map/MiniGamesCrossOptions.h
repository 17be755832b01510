#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "framework/scenes/Scenes.h"

/// A point of the map: where its two buttons lead, when it opens, and how it shows itself.
class MiniGamesCrossOptions : public Component {
 public:
  static void Describe(Schema<MiniGamesCrossOptions>& schema);

  /// Whether the player is still new enough to be shown the fingers.
  static bool IsTutorial();

  /// Hides every other point, and shows this one's location marker or else its buttons.
  void Show(bool onlyLocation);
  void Hide();
  /// Stops urging the player to press the game's button.
  void CalmButtons();

  Scenes m_CatScene = Scenes::None;  ///< The episode's first scene.
  Scenes m_MiniGameScene = Scenes::None;
  int m_CompleteToOpen = 0;
  bool m_IsActive = false;
  bool m_IsFreeUnlock = false;  ///< Marks the points that have the tutorial's fingers.
  Handle<Button> m_VideoButton, m_MiniGameButton;
  Handle<Animator> m_ButtonsAnimator, m_LocationAnimator;
  Handle<Object> m_TutorialLocationFinger, m_TutorialButtonsFinger;

 private:
  void OnCreate() override;

  void ShowLocation(bool shown);
  void UrgeButtons(bool urge);
  void Later(float seconds, std::function<void()> step);
  bool Teaches() const { return m_IsFreeUnlock && IsTutorial(); }
  Handle<Animator> MiniGamePulseAnimator() const;
};
