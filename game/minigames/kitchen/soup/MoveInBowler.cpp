/*
 * Has the player drag a thing into the pot, tap it there and watch it return. `Activated` starts
 * the drag and the prompts, the overlap with the pot sets `bowler`, and only then do taps count.
 * The last tap sends it back, and its arrival opens `Stage_7_0`.
 */
#include "engine/input/Gestures.h"
#include "engine/physics/Collider.h"
#include "game/minigames/kitchen/PromptingStation.h"
#include "game/minigames/kitchen/soup/MiniGame2Controller.h"

/// A thing that is dragged into the pot and tapped there a few times; the pepper's stage follows. It has no easy way.
class MoveInBowler : public PromptingStation, public OverlapListener {
 public:
  static void Describe(Schema<MoveInBowler>& schema) {
    schema.Field("countsTab", &MoveInBowler::countsTab)
        .Field("toBowler", &MoveInBowler::toBowler)
        .Operation("Activated", &MoveInBowler::Activated);
  }

 private:
  void Activated(bool complexityGame) {
    startPosition = object().position();
    // In the easy game it stays inactive: no drag, no taps and no prompt.
    if (complexityGame) return;
    active = true;
    AllowDrag(object(), 2);
    Gestures::Listen(GestureKind::Tap, this, &MoveInBowler::OnTap);
    Run(Ask());
  }

  Routine Ask() {
    const Line prompt = Voice("am-71");
    co_await Seconds(1);
    co_await Seconds(Talk(prompt));
    NoteActivity();
    co_await RepeatWhenIdle(prompt, active);
  }

  void OnOverlap(Collider& other) override {
    // Touching the pot again while it lies there must not restart the move.
    if (bowler || other.tag() != "bowler") return;
    active = false;
    bowler = true;
    GoTo(Vec3(toBowler, 0), 3).OnComplete({this, [this] { Talk(Voice("am-72")); }});
  }

  void OnTap(const Gesture& tap) {
    if (!bowler || !tap.IsOn(object())) return;
    // Counted before both tests. With `countsTab` 3, tap 1 brings the line, tap 2 nothing and tap
    // 3 the way back; with 1, a single tap does both.
    if (++countTab == 1) Talk(Voice("am-40"));
    if (countTab < countsTab) return;
    Retire();
    GoTo(startPosition, 2).OnComplete({this, &MoveInBowler::Finish});
  }

  Tween GoTo(Vec3 place, float seconds) {
    // Ends the drag's or the previous move's tween, so that only one sets the position.
    Tweens::Of(object()).Kill();
    return Move(object(), place, seconds);
  }

  void Finish() {
    MiniGame2Controller::instance()->Stage_7_0();
    SetEnabled(false);
  }

  int countsTab = 1;
  Vec2 toBowler{0};

  Vec3 startPosition{0};
  bool bowler = false;  ///< It lies in the pot.
  int countTab = 0;
};

REGISTER_COMPONENT(MoveInBowler);
