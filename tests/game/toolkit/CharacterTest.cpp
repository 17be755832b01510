/*
 * Drives characters that walk and talk, the sounds they make and the eyes they look with, by
 * staging small scenes and stepping frames. Queued phrases from the characters and from direct
 * calls go through one Talker, whose start and finish events the fixture gathers in a string, so
 * that order and pairing can be checked at a glance. Walking, sound tracks, loops and clips chosen
 * by language are checked by stepping and then reading positions, sound channels or clip paths.
 * The eye tests do without that fixture and stage their own scenes.
 */
#include "engine/audio/Listener.h"
#include "engine/device/Device.h"
#include "engine/device/Store.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "framework/localization/Languages.h"
#include "game/toolkit/Karvel/SFX.h"
#include "game/toolkit/Karvel/SoundEffectsController.h"
#include "game/toolkit/Karvel/StaticParams.h"
#include "game/toolkit/scenekit/EyesAdjustedExtended.h"
#include "game/toolkit/scenekit/EyesAdjuster.h"
#include "game/toolkit/scenekit/MyUtilClass.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tar.h"

namespace {

class CharacterTest : public GameTest {
 protected:
  CharacterTest() {
    StartWith(R"(
objects:
  Tumka: {use: cast/tumka, PlayerController: {walkSpeed: 2}}
  Mary: {use: cast/mary, at: [5, 0], PlayerController: {playerType: mama}}
  Sounds: {Talker: {}, SoundEffectsController: {}, SFX: {}}
  Right: {at: [2, 0]}
  Left: {at: [-2, 0]}
)");
    tumka = Find<PlayerController>("Tumka");
    talker = Talker::instance();
    // A start adds an opening bracket with the phrase's name and a finish adds the closing one, so
    // "<a><b" means that a has ended and b is still being said.
    Talker::OnTalkStarted().Add([this](const Talker::TalkParams& phrase) { events += "<" + phrase.targetName; });
    Talker::OnTalkFinished().Add([this](const Talker::TalkParams&) { events += ">"; });
  }
  // Tearing down a scene ends the phrase in progress, and that raises the finish event. The
  // handler captures this fixture, so it has to go before the events string does.
  ~CharacterTest() override { Talker::OnTalkFinished().Clear(); }

  static bool MouthMoves(std::string_view name) { return Find<Animator>(name)->Current(1).clip == "chatter"; }
  // Counts the frames for which the condition holds and turns them into seconds at 60 frames a
  // second. It returns 0 if the condition is false from the start, and gives up after 3600 frames,
  // so a state that never ends yields 60 and fails the comparison instead of hanging.
  double SecondsWhile(const std::function<bool()>& condition) {
    int frames = 0;
    for (; condition() && frames < 3600; ++frames) Step();
    return frames / 60.0;
  }

