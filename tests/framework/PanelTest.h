#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "framework/core/WarningPanel.h"
#include "tests/support/GameTest.h"

/// For tests that work panels as a player does.
class PanelTest : public GameTest {
 protected:
  void TapOn(std::string_view path) { Tap(UiEvents::ScreenPoint(*Find(path))); }
  void TapBackdrop() { Tap({20, 20}); }

  /// All the words on the screen, a line for each text.
  static std::string Words() {
    std::string words;
    for (const Handle<Text>& text : World::FindAll<Text>()) words += text->text + "\n";
    return words;
  }

  static int WarningsUp() { return static_cast<int>(World::FindAll<WarningPanel>().size()); }
  /// Lets panels finish opening or closing.
  void Settle() { StepSeconds(0.6); }
};
