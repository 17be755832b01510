#pragma once

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "game/story/captain/table/PirateIndicator.h"

/// The board of captains in a corner of the screen. Its button, which is its first child, slides their icons out into
/// a column and back, over a card that unfolds behind them; left alone, it closes by itself.
class CaptainsTable : public Component {
 public:
  static void Describe(Schema<CaptainsTable>& schema);

  /// Opens or closes it. After it has closed by itself, the first call closes it once more.
  void Menu();
  /// Told of the icon whose row begins to show.
  virtual void CheckSelectPirate(const PirateIndicator& /*selected*/) {}
  /// While a row appears, taps on the captains do nothing.
  bool GetIsWork() const { return isWork; }
  void SetIsWork(bool value) { isWork = value; }
  /// Below 1 where it shrinks to fit a narrow screen.
  float size() const { return object().localScale().x; }

 protected:
  struct Style {
    Vec2 firstSlot;  ///< From the table's own place.
    float slotSpacing;
    float closedScale, openScale;
    float idleSeconds;
    int lateIcons;  ///< So many at the end stay hidden while it opens.
  };

  /// Sets the table's place and counts when the scene starts.
  virtual void Arrange() = 0;
  virtual Style style() const = 0;
  virtual void OnOpened() = 0;
  virtual void OnClosing() = 0;
  virtual void OnClosed() {}

  std::vector<Handle<PirateIndicator>> pirates;

 private:
  void OnStart() override;
  Routine ShowMenu();
  Routine CloseTimer();
  Routine UnShowMenu();
  void Slide(Handle<Object> icon, Vec2 to, float scale);
  void Unfold(bool open);

  Handle<Object> menu_btn_position;
  Handle<Animator> board;  ///< The card behind the open table, if it has one.
  RoutineHandle running;
  std::vector<Tween> slides;
  bool isWork = false;
  bool isShowMenu = false;
  bool isOpenMenu = false;  ///< It is on its way, and does not hear its button.
};