  Handle<PlayerController> tumka;
  Handle<Talker> talker;
  std::string events;
};

TEST_F(CharacterTest, WalksItsQueuedPointsFacingEach) {
  tumka->Walk("Right", 2);
  tumka->WalkAddQueue("Left");
  // A point that does not exist is logged once and left out, so the walk still ends at Left.
  tumka->WalkAddQueue("Nowhere");
  EXPECT_EQ(Logged("Nowhere"), 1);
  StepSeconds(0.5);
  EXPECT_NEAR(tumka->object().position().x, 1, 0.01);
  EXPECT_NEAR(tumka->object().localScale().y, 1 + 0.25 / std::sqrt(2), 0.01);
  EXPECT_EQ(tumka->object().angles().y, 0);

  // At speed 2 the first half second covered 1 unit. What remains is 1 unit to Right and 4 back to
  // Left, and 5 / 2 gives 2.5 seconds.
  EXPECT_NEAR(SecondsWhile([&] { return tumka->animPlayer->Current().clip == "walk"; }), 2.5, 0.05);
  EXPECT_NEAR(tumka->object().position().x, -2, 0.01);
  EXPECT_EQ(tumka->object().angles().y, 180);
  EXPECT_FALSE(tumka->IsWalkingNow());
  // The walk ended facing 180, and stopping with the inverse direction turns the character round
  // to 0.
  tumka->WalkStop(WalkDirection::inverse);
  EXPECT_EQ(tumka->object().angles().y, 0);
}

TEST_F(CharacterTest, EachMouthMovesForAsLongAsItsOwnPhrase) {
  // The trailing space is dropped before the phrase is looked up or reported: the events below
  // show plain "tb-1".
  tumka->TalkQueue("tb-1 ", false);
  Find<PlayerController>("Mary")->TalkQueue("tb-2", false);
  Step();
  // Both characters share one queue, so Mary's mouth must stay still until Tumka's phrase is over.
  EXPECT_FALSE(MouthMoves("Mary"));
  EXPECT_NEAR(SecondsWhile([] { return MouthMoves("Tumka"); }), MyUtilClass::GetSoundLength("tb-1"), 0.04);
  EXPECT_TRUE(talker->isTalkingNow);
  EXPECT_NEAR(SecondsWhile([] { return MouthMoves("Mary"); }), MyUtilClass::GetSoundLength("tb-2"), 0.04);
  EXPECT_FALSE(talker->isTalkingNow);

  // With true, a phrase that has already been said is not queued again. An idle talker starts a
  // phrase inside the call, so a repeat would show in the events without a step.
  talker->TalkQueue("tb-2", true);
  EXPECT_EQ(events, "<tb-1><tb-2>");
}

TEST_F(CharacterTest, APhraseThatCannotPlayStillEnds) {
  tumka->TalkQueue("absent", false);
  // The first phrase has no clip and the second is queued with sound switched off. Both must still
  // raise start and finish, or the queue would wait on them for good.
  StaticParams::isSound() = false;
  tumka->TalkQueue("tb-1", false);
  Step(2);
  EXPECT_EQ(events, "<absent><tb-1>");
  EXPECT_FALSE(talker->isTalkingNow || tumka->amITalkingSomethingNow);
  EXPECT_EQ(MyUtilClass::GetSoundLength("absent"), 0.1F);
  EXPECT_GE(Logged("absent"), 2);

  // The new scene has no Talker, so the request can only be logged.
  Stage("objects: {Tumka: {use: cast/tumka, PlayerController: {}}}");
  Find<PlayerController>("Tumka")->TalkQueue("tb-1", false);
  EXPECT_EQ(Logged("no talker"), 1);
}

TEST_F(CharacterTest, StoppingDropsWhatWaitsButNotWhatComesAfter) {
  talker->TalkQueue({"tb-1", "tb-2", "tb-3"});
  // The first phrase had already started, so it gets its finish event, while tb-2 and tb-3 vanish
  // without any. The queue stays usable, and tb-4 starts normally.
  talker->StopTalkingAndClearQueue();
  talker->TalkQueue("tb-4", false);
  Step(2);
  EXPECT_EQ(events, "<tb-1><tb-4");

  Listener::SetPaused(true);
  // Time spent with the listener paused does not count towards a phrase, so tb-4 is still
  // unfinished after 20 seconds and one more frame.
  StepSeconds(20);
  Listener::SetPaused(false);
  Step();
  EXPECT_EQ(events, "<tb-1><tb-4");

  talker->TalkQueue("tb-2", false);
  // Replacing the scene finishes the phrase being said and drops the waiting tb-2 without starting
  // it.
  Stage("objects: {}");
  EXPECT_EQ(events, "<tb-1><tb-4>");
}

TEST_F(CharacterTest, RandomPhrasesTakeTurns) {
  const std::vector<std::string> names{"tb-1", "tb-2"};
  const std::string first = talker->TalkQueueRandom(names, true);
  EXPECT_NE(talker->TalkQueueRandom(names, true), first);
  // Both names have been used by now, so there is nothing left to pick and the result is an empty
  // string. An empty list gives the same result but is also logged.
  EXPECT_EQ(talker->TalkQueueRandom(names, true), "");
  EXPECT_EQ(talker->TalkQueueRandom({}, false), "");
  EXPECT_EQ(Logged("empty list"), 1);
}

TEST_F(CharacterTest, SaysALineDirectlyUntilItEndsOrIsStopped) {
  tumka->Say("find_object");
  EXPECT_NEAR(SecondsWhile([&] { return tumka->IsTalkingNow(); }),
              SoundEffectsController::SelectSingle("find_object")->length(), 0.04);
  tumka->Say("find_object");
  tumka->StopTalking();
  Step(2);
  EXPECT_TRUE(sound.channels.empty());
  EXPECT_FALSE(MouthMoves("Tumka"));
}

TEST_F(CharacterTest, ATrackWaitsLoopsAndEndsOnce) {
  const ClipRef clip = Resources::Clip("Sounds/NonLanguage/find_object");
  // The track lives for 1 second of waiting plus one and a half clip lengths. The callbacks are
  // added after the call and still catch the start, because the wait comes first.
  const Handle<SoundTrack> track = SoundTrack::PlaySound(clip, 1, 1, 1.5F * clip->length(), 1);
  track->start_action.Add([&](SoundTrack&) { events += "start "; });
  // One and a half lengths contain a single full pass, so one lap is noted. The track then stops
  // midway through the second pass, which counts as its proper end and not as a cut.
  track->complete_action.Add([&](SoundTrack&, float) { events += "lap "; });
  track->destroy_action.Add([&](SoundTrack&, bool atEnd, auto...) { events += atEnd ? "end" : "cut"; });
  EXPECT_NEAR(SecondsWhile([&] { return !!track; }), 1 + 1.5 * clip->length(), 0.04);
  EXPECT_EQ(events, "start lap end");
}

TEST_F(CharacterTest, ALoopIsNotDoubledAndIsForgottenWithItsTrack) {
  SFX::PlayLoop("find_obj", 1);
  SFX::PlayLoop("find_obj", 1);
  StepSeconds(5);
  EXPECT_EQ(sound.channels.size(), 1);
  // The track is destroyed behind the back of SFX, which must notice that it is gone and not go on
  // reporting the loop as playing.
  World::Find<SoundTrack>()->object().Destroy();
  Step();
  EXPECT_FALSE(SFX::IsSFXPlayingNow("find_obj"));
}

TEST_F(CharacterTest, FireworksBangAndClearUp) {
  StaticParams::PushEffectFireworks();
  EXPECT_TRUE(SFX::IsSFXPlayingNow("Фейерверк"));
  StepSeconds(1);
  EXPECT_GT(Find<ParticleEmitter>("EffectsFireworks/Gold")->count(), 0);
  StepSeconds(5);
  EXPECT_FALSE(World::Find("EffectsFireworks"));
}

TEST_F(CharacterTest, TheClipListFollowsTheLanguage) {
  Languages::SetLanguage(Language::Russian);
  EXPECT_EQ(Store::GetText("languageManual"), "Russian");
  EXPECT_THAT(SoundEffectsController::SelectSingle("tb-1")->path(), testing::HasSubstr("Russian"));

  // Here the language comes from the stored setting at start-up and not from SetLanguage.
  // Ukrainian is given the Russian clips.
  StartWith("objects: {Sounds: {SoundEffectsController: {}}}", [] { Store::Set("languageManual", "Ukrainian"); });
  EXPECT_THAT(SoundEffectsController::SelectSingle("tb-1")->path(), testing::HasSubstr("Russian"));
}

TEST_F(CharacterTest, TheSoundBundleOfTheLanguageReplacesTheClipListUnlessItFails) {
  Device::EditProfile().addresses.soundBundles = "https://sounds.example/";
  Device::EditProfile().addresses.soundBundleSuffix = "_voices";
  // The address is the base, the language's name and the suffix joined together.
  const std::string address = "https://sounds.example/English_voices";
  const auto names = [] {
    std::vector<std::string> names;
    for (const ClipRef& clip : SoundEffectsController::list_sound_effects()) names.push_back(clip->name());
    return names;
  };
  // The download itself succeeds, but its content cannot be unpacked. The error is logged and the
  // old clip list stays whole.
  network.Serve(address, "no archive");
  const std::vector<std::string> before = names();
  SoundEffectsController::CreateLoadObject();
  StepSeconds(1);
  EXPECT_EQ(Logged("WWW download had an error"), 1);
  EXPECT_EQ(names(), before);

  // The clip is named after the file without its folder or extension, so "voices/hello.opus"
  // becomes "hello". It is then the only entry, since the bundle replaces the list and does not
  // add to it.
  network.Serve(address, Tar({{"voices/hello.opus", *Content::Read("resources/Sounds/NonLanguage/coin.opus")}}));
  SoundEffectsController::CreateLoadObject();
  StepSeconds(1);
  EXPECT_THAT(names(), testing::ElementsAre("hello"));
}

TEST_F(CharacterTest, OnlyADebugBuildLetsAKeyDeleteTheProgress) {
  Store::Set("progress", 7);
  // The release case has to run first, because the debug case removes the value that both of them
  // check.
  for (const bool debug : {false, true}) {
    Device::EditProfile().debugBuild = debug;
    PressKey("Z");
    EXPECT_EQ(Store::Has("progress"), !debug);
  }
}

using EyesTest = EngineTest;

TEST_F(EyesTest, PupilsFollowWithinTheirRadiusAndStoppingOpensTheLids) {
  ASSERT_TRUE(Stage(R"(
objects:
  Mary:
    use: [cast/mary, cast/shared/eyes]
    facing: left
    Animator: {enabled: false}
    EyesAdjuster: {target: Pie, canToBlink: true, blinkingInterval: 1, eyesHalfClosed: lids-half, eyesClosed: lids-closed}
  Pie: {}
)"));
  const auto shift = [] { return Find("pupil-left")->position() - Find("eye-left")->position(); };
  // A target 5 units away is pulled in to the radius of 0.05 along the same direction, so (3, 4)
  // becomes (0.03, 0.04). One only 0.02 away is inside the radius and is followed exactly.
  for (const auto& [offset, expected] :
       {std::pair(Vec3(3, 4, 0), Vec3(0.03, 0.04, 0)), {{-0.02, 0, 0}, {-0.02, 0, 0}}}) {
    Find("Pie")->SetPosition(Find("gaze")->position() + offset);
    Step(2);
    EXPECT_LT(glm::distance(shift(), expected), 1e-4);
  }

  ASSERT_TRUE(StepUntil([] { return Find("lids-half")->active(); }, 1));
  ASSERT_TRUE(StepUntil([] { return Find("lids-closed")->active(); }, 0.1));
  // The stop comes in mid-blink, with the lids shut, so it has to open them as well as centre the
  // pupils.
  Find<EyesAdjuster>("Mary")->LookAtStop();
  Step(2);
  EXPECT_FALSE(Find("lids-closed")->active() || Find("lids-half")->active());
  EXPECT_LT(glm::length(shift()), 1e-4);
}

TEST_F(EyesTest, ExtendedEyesChooseFromTheirListAndRestInAFaceThatHasMoved) {
  ASSERT_TRUE(Stage(R"(
objects:
  Tumka: {use: [cast/tumka, cast/shared/eyes_extended], EyesAdjustedExtended: {TargetList: [Sky, Sea]}}
  Sky: {at: [0, 20]}
  Sea: {at: [0, -20]}
)"));
  const auto eyes = Find<EyesAdjustedExtended>("Tumka");
  const Vec3 rest = Find("pupil-right")->localPosition();
  eyes->SetTarget(1);
  // The list holds indices 0 and 1. The bad index is logged and the earlier choice of Sea stays,
  // which is why the pupil moves down afterwards.
  eyes->SetTarget(2);
  EXPECT_EQ(Logged("no target 2"), 1);
  eyes->LookAtStart();
  EXPECT_NEAR(Find("pupil-right")->localPosition().y, rest.y - 0.05, 0.01);
  // The resting place is kept relative to the face. Had it been kept in world space, the pupil
  // would return to where the face used to be.
  Find("Tumka")->MoveBy({3, -2});
  eyes->LookAtStop();
  EXPECT_EQ(Find("pupil-right")->localPosition(), rest);
}

}  // namespace
