#pragma once

#include "game/ProjectScripts/Map/MinigamesLoader.h"
#include "game/ProjectScripts/Map/TouchManager.h"

namespace Map {

/// The map's controller: taps on points, the selected point's two buttons, and the countdown that takes an idle player
/// to the current point's game.
class Main : public Component {
 public:
  static void Describe(Schema<Main>& schema);

  static Handle<Main> Instance();
  /// Of the file that `SaveHelper` reads.
  static std::string Path();
  /// Whether there is UI under the pointer, other than objects of that name.
  static bool IsPointerOverUIObject(std::string_view ignoreName);

  void SelectLevel(Handle<MiniGamesCrossOptions> select, bool onlyLocation);
  void OpenVideo();
  void OpenMiniGame();
  /// For a tap: a child who touches the map is not idle, so a game that was about to open waits for a whole new
  /// countdown.
  void ResetTimer();
  /// For a drag step: it puts the countdown off, but not a game that is already about to open.
  void PutOffTimer() { TimeLeft = baseTimer; }

  /// While it is set, the idle countdown runs.
  bool StartTimer = true;
  float TimeLeft = 10;
  Handle<MinigamesLoader> Loader;
  Handle<TouchManager> Touch;
  Handle<Camera> mainCamera;
  Handle<MiniGamesCrossOptions> selected;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  /// One frame of the idle countdown.
  void LoadCurrentActiveGame();
  Routine LoadGameEffect();
  void WatchTaps();
  void Leave(Handle<Object> buttonFace, Scenes MiniGamesCrossOptions::*target);

  float baseTimer = 0;
  RoutineHandle autoOpen_;
  Handle<MiniGamesCrossOptions> focus;  ///< The point under the last press.
};

}  // namespace Map
