/*
 * Starts the game at a chosen scene and judges whether the things on its screen can be seen and
 * touched. What is drawn is measured by the bounds of the sprites, what can be hit by the
 * collider, both in world units. Sizes and distances are mostly compared as shares of the view's
 * height, so that one limit fits any camera. The checks report failures with the path of the
 * object, and the larger ones are built from the smaller.
 */
#include "tests/support/GameTest.h"

#include <numbers>

#include "app/Launch.h"
#include "engine/audio/Listener.h"
#include "engine/device/Store.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Collider.h"

void GameTest::StartAt(const std::string& scene, const std::function<void()>& prepare) {
  constexpr double kLongestStartUp = 10;
  // Saves what the test has put in the store so far, before the old engine goes, so that the new
  // run can find it.
  Store::Save();
  options.firstScene = scene;
  Restart();
  heard.clear();
  visited.clear();
  // Listens after the restart but before the start, so that the very first clip and scene are
  // noted as well.
  Listener::ClipStarted().Add([this](const SoundClip& clip) { heard.push_back(clip.name()); });
  World::ActiveSceneChanged().Add([this](const std::string& name) { visited.push_back(name); });
  // Runs in the new engine while no start-up hook has run yet.
  if (prepare) prepare();
  // The game always enters by its start-up scene and has to find its own way to `scene` within the
  // time allowed.
  if (!engine->Start(kStartUpScene) || !PlayUntilScene(scene, kLongestStartUp)) {
    throw std::runtime_error("the game did not start at " + scene);
  }
}

void GameTest::StartWith(const std::string& yaml, const std::function<void()>& prepare) {
  WriteContent("scenes/Stage.yaml", yaml);
  StartAt("Stage", prepare);
  // Waits for the fade to end, so that the test begins with the stage in plain sight.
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

// The smallest box around all sprites on the object and beneath it, or nothing if there are none.
std::optional<Rect> PictureBounds(const Object& thing) {
  std::optional<Rect> bounds;
  for (const Handle<SpriteRenderer>& sprite : thing.AllBeneath<SpriteRenderer>()) {
    const Rect own = sprite->Bounds();
    // The first sprite serves as its own start. Starting from an empty box would draw the origin
    // into the bounds. Sprites from 0 to 2 and from 1 to 5 give 0 to 5.
    bounds = bounds.value_or(own).Including(own.min).Including(own.max);
  }
  return bounds;
}

/// The screen less the little room that a picture keeps from the frame, since one that grazes it looks cut.
Rect ViewWithRoom() {
  const Rect screen = Camera::Main()->View();
  // The same room on all sides, taken from the height: 0.2 units in a view 10 high.
  const Vec2 room(0.02F * screen.size().y);
  return {screen.min + room, screen.max - room};
}

/// The pause button of `ui/corner_button` and its margin: a square of a fifth of the screen's height each way.
Rect PauseCorner() {
  const Rect screen = Camera::Main()->View();
  // In a view 10 high, the 2 by 2 square at the top right.
  return {screen.max - 0.2F * screen.size().y, screen.max};
}

}  // namespace

Vec2 GameTest::MiddleOf(Handle<Object> thing) {
  // The middle of the hit area and not of the picture, since this is where a test taps.
  return Camera::Main()->WorldToScreen(thing->Get<Collider>()->Bounds().centre());
}

Vec2 GameTest::PlaceOf(std::string_view path) { return Camera::Main()->WorldToScreen(Vec2(Find(path)->position())); }

