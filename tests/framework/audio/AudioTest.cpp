/*
 * Plays clips through AudioController and checks what reaches the sound device: gain, pitch, pause
 * state and the order in which clips are heard. The fixture starts the game with an empty first
 * scene, and the tests then move time on frame by frame, so lengths, fades and silences are
 * measured on the engine's clock. The handle from a play call is true while its sound lives, reads
 * as the seconds left, and carries the callbacks.
 */
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/ui/Toggle.h"
#include "framework/ads/AdsInterop.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioHandlerExtensions.h"
#include "framework/audio/FXSoundPlayer.h"
#include "framework/audio/LanguageAudio.h"
#include "framework/audio/Vibration.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/scenes/SceneLoader.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;

namespace {

using Audio = AudioController;

// The tests lean on how these clips are treated: kLine quietens the other sounds even when played
// as an effect, while kDrum among the voices does not.
constexpr const char* kLine = "am-1";
constexpr const char* kTune = "sailing";
constexpr const char* kDrum = "knock";

class AudioTest : public GameTest {
 protected:
  AudioTest() {
    WriteContent("scenes/InitScene.yaml", "objects: {}");  // Without the game's own music.
    StartWith();
  }

  /// What the sound device is told in the next frame; -1 if the clip does not play.
  float Gain(const std::string& clip) {
    // Each reading costs a frame, so a change made just before is already in it, and two readings
    // in one check are a frame apart.
    Step();
    for (const SoundChannel& channel : sound.channels) {
      if (channel.clip->name() == clip) return channel.gain;
    }
    // A muted clip still holds a channel with gain 0, so -1 tells an ended sound from a silent
    // one.
    return -1;
  }

  static float Length(const std::string& clip) { return Audio::GetSound(clip)->length(); }

