/*
 * Runs the crew's exit and Tumka's joy side by side. The plot awaits the clamour and the laughter,
 * then splits: one routine follows the walkers and brings on the passers-by, while the plot itself
 * goes on with Tumka. The scene ends by neither of them but by a timer on the voice line, which
 * calls Finish.
 */
#include "game/story/opening/Level.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

/// The crew clamours, laughs and walks off. Tumka jumps for joy, until some pirates come by and laugh at her.
class Scene8 : public Component {
 public:
  static void Describe(Schema<Scene8>& schema) {
    schema.Field("charactersUpLvl", &Scene8::charactersUpLvl)
        .Field("charactersDownLvl", &Scene8::charactersDownLvl)
        .Field("pointToUpLvlCharacters", &Scene8::pointToUpLvlCharacters)
        .Field("pointToDownLvlCharacters", &Scene8::pointToDownLvlCharacters)
        .Field("pointAngleToDownLvlCharacters", &Scene8::pointAngleToDownLvlCharacters)
        .Field("piratseTwitchObject", &Scene8::piratseTwitchObject)
        .Field("piratesTwitch", &Scene8::piratesTwitch)
        .Field("piratesTwitchCenterPosition", &Scene8::piratesTwitchCenterPosition)
        .Field("piratesTwitchFinishPosition", &Scene8::piratesTwitchFinishPosition)
        .Field("Tumka", &Scene8::Tumka)
        .Field("tumkaFinishPosition", &Scene8::tumkaFinishPosition)
        .Field("timeMove", &Scene8::timeMove)
        .Field("soundFxPirats", &Scene8::soundFxPirats)
        .Field("soundFxPiratsLaught", &Scene8::soundFxPiratsLaught)
        .Operation("Finish", &Scene8::Finish);
  }

 private:
  void OnStart() override {
    MyUtilClass::SetSortingLayerToBody(Tumka, SortingLayer::DownRacon);
    Run(Plot());
  }

  Routine Plot() {
    co_await Clamour();
    co_await Laugh();
    // WalkOff is evaluated first, as the argument, so both rows are already walking when the
    // routine starts; the seconds it returns become the delay before the passers-by.
    Run(PassersBy(WalkOff()));
    co_await Seconds(1);
    Tumka->SetBool("SpecRunBool", true);
    // The third argument is a speed, so the addition makes her faster, not later: with `timeMove`
    // at 2 she covers ten units in four seconds instead of five.
    co_await Travel(Tumka, tumkaFinishPosition, timeMove + 0.5F).Eased(Ease::Linear);
    Tumka->SetBool("JoyWithEventBool", true);
    Tumka->SetBool("SpecRunBool", false);
  }

  Routine Clamour() {
    Sound(soundFxPirats).Loop();
    // Started without waiting, so both rows clamour at once; only the front row's cascade holds up
    // the next step.
    Run(ClamorCascade(charactersUpLvl));
    co_await ClamorCascade(charactersDownLvl, 0.15F);
    co_await Seconds(2);
    Sound(soundFxPirats).Stop();
    Trigger(BothRows(), "exit");
    // The first pirate of the front row stands for everyone here, so that row must not be empty.
    co_await CurrentAnimation(charactersDownLvl.at(0), 0.5F);
  }

  /// They burst out two at a time, each in one of three ways.
  Routine Laugh() {
    Voice(soundFxPiratsLaught).Loop();
    // `quiet` is a copy that shrinks as pirates are picked, so each laughs once and the rows stay
    // whole. With five pirates the rounds are two, two and one, with a random pause after each.
    for (Crowd quiet = BothRows(); !quiet.empty();) {
      for (int pair = 0; pair < 2 && !quiet.empty(); ++pair) {
        const Handle<Animator> next = Random::Pick(quiet);
        next->SetTrigger(std::to_string(Random::Int(1, 4)));
        std::erase(quiet, next);
      }
      co_await Seconds(Random::Range(0.4F, 0.8F));
    }
    co_await Seconds(1);
    Voice(soundFxPiratsLaught).Stop();
    Trigger(BothRows(), "exit");
  }

  /// Answers how long the last of the front row takes.
  float WalkOff() {
    for (const auto& pirate : BothRows()) {
      pirate->Play("walk_foot");
      FaceLeft(pirate);
    }
    for (const auto& pirate : charactersUpLvl) Travel(pirate, pointToUpLvlCharacters, timeMove);
    float seconds = 0;
    for (const auto& pirate : charactersDownLvl) {
      seconds = TravelTime(pirate, pointToUpLvlCharacters, timeMove);
      // The path bends at the angle point on its way to the row's own end point.
      FollowPath(pirate, {pointAngleToDownLvlCharacters, pointToDownLvlCharacters}, seconds).Eased(Ease::Linear);
    }
    return seconds;
  }

  Routine PassersBy(float delay) {
    co_await Seconds(delay);
    Play(BothRows(), "idle");
    // The timer starts with the line and takes no notice of how far the passers-by have come: a
    // line of six seconds ends the scene after 6.5. Finish is found by the name registered in
    // Describe, so the two strings must match.
    CallAfter(Voice("tb-8").Play().TimeLeft() + 0.5F, "Finish");
    Play(piratesTwitch, "walk_foot");
    co_await Travel(piratseTwitchObject, piratesTwitchCenterPosition, timeMove).Eased(Ease::Linear);

    Trigger(piratesTwitch, "1");
    // One frame lets the laugh begin, so that the wait below is for that clip and not for the
    // walk.
    co_await NextFrame();
    Sound(soundFxPiratsLaught).Play();
    co_await CurrentAnimation(piratesTwitch.at(0));

    Play(piratesTwitch, "walk_foot");
    Sound("smex_Wundo").Stop();
    Tumka->SetBool("SadBool", true);
    Travel(piratseTwitchObject, piratesTwitchFinishPosition, timeMove);
  }

  // Builds a new list on each call, upper row first, which a caller may change freely.
  Crowd BothRows() const {
    Crowd all = charactersUpLvl;
    all.insert(all.end(), charactersDownLvl.begin(), charactersDownLvl.end());
    return all;
  }

  void Finish() { GoOnTo(Scenes::Scene9, 9); }

  Crowd charactersUpLvl, charactersDownLvl, piratesTwitch;
  Handle<Object> pointToUpLvlCharacters, pointToDownLvlCharacters, pointAngleToDownLvlCharacters;
  Handle<Object> piratseTwitchObject, piratesTwitchCenterPosition, piratesTwitchFinishPosition;
  Handle<Animator> Tumka;
  Handle<Object> tumkaFinishPosition;
  float timeMove = 0;  ///< A speed, in units a second.
  std::string soundFxPirats, soundFxPiratsLaught;
};

REGISTER_COMPONENT(Scene8);
