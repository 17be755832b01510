#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/toolkit/Karvel/PlayerController.h"

namespace DanceParty {

/// The dance party on the pier: a minute in which taps keep the dancers dancing while their fans throw coins, and then
/// the panels with the count. What follows the last panel is its own button's business.
class Minigame16Controller : public Component {
 public:
  static void Describe(Schema<Minigame16Controller>& schema);
  /// Set at the start.
  static Handle<Minigame16Controller>& instance();

  /// One more coin thrown.
  void UpdateCoins();

  int coinsCount = 0;
  bool danceAllowed = false;  ///< Taps on dancers act.

 private:
  void OnStart() override;
  void OnUpdate() override;

  Routine Party();
  Routine Tutorial();
  Routine Say(const std::string& line);
  void DanceWherePressed() const;

  Handle<PlayerController> tumka;
  Handle<Text> coinsCountText, coinsCountFinalText;
  Handle<Animator> resultPanel, finalPanel;
};

}  // namespace DanceParty
