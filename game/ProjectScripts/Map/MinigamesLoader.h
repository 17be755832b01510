#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"
#include "game/ProjectScripts/Map/MiniGamesCrossOptions.h"

/// Sets the map up from the stored progress: opens the points, lays the ropes and brings the current point into view.
class MinigamesLoader : public Component {
 public:
  static void Describe(Schema<MinigamesLoader>& schema);

  /// Narrows the map on screens near 4:3, and gives it back its own shape on any other.
  void SetBackBounds();
  /// The entry that the progress has just reached, or nothing once the whole path is done.
  Handle<Object> GetCurrentActiveGame() const;
  void LoadActiveGames();
  /// Pulses the current point for as long as the map's idle countdown runs.
  void ActiveGameScaling();
  void SwitchOnNewRope();

  Handle<MiniGamesCrossOptions> CurrentPoint() const;

  Handle<Object> Bg;
  std::vector<Handle<Object>> MiniGameButtons;  ///< The entries of the path, in order.
  std::vector<Handle<Object>> Ropes;            ///< One for each entry but the first, and leading to it.
  Handle<Object> CurrentActiveGame;
  Handle<Camera> mainCamera;
  float leftBoard = 0, rightBoard = 0;
  int maxLvl = 0;

 private:
  void OnStart() override;
  /// A window that changes its shape gets the map fitted to it anew.
  void OnUpdate() override;

  Routine OpenMap();
  void ShowCurrentPoint() const;
  void BringIntoView(const Object& target) const;
  Handle<Graphic> RopeTo(std::size_t entry) const;

  int _current = 0;
  int countShowRope = 0;  ///< The progress up to which ropes have been faded in before.
  float fittedAspect_ = 0;
  float chartWidth_ = 1;           ///< The map's own scale across, before any narrowing.
  std::vector<Vec3> entryScales_;  ///< The entries' own scales, likewise.
};
