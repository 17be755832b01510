#include "tests/support/GameTest.h"

#include "app/Launch.h"
#include "engine/audio/Listener.h"
#include "engine/device/Store.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"

void GameTest::StartAt(const std::string& scene, const std::function<void()>& prepare) {
  constexpr double kLongestStartUp = 10;
  Store::Save();
  options.firstScene = scene;
  Restart();
  heard.clear();
  visited.clear();
  Listener::ClipStarted().Add([this](const SoundClip& clip) { heard.push_back(clip.name()); });
  World::ActiveSceneChanged().Add([this](const std::string& name) { visited.push_back(name); });
  if (prepare) prepare();
  if (!engine->Start(kStartUpScene) || !PlayUntilScene(scene, kLongestStartUp)) {
    throw std::runtime_error("the game did not start at " + scene);
  }
}

void GameTest::StartWith(const std::string& yaml, const std::function<void()>& prepare) {
  WriteContent("scenes/Stage.yaml", yaml);
  StartAt("Stage", prepare);
  WaitForClearScreen();
}

bool GameTest::PlayUntilScene(const std::string& scene, double seconds) {
  return StepUntil([&] { return World::ActiveScene().name() == scene; }, seconds);
}

void GameTest::WaitForClearScreen() {
  EXPECT_TRUE(StepUntil([] { return !World::Find("ServiceCanvas/FadeScreen"); })) << "the screen stays dark";
}

int GameTest::Heard(const std::string& clip) const { return static_cast<int>(std::ranges::count(heard, clip)); }

namespace {

/// The lowest share of the screen's height, where a hand rests on a tablet.
constexpr float kWristStrip = 0.08F;

std::optional<Rect> PictureBounds(const Object& thing) {
  std::optional<Rect> bounds;
  for (const Handle<SpriteRenderer>& sprite : thing.AllBeneath<SpriteRenderer>()) {
    const Rect own = sprite->Bounds();
    bounds = bounds.value_or(own).Including(own.min).Including(own.max);
  }
  return bounds;
}

/// The screen less the little room that a picture keeps from the frame, since one that grazes it looks cut.
Rect ViewWithRoom() {
  const Rect screen = Camera::Main()->View();
  const Vec2 room(0.02F * screen.size().y);
  return {screen.min + room, screen.max - room};
}

/// The pause button of `ui/corner_button` and its margin: a square of a fifth of the screen's height each way.
Rect PauseCorner() {
  const Rect screen = Camera::Main()->View();
  return {screen.max - 0.2F * screen.size().y, screen.max};
}

}  // namespace

Vec2 GameTest::MiddleOf(Handle<Object> thing) {
  return Camera::Main()->WorldToScreen(thing->Get<Collider>()->Bounds().centre());
}

Vec2 GameTest::PlaceOf(std::string_view path) { return Camera::Main()->WorldToScreen(Vec2(Find(path)->position())); }

void GameTest::ExpectEasyToTouch(Handle<Object> thing) {
  constexpr float kLeastAcross = 0.12F;
  SCOPED_TRACE(thing->Path());
  const auto collider = thing->Get<Collider>();
  const std::optional<Rect> picture = PictureBounds(*thing);
  ASSERT_TRUE(collider && picture);
  const Vec2 across = collider->Bounds().size() / Camera::Main()->View().size().y;
  EXPECT_GE(std::min(across.x, across.y), kLeastAcross) << "of the screen's height";

  // The box around a round picture has empty corners, so the hit area need only reach past the middle of each side.
  constexpr float kBeyond = 0.05F;
  const Vec2 centre = picture->centre(), half = picture->size() / 2.F;
  for (const Vec2& side : {Vec2(half.x, 0), Vec2(-half.x, 0), Vec2(0, half.y), Vec2(0, -half.y)}) {
    const Vec2 past = centre + side + glm::sign(side) * kBeyond;
    EXPECT_TRUE(collider->Contains(past)) << "ends inside the picture, short of " << past.x << ", " << past.y;
  }
}

void GameTest::ExpectWithinReach(Handle<Object> thing) {
  SCOPED_TRACE(thing->Path());
  const Rect view = Camera::Main()->View(), hit = thing->Get<Collider>()->Bounds();
  EXPECT_GE(hit.min.x, view.min.x) << "cut at the left";
  EXPECT_LE(hit.max.x, view.max.x) << "cut at the right";
  EXPECT_LE(hit.max.y, view.max.y) << "cut at the top";
  EXPECT_GE((hit.min.y - view.min.y) / view.size().y, kWristStrip) << "of the screen's height above the bottom";
}

void GameTest::ExpectWholeInView(Handle<Object> thing) {
  SCOPED_TRACE(thing->Path());
  const std::optional<Rect> picture = PictureBounds(*thing);
  ASSERT_TRUE(picture);
  const Rect view = ViewWithRoom();
  EXPECT_TRUE(view.Contains(picture->min) && view.Contains(picture->max))
      << "the picture spans " << picture->min.x << ", " << picture->min.y << " to " << picture->max.x << ", "
      << picture->max.y << " and the screen, less a little room, " << view.min.x << ", " << view.min.y << " to "
      << view.max.x << ", " << view.max.y;
}

void GameTest::ExpectClearOfThePauseButton(Handle<Object> thing) {
  SCOPED_TRACE(thing->Path());
  ASSERT_TRUE(PictureBounds(*thing));
  EXPECT_FALSE(UnderThePauseButton(thing)) << "under the pause button";
}

void GameTest::ExpectApart(Handle<Object> one, Handle<Object> other) {
  SCOPED_TRACE(one->Path() + " and " + other->Path());
  const std::optional<Rect> first = PictureBounds(*one), second = PictureBounds(*other);
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(first->Overlaps(*second));
}

GameTest::Shown GameTest::HowShown(Handle<Object> thing) { return HowShown(PictureBounds(*thing)); }

bool GameTest::UnderThePauseButton(Handle<Object> thing) { return UnderThePauseButton(PictureBounds(*thing)); }

GameTest::Shown GameTest::HowShown(const std::optional<Rect>& picture) {
  const Rect view = ViewWithRoom();
  if (!picture || !picture->Overlaps(Camera::Main()->View())) return Shown::None;
  return view.Contains(picture->min) && view.Contains(picture->max) ? Shown::Whole : Shown::Cut;
}

bool GameTest::UnderThePauseButton(const std::optional<Rect>& picture) {
  return picture && picture->Overlaps(PauseCorner());
}