  // Counts unscaled time in whole frames, hence the tolerances at the callers. If the condition is
  // not met, the test fails but goes on with the time spent.
  double SecondsUntil(const std::function<bool()>& condition) {
    const double start = Time::UnscaledNow();
    EXPECT_TRUE(StepUntil(condition));
    return Time::UnscaledNow() - start;
  }
};

TEST_F(AudioTest, GroupsScaleTheirSoundsAndKeepWhatIsSaved) {
  const auto playAll = [] {
    Audio::PlaySound("sea");
    Audio::PlayVoice(kDrum);  // No line, which the others would make room for.
    Audio::PlayMusic(kTune);
  };
  playAll();
  StepSeconds(0.1);  // Past the tune's swell.
  EXPECT_FLOAT_EQ(Gain("sea"), 0.8F);
  EXPECT_FLOAT_EQ(Gain(kDrum), 1);
  EXPECT_FLOAT_EQ(Gain(kTune), 0.95F);

  // Volumes multiply: the sea goes from 0.8 to 0.8 × 0.5 = 0.4 here, and to 0.4 × 0.005 = 0.002
  // after the new start. The mute of the voices is not saved, so kDrum returns at 0.005; the music
  // switch is, so the tune stays at 0.
  Audio::GetGroup(StreamGroup::FX).SetVolume(0.5F, true);
  Audio::MuteStreams(StreamGroup::VOICE, true);
  Audio::EnableMusic(false);
  EXPECT_FLOAT_EQ(Gain("sea"), 0.4F);
  EXPECT_EQ(Gain(kDrum), 0);
  Audio::SetVolume(0.005F, true);

  StartWith();
  playAll();
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(Gain("sea"), 0.002F);
  EXPECT_FLOAT_EQ(Gain(kDrum), 0.005F);
  EXPECT_EQ(Gain(kTune), 0);
  EXPECT_TRUE(AdsInterop::muteSounds());
}

TEST_F(AudioTest, EverythingElseMakesRoomForALineAndGetsItBack) {
  // As gains, -18 dB is a factor of about 0.126, which takes the sea from 0.8 to 0.1, and -10 dB
  // is about 0.316, which takes the tune from 0.95 to 0.3.
  const auto decibels = [](float gain, float full) { return 20 * std::log10(gain / full); };
  Audio::PlaySound("sea", StreamGroup::FX, 1, true);
  Audio::PlayMusic(kTune);
  StepSeconds(0.1);
  const float sea = Gain("sea"), tune = Gain(kTune);

  // Some games speak through the effects, where a line is as loud as among the voices.
  const PlayingSound line = Audio::PlaySound(kLine);
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(Gain(kLine), 1);
  EXPECT_NEAR(decibels(Gain("sea"), sea), -18, 0.1);
  EXPECT_NEAR(decibels(Gain(kTune), tune), -10, 0.1);

  Audio::Pause(true);
  StepSeconds(1);
  Audio::Pause(false);
  EXPECT_NEAR(decibels(Gain("sea"), sea), -18, 0.1) << "a line that waits out a pause keeps its room";

  ASSERT_TRUE(StepUntil([&] { return !line; }));
  // The room is given back over about half a second, roughly evenly in decibels: from -18 to -9
  // after 0.25 s, and to the full gain by 0.55 s.
  StepSeconds(0.25);
  EXPECT_NEAR(decibels(Gain("sea"), sea), -9, 1.5) << "it comes back gently";
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(Gain("sea"), sea);
  EXPECT_FLOAT_EQ(Gain(kTune), tune);
}

// A switch of scene first waits for the running line, then darkens the screen for half a second
// and takes the effects with it; music plays on into the next scene.
TEST_F(AudioTest, OnlyMusicOutlastsTheDarkAndTheNextSceneIsHeardAtOnce) {
  WriteContent("scenes/Next.yaml", R"(
    objects: {Sea: {FxLoop: {fxs: [{nameSound: more_i_chaiki}]}}})");
  const PlayingSound effect = Audio::PlaySound("sea", StreamGroup::FX, 1, true), line = Audio::PlayVoice(kLine);
  const PlayingSound tune = Audio::PlayMusic(kTune);
  World::ActiveSceneChanged().Add([](const std::string&) { EXPECT_TRUE(Audio::PlayVoice("am-2")); });
  StepSeconds(0.5);
  SceneLoader::SwitchToScene("Next");
  EXPECT_NEAR(SecondsUntil([&] { return !line; }), Length(kLine) - 0.5, 0.05) << "the line is heard out";
  EXPECT_TRUE(effect);
  EXPECT_NEAR(SecondsUntil([&] { return !effect; }), 0.5, 0.05) << "then the sounds go with the picture";
  EXPECT_FLOAT_EQ(Audio::PlayVoice(kLine), 0.1F);

  const RoutineHandle waiter = CoroutineHandler::Start(line, {}, false);
  Step();
  EXPECT_TRUE(waiter.running()) << "a script does not run on in the dark";
  ASSERT_TRUE(PlayUntilScene("Next"));
  EXPECT_TRUE(tune);
  EXPECT_EQ(Heard("more_i_chaiki"), 1);
}

TEST_F(AudioTest, SoundsFadeOutWithThePictureAndWhatBeganInTheDarkeningStillEndsSoftly) {
  WriteContent("scenes/Next.yaml", "objects: {}");
  Audio::PlaySound("sea", StreamGroup::FX, 1, true);
  Audio::PlayMusic(kTune);
  StepSeconds(0.1);
  SceneLoader::SwitchToScene("Next");
  Step();
  Audio::PlaySound("more_i_chaiki", StreamGroup::FX, 1, true);
  std::vector<float> sea, late;
  for (float gain = Gain("sea"); gain >= 0; gain = Gain("sea")) sea.push_back(gain);
  // Reading starts after the sea has ended. More than three further readings show that the late
  // sound outlives it, and a last gain below 0.3 that it was not cut at full volume.
  for (float gain = Gain("more_i_chaiki"); gain >= 0; gain = Gain("more_i_chaiki")) late.push_back(gain);

  EXPECT_TRUE(std::ranges::is_sorted(sea, std::greater()));
  EXPECT_NEAR(sea.size() * Time::kStep, 0.5, 0.05) << "as long as the darkening";
  EXPECT_LT(sea.back(), 0.05F);
  EXPECT_GT(late.size(), 3);
  EXPECT_LT(late.back(), 0.3F);
  EXPECT_FLOAT_EQ(Gain(kTune), 0.95F);
}

TEST_F(AudioTest, AHandleFollowsItsOwnSoundToTheEnd) {
  std::string notes;
  const PlayingSound line = Audio::PlayVoice("AM-1");
  line.OnComplete([&] { notes += "complete "; }).OnStop([&] { notes += "stop "; });
  const RoutineHandle waiter = CoroutineHandler::Start(line, {}, false);
  StepSeconds(0.5);
  // The handle reads as the seconds left, here the clip's length less 0.5; the 20 s of pause below
  // take nothing from it.
  EXPECT_NEAR(line, Length(kLine) - 0.5, 0.02);

  line.Pause(true);
  StepSeconds(20);
  line.Pause(false);
  EXPECT_NEAR(SecondsUntil([&] { return !waiter.running(); }), Length(kLine) - 0.5, 0.05);
  // At a natural end both callbacks run, the stop one first although it was added second.
  EXPECT_EQ(notes, "stop complete ");

  const PlayingSound next = Audio::PlayVoice("am-2");
  // An old handle must not reach the sound that has since taken over its source, or a late Stop
  // would silence another line.
  line.Stop();
  EXPECT_TRUE(next) << "it plays on the same source";
  line.OnComplete([&] { notes += "late"; });
  Step();
  EXPECT_EQ(notes, "stop complete late");
}

// However they are asked for, lines are said one at a time and whole; only a chorus speaks together.
TEST_F(AudioTest, LinesTakeTurnsAndAreNeverCut) {
  const PlayingSound first = Audio::PlayVoice(kLine);
  StepSeconds(0.5);
  const PlayingSound second = Audio::PlaySound("am-2");
  EXPECT_NEAR(second, Length(kLine) - 0.5 + Length("am-2"), 0.15) << "its seconds count the wait";
  EXPECT_EQ(Audio::PlaySound("am-2"), second) << "in one frame, it is one request";

  std::string notes;
  first.OnComplete([&] { notes += "complete "; }).OnStop([&] { notes += "stop "; });
  // The result counts the sounds found. The stopped line still plays to its end but reports just
  // the stop; unlike at a natural end, no completion follows.
  EXPECT_EQ(Audio::StopSound(kLine), 1);
  EXPECT_GT(Gain(kLine), 0) << "a stop lets the line finish";
  EXPECT_NEAR(SecondsUntil([&] { return !first; }), Length(kLine) - 0.5, 0.05);
  EXPECT_EQ(notes, "stop ");
  EXPECT_EQ(Gain("am-2"), 1);
  EXPECT_EQ(Heard("am-2"), 1);

  StepUntil([&] { return !second; });
  const PlayingSound one = Audio::Play(kLine).Group(StreamGroup::VOICE).Chorus(true).Start();
  const PlayingSound other = Audio::Play("am-2").Group(StreamGroup::VOICE).Chorus(true).Start();
  EXPECT_FLOAT_EQ(Gain(kLine), Gain("am-2")) << "a chorus speaks together";
  EXPECT_TRUE(one && other);
}

TEST_F(AudioTest, EffectsDoubleButVoicesAndMusicDoNot) {
  const PlayingSound effect = Audio::PlaySound("sea");
  // A repeat within the frame returns the same handle, and its volume takes over: 0.8 × 0.5 = 0.4.
  // Gain then steps a frame, so the next request adds a second sound and the stop below counts 2.
  EXPECT_EQ(Audio::PlaySound("sea", StreamGroup::FX, 0.5F), effect) << "twice in one frame it is heard once";
  EXPECT_EQ(Gain("sea"), 0.4F);
  Audio::PlaySound("sea");
  EXPECT_EQ(Audio::StopSound("SEA", StreamGroup::FX), 2);

  const PlayingSound line = Audio::PlayVoice(kLine);
  EXPECT_EQ(Audio::PlayVoice(kLine, 0.5F), line);
  EXPECT_EQ(Gain(kLine), 0.5F);
  EXPECT_EQ(Heard(kLine), 1);

  const PlayingSound first = Audio::PlayMusic(kTune), second = Audio::PlayMusic("chase");
  StepSeconds(0.5);
  EXPECT_NEAR(Gain(kTune) / Gain("chase"), 0.5F, 0.05F) << "it fades out under the next";
  StepSeconds(0.5);
  EXPECT_FALSE(first);
  // A completion callback, even an empty one, keeps the tune from being pushed out by the next
  // PlayMusic.
  second.OnComplete([] {});
  Audio::PlayMusic(kTune);
  EXPECT_TRUE(second);
  EXPECT_EQ(Logged("[MUSIC] Sound chase cannot be stopped due to SOLO playback"), 1);
}

TEST_F(AudioTest, ASequenceKeepsItsSilencesAndSkipsWhatIsMissing) {
  // An entry that starts with || is a silence in seconds. The missing clip and the unreadable ||x
  // add nothing, which leaves 0.5 + 0.25 = 0.75 s between pop and knock.
  const PlayingSound sequence = Audio::Play({"pop", "||0.5", "absent", "||x", "||0.25", "knock", "||1"}).Start();
  EXPECT_EQ(Logged("absent"), 2);
  EXPECT_NEAR(sequence, 0.1 + Length("pop") + 0.75 + Length("knock"), 0.05);
  EXPECT_TRUE(Audio::IsSoundPlaying("knock", true));
  EXPECT_FALSE(Audio::IsSoundPlaying("knock"));
  EXPECT_NEAR(SecondsUntil([&] { return Heard("knock") > 0; }), Length("pop") + 0.75, 0.06);
  EXPECT_NEAR(SecondsUntil([&] { return !sequence; }), Length("knock") + 1, 0.06);

  heard.clear();
  const PlayingSound twice = Audio::Play({"pop", "knock"}).Loop(true).Start();
  EXPECT_TRUE(twice.Loop());
  twice.Loops(2);
  SecondsUntil([&] { return !twice; });
  EXPECT_THAT(heard, ElementsAre("pop", "knock", "pop", "knock"));
}

TEST_F(AudioTest, AFadeEndsItsOwnSoundAndNoLaterOne) {
  const PlayingSound sea = Audio::PlaySound("sea", StreamGroup::FX, 1, true);
  Audio::StopSound("sea", 2.F);
  StepSeconds(1);
  EXPECT_NEAR(Gain("sea"), 0.4, 0.02);
  EXPECT_NEAR(SecondsUntil([&] { return !sea; }), 1, 0.06);

  Audio::PlaySound("pop").Stop();
  Audio::GetGroup(StreamGroup::FX).StopSounds(1);
  // Begins after the group was told to fade out within a second, and must still have its full gain
  // when that second is over.
  Audio::PlaySound("sea");
  StepSeconds(2);
  EXPECT_FLOAT_EQ(Gain("sea"), 0.8F);
}

TEST_F(AudioTest, ACallersSourceServesOnceAndMayVanish) {
  const Handle<AudioSource> own = World::Create("Own")->Add<AudioSource>();
  int completed = 0;
  const auto count = [&] { ++completed; };
  EXPECT_FLOAT_EQ(Audio::PlaySound("pop", own, StreamGroup::FX, 1, false, 2, count), Length("pop") / 2);
  SecondsUntil([&] { return completed == 1; });
  Audio::PlaySound("sea");
  EXPECT_FALSE(own->playing());

  Audio::PlaySound(std::vector<std::string>{"pop", "knock"}, own, StreamGroup::FX, 0, 1, true, 1, count);
  Step(3);
  // The source goes in the middle of the sequence, and the completion must be reported all the
  // same, or a caller waiting for it would hang.
  own->object().Destroy();
  SecondsUntil([&] { return completed == 2; });
}

TEST_F(AudioTest, TheOlderNamesSetUpTheSameRequestsAndFindTheSameClips) {
  using Old = AudioHandlerExtensions;
  AudioHandler unusual = Audio::Play("sea"), usual = Audio::Play("pop");
  // Both requests get the same settings; the calls without arguments then put usual back to the
  // defaults: effects, full volume, pitch 1, no loop, no silence, and held by a pause.
  for (AudioHandler* request : {&unusual, &usual}) {
    Old::SetIntervals(*request, {0.5F});
    Old::SetIgnorePause(
        Old::SetLoop(Old::SetPitch(Old::SetVolume(Old::SetGroup(*request, StreamGroup::VOICE), 0.5F), 2), true), true);
  }
  Old::SetIntervals(Old::SetIgnorePause(Old::SetLoop(Old::SetPitch(Old::SetVolume(Old::SetGroup(usual))))));
  unusual.Start();
  usual.Start();
  Audio::Pause(true);
  Step();
  EXPECT_EQ(std::pair(Heard("sea"), Heard("pop")), std::pair(0, 1)) << "only one waits for its silence";
  // The silence of 0.5 s runs out during the pause because that request ignores pauses; the sea
  // then sounds at half the gain of a voice.
  StepSeconds(0.6);
  const auto channel = [this](const std::string& clip) {
    const auto found =
        std::ranges::find(sound.channels, clip, [](const SoundChannel& playing) { return playing.clip->name(); });
    return found != sound.channels.end() ? *found : SoundChannel{};
  };
  const SoundChannel sea = channel("sea"), pop = channel("pop");
  EXPECT_EQ(std::tuple(sea.gain, sea.pitch, sea.paused, unusual.Loop()), std::tuple(0.5F, 2.F, false, true));
  EXPECT_EQ(std::tuple(pop.gain, pop.pitch, pop.paused, usual.Loop()), std::tuple(0.8F, 1.F, true, false));
  EXPECT_EQ(&Old::Container(StreamGroup::VOICE), &Audio::GetGroup(StreamGroup::VOICE));
  EXPECT_EQ(LanguageAudio::GetSoundByName(kLine), Audio::GetSound(kLine));
}

TEST_F(AudioTest, TheClickIsHeardInAPause) {
  StartWith(
      "objects: {Canvas: {UiCanvas: {}, objects: {Key: {UiRect: {anchor: fill}, Image: {}, ButtonClickSound: {}}}}}");
  Audio::Pause(true);
  Tap({100, 100});
  ASSERT_THAT(heard, ElementsAre("Button - Click"));
  EXPECT_FALSE(sound.channels.at(0).paused);
}

TEST_F(AudioTest, TogglesShowAndSwitchTheirSound) {
  const std::string toggles = R"(
    objects:
      All: {UiRect: {}, Toggle: {}, AudioToggle: {ToggleType: Sounds}}
      Music: {UiRect: {}, Toggle: {}, AudioToggle: {ToggleType: Music}}
      Vibro: {UiRect: {}, Toggle: {}, AudioToggle: {ToggleType: Vibro}})";
  StartWith(toggles);
  EXPECT_FALSE(Find("Vibro")->active()) << "a desktop cannot vibrate";
  Audio::PlayMusic(kTune);
  Find<Toggle>("Music")->Click();
  EXPECT_EQ(Gain(kTune), 0);
  Find<Toggle>("All")->Click();

