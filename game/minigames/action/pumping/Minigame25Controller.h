#pragma once

#include <array>
#include <string>

#include "engine/scene/Schema.h"

namespace Torvik {

/// Blowing up Mary's sewn kraken with the bellows: she asks for the first tap until it comes, cheers while the
/// kraken swells, and the story goes on once the last bar is full.
class Minigame25Controller : public Component {
 public:
  static void Describe(Schema<Minigame25Controller>& schema);
  static Handle<Minigame25Controller> Instance();

  bool GetTapAllow() const { return isTapAllow; }
  void ChangeTapState(bool state) { isTapAllow = state; }
  /// 0 for the opening, 1 for the end; anything else does nothing.
  void StartCutscene(int number);

  bool isTapAllow = true;  ///< Taps and draining act.
  bool isFirstTapHeppend = false;
  bool isCutsceneEnd = false;  ///< Cheers may be heard.

  const std::array<std::string, 4> cheerfulPhraseAll{"am-138", "am-139", "am-140", "am-141"};
  const std::array<std::string, 4> cheerfulPhrasePL{"am-151", "am-152", "am-153", "am-154"};

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override { StopRoutines(); }

  Routine First();
  Routine Cheering();
  Routine End();
};

}  // namespace Torvik