void GameTest::ExpectLargeHitArea(Handle<Object> thing) {
  constexpr float kLeastDrawn = 0.1F, kLeastAcross = 0.12F;
  SCOPED_TRACE(thing->Path());
  const auto collider = thing->Get<Collider>();
  const std::optional<Rect> picture = PictureBounds(*thing);
  // Leaves only this function. A caller goes on after it and has to check the picture again for
  // itself.
  ASSERT_TRUE(collider && picture);
  const float height = Camera::Main()->View().size().y;
  // A long thin thing is as easy to see as a square of the same area.
  const Vec2 drawn = picture->size() / height;
  // A picture 0.4 wide and 0.025 high just passes, as the root of 0.01 is 0.1.
  EXPECT_GE(std::sqrt(drawn.x * drawn.y), kLeastDrawn) << "drawn " << drawn.x << " by " << drawn.y << " of the height";
  const Vec2 across = collider->Bounds().size() / height;
  // Here the narrower side decides, because a finger can miss a long thin strip.
  EXPECT_GE(std::min(across.x, across.y), kLeastAcross) << "of the screen's height";

  // The box around a round picture has empty corners, so the hit area need only reach past the middle of each side.
  constexpr float kBeyond = 0.05F;
  const Vec2 centre = picture->centre(), half = picture->size() / 2.F;
  for (const Vec2& side : {Vec2(half.x, 0), Vec2(-half.x, 0), Vec2(0, half.y), Vec2(0, -half.y)}) {
    // The sign is 0 across the side, so the point moves straight outwards. The distance is in
    // world units, not in shares of the height.
    const Vec2 past = centre + side + glm::sign(side) * kBeyond;
    EXPECT_TRUE(collider->Contains(past)) << "ends inside the picture, short of " << past.x << ", " << past.y;
  }
}

// `reach` is a share of the view's height. It asks what a tap would really pick, so another object
// lying on top counts as a failure even where the collider is large enough.
void GameTest::ExpectEasyToTouch(Handle<Object> thing, float reach) {
  ExpectLargeHitArea(thing);
  SCOPED_TRACE(thing->Path());
  const std::optional<Rect> picture = PictureBounds(*thing);
  if (!picture) return;
  const float height = Camera::Main()->View().size().y;
  // Rings around the middle, out to the reach, in sixteen directions.
  constexpr int kRings = 6, kDirections = 16;
  for (int ring = 0; ring <= kRings; ++ring) {
    // Ring 0 is the middle itself, where all directions are the same point. With the other rings
    // that makes 97 taps.
    for (int direction = 0; direction < (ring == 0 ? 1 : kDirections); ++direction) {
      const float angle = 2.F * std::numbers::pi_v<float> * static_cast<float>(direction) / kDirections;
      const Vec2 offset = reach * static_cast<float>(ring) / kRings * Vec2(std::cos(angle), std::sin(angle));
      // Multiplying by the height turns the share back into world units. With a reach of 0.12,
      // ring 3 lies 0.06 of the height from the middle.
      const Handle<Object> picked = Gestures::At(picture->centre() + height * offset);
      // A child that takes the tap counts as the thing itself.
      if (picked == thing || (picked && picked->IsBeneath(*thing))) continue;
      ADD_FAILURE() << "a tap is taken only within " << reach * static_cast<float>(ring - 1) / kRings
                    << " of the height around the middle; " << offset.x << ", " << offset.y << " from it picks "
                    << (picked ? picked->Path() : "nothing");
      // One failure is enough: the rings grow outwards, so the first miss already tells how far
      // taps are taken.
      return;
    }
  }
}

float GameTest::RoomBetween(const std::vector<Handle<Object>>& things, float least) {
  constexpr float kRounding = 0.002F;
  // Never more than this is asked for, however far apart the things are; a single thing or none
  // gets it in full.
  float room = kTapReach;
  for (const Handle<Object>& one : things) {
    // Each pair is looked at both ways round, because the distance from one middle to the other's
    // edge differs from the reverse.
    for (const Handle<Object>& other : things) {
      const std::optional<Rect> first = PictureBounds(*one), second = PictureBounds(*other);
      if (one == other || !first || !second) continue;
      const Vec2 middle = first->centre(), nearest = glm::clamp(middle, second->min, second->max);
      // A tap must stay off the other picture and nearer to its own middle. With the edge 2 units
      // away and the other middle 3, the half way of 1.5 decides; in a view 10 high that leaves
      // 0.148 after rounding. A middle inside the other picture leaves no room at all.
      const float apart = std::min(glm::distance(middle, nearest), glm::distance(middle, second->centre()) / 2);
      room = std::min(room, apart / Camera::Main()->View().size().y - kRounding);
    }
  }
  EXPECT_GE(room, least) << "of the height between the nearest of them";
  return room;
}

