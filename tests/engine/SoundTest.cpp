/*
 * Plays clips through an AudioSource and checks them on the device's side, in the channels that
 * the test's sound output holds. Each test moves time on with Step or StepSeconds, then compares
 * the source's own state, such as its position, with the gain and pause of its channel. Where a
 * fade matters, GainsOf collects the gain of one channel after each step.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Listener.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "tests/support/EngineTest.h"

namespace {

class SoundTest : public EngineTest {
 protected:
  ClipRef clip = Resources::Clip("Sounds/MultiLanguage/English/tb-1");
  Handle<AudioSource> source = World::Create("Voice")->Add<AudioSource>();

  std::vector<float> GainsOf(std::uint64_t id);
};

TEST_F(SoundTest, AClipTakesItsLengthByPitchWhateverTheTimeScaleOrMute) {
  ASSERT_GT(clip->length(), 1);
  Time::SetScale(0);
  source->mute = true;
  source->pitch = 2;
  source->Play(clip);
  // At pitch 2 the clip lasts half its length. This stops 0.05 s before that end, with the muted
  // channel still there, and the next 0.1 s goes past it.
  StepSeconds(clip->length() / 2 - 0.05);
  ASSERT_EQ(sound.channels.size(), 1);
  EXPECT_EQ(sound.channels[0].gain, 0);
  StepSeconds(0.1);
  EXPECT_FALSE(source->playing());
  EXPECT_EQ(source->position(), 0);
  EXPECT_TRUE(sound.channels.empty());
}

TEST_F(SoundTest, PausesKeepThePlaceAndALoopWraps) {
  source->loop = true;
  source->Play(clip);
  StepSeconds(0.5);
  source->Pause();
  StepSeconds(1);
  EXPECT_FALSE(source->playing());
  source->Play();
  Listener::SetPaused(true);
  StepSeconds(1);
  EXPECT_TRUE(sound.channels.at(0).paused);
  EXPECT_NEAR(source->position(), 0.5, 1e-3);

  source->ignoreListenerPause = true;
  // One whole length brings a loop back to where it was, at 0.5. The tolerance leaves room for a
  // length that is not a whole number of steps.
  StepSeconds(clip->length());
  EXPECT_NEAR(source->position(), 0.5, 0.02);
  engine->SetPaused(true);
  EXPECT_TRUE(sound.channels.at(0).paused);
}

/// The gains that the device was told for one channel, a step at a time, until it left.
std::vector<float> SoundTest::GainsOf(std::uint64_t id) {
  std::vector<float> gains;
  // A loop's channel does not leave by itself, so the limit of ten steps is what ends its list.
  for (int step = 0; step < 10; ++step) {
    Step();
    const auto found = std::ranges::find(sound.channels, id, &SoundChannel::id);
    if (found == sound.channels.end()) break;
    gains.push_back(found->gain);
  }
  return gains;
}

// Whatever stops a sound, or jumps within it, it dies away over at least 20 ms; a loop swells in as long.
TEST_F(SoundTest, ASoundThatIsCutFadesOutAndALoopFadesIn) {
  const auto stoppers = std::vector<std::function<void()>>{
      [&] { source->Stop(); }, [&] { source->SetPosition(0.2F); }, [&] { source->object().SetActive(false); },
      [&] { source->Play(clip); }, [&] { source->object().Destroy(); }};
  for (const auto& stop : stoppers) {
    ASSERT_TRUE(sound.channels.empty());
    source = World::Create("Voice")->Add<AudioSource>();
    source->Play(clip);
    StepSeconds(0.5);
    // The channel is followed by its id, as some stoppers start the source again and its place in
    // the list may then belong to another sound.
    const std::uint64_t id = sound.channels.at(0).id;
    stop();
    const std::vector<float> gains = GainsOf(id);
    // A step is shorter than 20 ms, so at least two gains are needed. This also keeps gains.back()
    // below from being called on an empty list.
    ASSERT_GE(gains.size() * Time::kStep, 0.02);
    EXPECT_TRUE(std::ranges::is_sorted(gains, std::greater<>()));
    EXPECT_EQ(gains.back(), 0);
    // The last stopper has destroyed the source already, which leaves the handle empty.
    if (source) source->object().Destroy();
    StepSeconds(0.2);
  }

  source = World::Create("Loop")->Add<AudioSource>();
  source->loop = true;
  source->Play(clip);
  Step();
  ASSERT_EQ(sound.channels.size(), 1);
  EXPECT_EQ(sound.channels[0].gain, 0);
  const std::vector<float> swell = GainsOf(sound.channels[0].id);
  EXPECT_TRUE(std::ranges::is_sorted(swell));
  EXPECT_EQ(swell.back(), 1);
}

TEST_F(SoundTest, ADamagedClipIsReportedAndEndsAtOnce) {
  WriteContent("resources/Звуки/bad one.opus", "not a sound");
  source->Play(Resources::Clips("Звуки").at(0));
  Step();
  EXPECT_EQ(source->clip()->name(), "bad one");
  EXPECT_FALSE(source->playing());
  EXPECT_EQ(Logged("damaged"), 1);
}

}  // namespace
