#include "game/story/thieves/CrewMeeting.h"

/// Mary hushes her crew again: Tumka's crew has new cork guns. She sends them to chop down a palm for wood.
class Scene75 : public CrewMeeting {
 public:
  static void Describe(Schema<Scene75>& schema) { schema.Extends<CrewMeeting>(); }

 private:
  void OnStart() override { Run(Plot()); }

  Routine Plot() {
    co_await StartClamor(0.05F);
    co_await WalkUp(0.2F);
    co_await Seconds(0.2F);

    co_await AskForNews(Voice("am-142").Polish("am-25"), Voice("am-17").Polish("am-18"));
    co_await TurnRound();
    // The pig says what the fox said last time.
    co_await Answers(Voice("p2-6").Polish("p2-2"), Voice("p2-7").Polish("p2-3"), Voice("p3-7").Polish("p3-3"));

    co_await Scold({Voice("am-145").Polish("am-28"), Voice("am-144").Polish("am-27")});
    SwitchTo(Scenes::Scene76);
  }
};

REGISTER_COMPONENT(Scene75);