float GameTest::RoomAlong(const std::vector<Handle<Object>>& course, float snap) {
  constexpr float kRounding = 0.002F;
  float room = kTapReach;
  // Adding to the index, instead of taking from the size, keeps an empty course from wrapping
  // round.
  for (std::size_t index = 0; index + 1 < course.size(); ++index) {
    const float apart = glm::distance(Vec2(course[index]->position()), Vec2(course[index + 1]->position()));
    // Only neighbours on the course count. Points 2 units apart with a snap of 0.5 leave 0.148 of
    // a view 10 high.
    room = std::min(room, (apart - snap) / Camera::Main()->View().size().y - kRounding);
  }
  EXPECT_GE(room, kTapReach / 2) << "of the height between the nearest points of the course";
  return room;
}

void GameTest::ExpectEveryPointEasyToTouchAndInReach(const std::vector<Handle<Object>>& course, float snap,
                                                     float largest) {
  const float room = RoomAlong(course, snap);
  std::vector<std::pair<Handle<Collider>, bool>> touchable;
  for (const Handle<Object>& point : course) {
    // Remembers which colliders were on before all are switched off. Each point is then tested
    // alone, so that its neighbours cannot take its taps.
    touchable.emplace_back(point->Get<Collider>(), point->Get<Collider>()->enabled());
    point->Get<Collider>()->SetEnabled(false);
  }
  for (const Handle<Object>& point : course) {
    const Vec3 scale = point->localScale();
    point->Get<Collider>()->SetEnabled(true);
    ExpectEasyToTouch(point, room);
    // Touch is judged at the point's own scale, but the edges of the screen and the pause button
    // at the largest it will have.
    point->SetLocalScale(largest);
    ExpectWithinReach(point);
    ExpectClearOfThePauseButton(point);
    point->SetLocalScale(scale);
    point->Get<Collider>()->SetEnabled(false);
  }
  // Gives each collider back its former state, so that the scene can be played on after the check.
  for (const auto& [collider, was] : touchable) collider->SetEnabled(was);
}

void GameTest::ExpectWithinReach(Handle<Object> thing) {
  SCOPED_TRACE(thing->Path());
  const Rect view = Camera::Main()->View(), hit = thing->Get<Collider>()->Bounds();
  EXPECT_GE(hit.min.x, view.min.x) << "cut at the left";
  EXPECT_LE(hit.max.x, view.max.x) << "cut at the right";
  EXPECT_LE(hit.max.y, view.max.y) << "cut at the top";
  // This limit is stricter than the edge of the view, so the bottom needs no check of its own. In
  // a view from -5 to 5 the hit area may begin no lower than -4.2.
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

void GameTest::ExpectWhollyInOrOutOfView(Handle<Object> thing) {
  SCOPED_TRACE(thing->Path());
  const Rect picture = Drawn(thing), view = ViewWithRoom();
  // Inside is measured against the smaller view and outside against the full one. A picture that
  // only enters the narrow margin therefore fails as well.
  EXPECT_TRUE((view.Contains(picture.min) && view.Contains(picture.max)) || !picture.Overlaps(Camera::Main()->View()))
      << "the picture spans " << picture.min.x << ", " << picture.min.y << " to " << picture.max.x << ", "
      << picture.max.y << " across the frame";
}

Rect GameTest::Drawn(Handle<Object> thing) {
  const std::optional<Rect> picture = PictureBounds(*thing);
  EXPECT_TRUE(picture) << thing->Path() << " draws nothing";
  // The failure is already noted; an empty box lets the caller finish instead of reading a missing
  // value.
  return picture.value_or(Rect{});
}

void GameTest::ExpectClearOfThePauseButton(Handle<Object> thing) {
  SCOPED_TRACE(thing->Path());
  // Without a picture the next check would pass for the wrong reason, as nothing cannot lie under
  // the button.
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
  // A picture within the frame but inside its narrow margin counts as cut, in line with
  // ExpectWholeInView.
  return view.Contains(picture->min) && view.Contains(picture->max) ? Shown::Whole : Shown::Cut;
}

bool GameTest::UnderThePauseButton(const std::optional<Rect>& picture) {
  return picture && picture->Overlaps(PauseCorner());
}
