/*
 * Covers particles, wind, paintable textures, erasing masks and thick lines. The first tests work
 * with counts and bounds and need no real drawing. The picture tests restart the engine on a
 * graphics device that draws, then compare the colours of single pixels before and after a touch
 * or a change.
 */
#include "engine/effects/EraseMask.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/effects/PixelTexture.h"
#include "engine/effects/Polyline.h"
#include "engine/effects/Wind.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "platform/headless/HeadlessGraphics.h"
#include "tests/support/EngineTest.h"

namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, AnEmitterKeepsItsRatePausesAndPlaysUntilTheLastParticleHasGone) {
  ASSERT_TRUE(Stage("objects: {Steam: {ParticleEmitter: {sprites: dot, rate: 10, life: 2}}}"));
  const Handle<ParticleEmitter> steam = Find<ParticleEmitter>("Steam");
  const auto countAfter = [&](double seconds) {
    StepSeconds(seconds);
    return steam->count();
  };
  EXPECT_EQ(countAfter(1), 0);
  steam->Play();
  // Ten a second for 1.05 seconds gives 10; the extra 0.05 keeps the count away from the moment of
  // a birth.
  EXPECT_EQ(countAfter(1.05), 10);
  steam->Pause();
  EXPECT_EQ(countAfter(5), 10);
  EXPECT_FALSE(steam->playing());
  steam->Play();
  steam->pace = 0.5F;
  // At half pace, 1 second adds 0.5 of the emitter's own time: 1.55 in all, so 15 particles.
  EXPECT_EQ(countAfter(1), 15);
  steam->Stop();
  EXPECT_EQ(countAfter(0.5), 15);
  EXPECT_TRUE(steam->playing());
  // Four seconds at half pace are 2 of the emitter's own, a whole life, so even the youngest has
  // gone.
  EXPECT_EQ(countAfter(4), 0);
  EXPECT_FALSE(steam->playing());
}