  StartWith(toggles);
  EXPECT_TRUE(Find<Toggle>("All")->on());
  EXPECT_FALSE(Find<Toggle>("Music")->on());
}

// Serves as the plugin set and as its vibration plugin at once. The sum of milliseconds shows
// which calls came through: of 1, 20 and 300 just the 20 does, as the first comes before the
// platform is Android and the last after the switch is off.
struct Vibrator : StandIns, VibrationPlugin {
  VibrationPlugin* vibration() override { return this; }
  void Vibrate(std::int64_t milliseconds) override {
    if (broken) throw std::runtime_error("broken");
    total += milliseconds;
  }

  std::int64_t total = 0;
  bool broken = false;
};

TEST_F(AudioTest, VibratesOnAndroidWhileItIsOnAndWorks) {
  Vibrator vibrator;
  plugins = &vibrator;
  Restart();
  Vibration::Vibrate(1);
  Device::EditProfile().platform = PlatformKind::Android;
  Vibration::Vibrate(20);
  Vibration::SetEnabled(false, true);
  Vibration::Vibrate(300);
  EXPECT_EQ(vibrator.total, 20);

  vibrator.broken = true;
  for (int attempt = 0; attempt < 2; ++attempt) {
    Vibration::SetEnabled(true);
    Vibration::Vibrate(20);
  }
  EXPECT_EQ(Logged("class not found!"), 1);
  EXPECT_FALSE(Vibration::IsEnabled());

  // The local plugin must be let go before it leaves scope. After the restart the stored false
  // counts, since the SetEnabled(true) calls above did not ask for saving.
  plugins = &standIns;
  Step();
  Restart();
  EXPECT_FALSE(Vibration::IsEnabled()) << "the stored switch";
}

