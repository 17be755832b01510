#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/effects/Polyline.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tween.h"

/// Drawing a weather vane on a sheet of tin: one line is dragged through the numbered points in turn, from point 0
/// round to point 0 again. Then the scissors cut along the outline, the vane comes free and the rest of the tin slides
/// away. A release keeps what has been drawn: the next drag starts from the last point reached.
class leo_g18 : public Component {
 public:
  static void Describe(Schema<leo_g18>& schema);
  static Handle<leo_g18> instance();

  /// The scissors are through.
  void ShowVane();
  int CurrentPoint() const { return current_point; }
  /// Where the line ends when no finger pulls it: point 0 before the start, and on the way home the last point.
  int LastReached() const;
  bool IsFinished() const { return we_finished; }
  bool IsOpen() const { return we_can_cut; }
  /// The vane is out, and the tin gone.
  bool IsVaneShown() const { return vaneShown; }

 private:
  void OnStart() override;
  void OnUpdate() override;

  void Press(Handle<Object> touched);
  void Hold(Vec2 pointer, Handle<Object> touched);
  void Release();
  /// The line has left point 0, so that reaching it again closes the outline.
  bool Started() const { return current_line_rnd_point > 2; }
  /// Only the point to reach next pulses.
  void Beckon(int point);
  void CompleteLine();
  void LoadNextScene() {}
  Routine Introduce();
  Routine Admire();

  std::vector<Handle<Object>> points_obj;
  Handle<Polyline> line_rnd;
  Handle<Object> vane_image, tinplate_sheet, scissors, scissors_points_holder, excess_metal;
  Handle<SpriteRenderer> spr_of_point_0_number;
  SpriteRef spr_for_point_0;
  Handle<Animator> tumkaAnimator;
  std::string introduction, admiration;

  std::vector<Vec2> points;
  int current_point = 0;
  int current_line_rnd_point = 0;
  bool we_finished = false, start_line = false, we_can_cut = false, vaneShown = false;
  Tween beckoning_;
};

/// Cuts along the active children of the holder, in order, at an even speed, leaving a trace, and then rests.
class Scissors : public Component {
 public:
  static void Describe(Schema<Scissors>& schema);

 private:
  void OnStart() override;
  void OnUpdate() override;

  void TurnTowards(Vec2 point);
  void Cut();
  void Arrive();

  std::vector<Handle<Object>> scissors_points;
  Handle<Object> end_point, scissors_points_holder;
  Handle<Polyline> line_rnd;
  int point_id = 0;
  float duraction = 0, draw_delay = 0;
  bool start_draw = false;
};