TEST_F(EffectsTest, ABurstStartsWhereItsObjectIsPutIsBlownAwayAndEndsByItself) {
  ASSERT_TRUE(Stage(R"(
objects:
  Gust: {Wind: {strength: 0, direction: 90}}
  Chips:
    facing: left
    ParticleEmitter: {sprites: dot, burst: 20, direction: 0, spread: 0, speed: 2, life: 3, windShare: 1})"));
  const Handle<ParticleEmitter> chips = Find<ParticleEmitter>("Chips");
  chips->Play();
  // Moved after Play but before the first step: the burst has to appear at 5. Moving the object
  // back afterwards must not take the particles along.
  chips->object().SetX(5);
  Step();
  chips->object().SetX(0);
  Find<Wind>("Gust")->strength = 4;
  StepSeconds(1);
  EXPECT_EQ(chips->count(), 20);
  // Facing left turns the speed of 2 round, so x is 5 - 2 = 3. The wind pushes upwards with 4, so
  // y is 4 / 2 = 2 after a second.
  EXPECT_NEAR(glm::distance(chips->Bounds().centre(), Vec2(3, 2)), 0, 0.1);
  StepSeconds(2.1);
  EXPECT_FALSE(chips->playing());
}

TEST_F(EffectsTest, AStrokeCoversACapsuleAndOnlyItsRectangleIsUploaded) {
  PixelTexture texture({100, 50});
  texture.Prepare();
  int painted = 0;
  texture.Stroke({10, 10}, {30, 10}, 2, [&](Rgba&) { ++painted; });
  // A disc of radius 2 covers 13 pixels, and each of the 20 further columns adds 5.
  EXPECT_EQ(painted, 20 * 5 + 13);
  texture.Stroke({-50, 0}, {-50, 0}, 2, [](Rgba&) { FAIL(); });
  texture.Prepare();
  texture.Prepare();
  // The stroke spans columns 8 to 32 and rows 8 to 12. Uploaded rows count from the other edge, so
  // they become 50 - 13 = 37 up to 42, with the upper ends excluded. The second Prepare finds
  // nothing new to send.
  EXPECT_THAT(graphics.updates, testing::ElementsAre(std::pair(Pixels(8, 37), Pixels(33, 42))));

  EXPECT_THROW(texture.Get({100, 0}), std::out_of_range);
  EXPECT_THROW(texture.SetPixels({}), std::invalid_argument);
}

TEST_F(EffectsTest, AMaskCountsEachPixelOnceUntilItIsRestored) {
  ASSERT_TRUE(Stage("objects: {Dust: {sprite: dot, EraseMask: {width: 100, height: 50}}}"));
  const Handle<EraseMask> mask = Find<EraseMask>("Dust");
  mask->Erase({50, 25}, {40, 20});
  mask->Erase({50, 25}, {40, 20});
  mask->Erase({0, 0}, {40, 20});
  mask->Erase({-90, 25}, {40, 20});
  // The repeated ellipse counts once, the one centred on the corner adds a quarter, and the one at
  // -90 misses the mask. Half axes of 20 and 10 give about 785 of 5000 pixels.
  EXPECT_NEAR(mask->ErasedShare(), 1.25 * kPi * 20 * 10 / 5000, 0.005);
  mask->Erase({50, 25}, Vec2(500));
  EXPECT_EQ(mask->ErasedShare(), 1);
  mask->Restore();
  EXPECT_EQ(mask->ErasedShare(), 0);
}

/// Draws for real.
class EffectsPictureTest : public EngineTest {
 protected:
  EffectsPictureTest() { RestartDrawingOn(gl_); }
  // The device is a member here and goes before the base class does, so the engine that draws on
  // it has to go first.
  ~EffectsPictureTest() override { engine.reset(); }

  static Rgba Seen(Vec2 point) {
    const Pixels pixel(Camera::Main()->WorldToScreen(point));
    // Screen points count from the bottom and captured rows from the top, hence the flip.
    return Screen::Capture().at(pixel.x, Screen::Size().y - 1 - pixel.y);
  }

 private:
  HeadlessGraphics gl_;
};

TEST_F(EffectsPictureTest, AFingerRubsAndPaintsJustWhereItTouches) {
  ASSERT_TRUE(LoadScene("Scrubbing"));
  const Vec2 rubbed(-4.6F, -3.9F), notRubbed(-3.4F, -2.6F), painted(4.5F, -3.9F), notPainted(3.5F, -3.9F);
  const Rgba crate = Seen(notRubbed), sack = Seen(notPainted);
  // Hidden for a moment to learn the colour that rubbing should reveal.
  Find("Rubbed")->SetActive(false);
  const Rgba behind = Seen(rubbed);
  Find("Rubbed")->SetActive(true);
  EXPECT_NE(Seen(rubbed), behind);

  Tap(Camera::Main()->WorldToScreen(rubbed));
  EXPECT_EQ(Seen(rubbed), behind);
  Tap(Camera::Main()->WorldToScreen(painted));
  EXPECT_EQ(Seen(painted), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(Seen(notRubbed), crate);
  EXPECT_EQ(Seen(notPainted), sack);
}

TEST_F(EffectsPictureTest, ALineHasItsWidthAndBorderAndVanishesWhenCollapsed) {
  ASSERT_TRUE(Stage(R"(
objects:
  Camera: {Camera: {background: "#000000"}}
  Rope: {Polyline: {points: [[0, 0], [4, 0]], width: 1, color: "#ff0000", outline: 0.3, outlineColor: "#0000ff"}})"));
  const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};
  EXPECT_EQ(Seen({2, 0.4F}), red);
  EXPECT_EQ(Seen({2, -0.65F}), blue);
  EXPECT_EQ(Seen({4.4F, 0}), red);
  // The line reaches 0.5 from its axis and the outline 0.8. This point is 0.99 from the end, so it
  // is black only if the end is round.
  EXPECT_EQ(Seen({4.7F, 0.7F}), black);
  // Both points now coincide; not even a dot may remain.
  Find<Polyline>("Rope")->points[1] = {};
  EXPECT_EQ(Seen({}), black);
}

}  // namespace