TEST_F(AudioTest, ScenesPlayTheirOwnSounds) {
  WriteContent("scenes/Scene1.yaml", "objects: {}");
  // Two tracks name Scene1, and the first in the list is the one heard at the end. soundIndex
  // counts from 0, so 1 is the sea.
  StartWith(R"(
    objects:
      Music:
        BackMusic:
          Music:
            - {sceneTrack: Sounds/NonLanguage/chase, scenes: [Scene1]}
            - {sceneTrack: Sounds/NonLanguage/sailing, scenes: [Scene1]}
      Effects:
        PlaySoundTarget: {fxPlayer: ., soundIndex: 1, isLoop: true, isStopAfterTime: true, time: 2}
        FXSoundPlayer: {nameOfAudioRes: [pop, sea], volume: 0.5})");
  EXPECT_EQ(Gain("sea"), 0.5F);
  StepSeconds(2);
  EXPECT_EQ(Gain("sea"), -1);

  // Plays clip 0 at once and again a second after it has ended. StopSound breaks the repetition,
  // so five seconds later pop has still been heard just twice.
  Find<FXSoundPlayer>("Effects")->PlayWithDelay(0, 1);
  EXPECT_NEAR(SecondsUntil([&] { return Heard("pop") == 2; }), Length("pop") + 1, 0.05);
  Find<FXSoundPlayer>("Effects")->StopSound("pop");
  StepSeconds(5);
  SceneLoader::SwitchToScene(Scenes::Scene1);
  ASSERT_TRUE(PlayUntilScene("Scene1"));
  EXPECT_THAT(heard, ElementsAre("sea", "pop", "pop", "chase"));
}

}  // namespace
