#include <algorithm>
#include <map>
#include <set>

#include <fmt/core.h>

#include "engine/audio/Listener.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/resources/Content.h"
#include "engine/scene/World.h"
#include "framework/audio/AudioControllerBase.h"
#include "tests/support/GameTest.h"

namespace {

using Words = std::vector<std::string>;

/// The story's scenes: those in the folders of `content/scenes`, but for the games'.
Words StoryScenes() {
  Words scenes;
  for (const std::string& file : LocalFiles().List(TUMKA_SOURCE_DIR "/content/scenes")) {
    if (file.find('/') != std::string::npos && !file.starts_with("minigames/")) scenes.push_back(FileStem(file));
  }
  std::ranges::sort(scenes);
  return scenes;
}

/// Who says each line, by its key, as the line tables have it.
const std::map<std::string, std::string>& Speakers() {
  static const auto speakers = [] {
    std::map<std::string, std::string> found;
    const std::string folder = TUMKA_SOURCE_DIR "/content/lines/";
    for (const std::string& file : LocalFiles().List(folder)) {
      const Data lines = Data::Parse(LocalFiles().Read(folder + file).value_or(""), file);
      for (const Data& line : lines.items()) found[line["key"].text()] = line["speaker"].text();
    }
    return found;
  }();
  return speakers;
}

/// Where a speaker's name in the line tables is not the cast's name in the scenes, capitalised: every puppet that may
/// play the speaker, as one who looks over a ship's side far from the deck; for those who swim, the part above the
/// water.
const std::map<std::string, std::vector<std::string_view>, std::less<>> kCastNames{
    {"tumka", {"Tumka", "Captain", "Peeking"}},
    {"ghost1", {"Bosun"}},
    {"ghost2", {"CabinBoy"}},
    {"ghost3", {"Helmsman"}},
    {"whale", {"Whale/face"}},
    {"kraken", {"RealKraken/head"}},
};

/// Lines said by someone who is out of sight for the story's sake: from a hiding place, or by Tumka as she tells the
/// story over a picture of what she tells of, before she comes on stage in it.
const std::set<std::string, std::less<>> kToldOutOfSight{"tb-3", "tb-13", "tb-14"};

/// The visible sprites beneath a thing, less the light that a ghost or a hero gives off, which may fade past the edge.
std::optional<Rect> FigureBounds(const Object& figure) {
  std::optional<Rect> bounds;
  for (const Handle<SpriteRenderer>& sprite : figure.AllBeneath<SpriteRenderer>()) {
    std::string path = sprite->object().Path();
    std::ranges::transform(path, path.begin(), [](unsigned char c) { return std::tolower(c); });
    if (sprite->color.a <= 0 || path.find("/glow") != std::string::npos) continue;
    const Rect own = sprite->Bounds();
    bounds = bounds.value_or(own).Including(own.min).Including(own.max);
  }
  return bounds;
}

/// Whoever says the line: of the puppets that may play the speaker, inactive ones too, the one in sight nearest the
/// middle of the view, else the first found. Nobody if the scene has no such character, who then tells it off screen,
/// as the narrator always does.
Handle<Object> FindSpeaker(const std::string& speaker) {
  std::string capitalised = speaker;
  capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalised[0])));
  const auto names = kCastNames.find(speaker);
  const std::vector<std::string_view> paths =
      names != kCastNames.end() ? names->second : std::vector<std::string_view>{capitalised};
  const Rect view = Camera::Main()->View();
  Handle<Object> first, nearest;
  float nearestDistance = 0;
  for (const auto& scene : World::Scenes()) {
    scene->root().Visit(Inactive::Include, [&](Object& object) {
      for (const std::string_view path : paths) {
        const std::size_t slash = path.find('/');
        if (object.name() != path.substr(0, slash) || &object == &scene->root()) continue;
        const Handle<Object> match = slash == std::string_view::npos ? object : object.Find(path.substr(slash + 1));
        if (!match) continue;
        if (!first) first = match;
        const std::optional<Rect> bounds = match->active() ? FigureBounds(*match) : std::nullopt;
        if (GameTest::HowShown(bounds) == GameTest::Shown::None) continue;
        const float distance = glm::length(bounds->centre() - view.centre());
        if (!nearest || distance < nearestDistance) nearest = match, nearestDistance = distance;
      }
    });
  }
  return nearest ? nearest : first;
}

/// The characters of the cast on stage: puppets with a shadow and a figure of their own.
std::vector<Handle<Object>> CastOnStage() {
  std::vector<Handle<Object>> cast;
  for (const auto& scene : World::Scenes()) {
    scene->root().Visit(Inactive::Skip, [&](Object& object) {
      const auto has = [&](std::string_view name) {
        return std::ranges::any_of(object.Children(),
                                   [&](const Handle<Object>& child) { return child->name() == name; });
      };
      if (has("shadow") && has("figure")) cast.emplace_back(&object);
    });
  }
  return cast;
}

/// What went wrong, once for each line or figure and fault, with the moment that it was first seen.
class Faults {
 public:
  void Note(const std::string& what, double seconds) {
    if (seen_.insert(what).second) text_ += fmt::format("\n  {} at {:.2f} s", what, seconds);
  }
  const std::string& text() const { return text_; }

 private:
  std::set<std::string> seen_;
  std::string text_;
};

/// The scenery of a frame: every sprite of the world that is not part of the cast.
struct Scenery {
  std::vector<Rect> all, ground;

  /// Air and water are nothing to stand on. A piece of them has a word for them in its path: `StormAir`, `swell1`.
  static bool IsGround(const Object& piece) {
    static const std::set<std::string, std::less<>> kNoGround{"sky",   "air",   "cloud", "clouds", "sea",
                                                              "water", "waves", "wave",  "swell",  "depths"};
    std::string word;
    for (const char c : piece.Path() + "/") {
      if (std::isalpha(static_cast<unsigned char>(c)) && !std::isupper(static_cast<unsigned char>(c))) {
        word += c;
        continue;
      }
      if (kNoGround.contains(word)) return false;
      word = std::isupper(static_cast<unsigned char>(c)) ? std::string(1, static_cast<char>(std::tolower(c))) : "";
    }
    return true;
  }

  static Scenery Now(const std::vector<Handle<Object>>& cast) {
    std::set<const SpriteRenderer*> ofCast;
    for (const Handle<Object>& figure : cast) {
      for (const Handle<SpriteRenderer>& sprite : figure->AllBeneath<SpriteRenderer>()) ofCast.insert(&*sprite);
    }
    Scenery scenery;
    for (const Handle<SpriteRenderer>& sprite : World::FindAll<SpriteRenderer>()) {
      if (sprite->sortingLayer == SortingLayer::UI || sprite->color.a <= 0 || ofCast.contains(&*sprite)) continue;
      scenery.all.push_back(sprite->Bounds());
      if (IsGround(sprite->object())) scenery.ground.push_back(sprite->Bounds());
    }
    return scenery;
  }

  static bool Covers(const std::vector<Rect>& rects, Vec2 point) {
    return std::ranges::any_of(rects, [&](const Rect& rect) { return rect.Contains(point); });
  }

  /// The side of the view on which no scenery lies behind some point of it, if any.
  std::optional<std::string> BareSide(const Rect& view) const {
    constexpr int kAcross = 16, kUp = 8;
    for (int i = 0; i <= kAcross; ++i) {
      for (int j = 0; j <= kUp; ++j) {
        const Vec2 share(static_cast<float>(i) / kAcross, static_cast<float>(j) / kUp);
        if (Covers(all, view.min + share * view.size())) continue;
        if (share.y == 0) return "bottom";
        if (share.y == 1) return "top";
        return share.x < 0.5F ? "left" : "right";
      }
    }
    return std::nullopt;
  }
};

/// One play of a scene on one screen, and what it saw frame after frame.
class Watch {
 public:
  /// Whoever was off stage, by the frame, as the usual screen saw them; a wider one must not show them standing then.
  using OffStage = std::vector<std::set<std::string>>;

  Watch(Faults& faults, OffStage& offStage, bool recordsOffStage)
      : faults_(faults), offStage_(offStage), recordsOffStage_(recordsOffStage) {}

  void Started(const std::string& clip) {
    if (Speakers().contains(clip)) speaking_.insert(clip), ++shot_.lines;
  }

  void Frame(double now) {
    now_ = now;
    const auto camera = Camera::Main();
    const bool still = Handle<Object>(camera)->position() == pose_ && camera->size == size_;
    pose_ = Handle<Object>(camera)->position();
    size_ = camera->size;
    const std::vector<Handle<Object>> cast = CastOnStage();
    WatchSpeakers();
    if (recordsOffStage_) RecordOffStage(cast);
    const Scenery scenery = Scenery::Now(cast);
    if (const auto side = scenery.BareSide(camera->View())) Note("the set's edge shows at the " + *side);
    WatchShot();
    if (still) WatchStanding(cast, scenery);
    ++frame_;
  }

  /// The shots that held through more than three lines or 20 s, for a look at whether anything happens in them.
  const Words& longShots() const { return longShots_; }

 private:
  using Shown = GameTest::Shown;

  void Note(const std::string& what) { faults_.Note(what, now_); }

  void WatchSpeakers() {
    std::erase_if(speaking_, [](const std::string& line) { return !AudioControllerBase::IsSoundPlaying(line); });
    for (const std::string& line : speaking_) {
      const std::string& speaker = Speakers().at(line);
      const auto figure = FindSpeaker(speaker);
      if (!figure || kToldOutOfSight.contains(line)) continue;
      const std::optional<Rect> bounds = figure->active() ? FigureBounds(*figure) : std::nullopt;
      static constexpr std::array kHow{"whole", "cut by the edge", "out of sight"};
      if (const Shown shown = GameTest::HowShown(bounds); shown != Shown::Whole) {
        Note(fmt::format("{} is {} as {} plays", speaker, kHow.at(static_cast<int>(shown)), line));
      }
      if (GameTest::UnderThePauseButton(bounds))
        Note(fmt::format("{} is under the pause button as {} plays", speaker, line));
    }
  }

  void RecordOffStage(const std::vector<Handle<Object>>& cast) {
    offStage_.emplace_back();
    for (const Handle<Object>& figure : cast) {
      if (GameTest::HowShown(FigureBounds(*figure)) == Shown::None) offStage_.back().insert(figure->Path());
    }
  }

  bool WasOffStage(const Object& figure) const {
    return !recordsOffStage_ && frame_ < offStage_.size() && offStage_[frame_].contains(figure.Path());
  }

  /// Faults of one who stands still, seen for long enough that it is not a step in or out of the picture.
  void WatchStanding(const std::vector<Handle<Object>>& cast, const Scenery& scenery) {
    constexpr int kLongestPass = 30;
    for (const Handle<Object>& figure : cast) {
      Standing& standing = standing_[figure->Path()];
      const Vec3 place = figure->position();
      const bool moved = place != standing.place;
      standing.place = place;
      const std::optional<Rect> bounds = FigureBounds(*figure);
      const Shown shown = GameTest::HowShown(bounds);
      const auto count = [&](int& frames, bool fault, const std::string& what) {
        frames = fault && !moved ? frames + 1 : 0;
        if (frames > kLongestPass) Note(figure->Path() + what);
      };
      count(standing.cut, shown == Shown::Cut, " is cut by the edge");
      count(standing.cornered, GameTest::UnderThePauseButton(bounds), " is under the pause button");
      // Ghosts hover.
      count(standing.aloft,
            shown != Shown::None && !figure->Find("glow") && !Scenery::Covers(scenery.ground, Vec2(place)),
            " stands in mid-air");
      count(standing.revealed, shown != Shown::None && WasOffStage(*figure),
            ", off stage on the usual screen, stands in sight on this one");
    }
  }

  /// A shot lasts while the camera stays within a tenth of the screen's height of where it began, at much the same
  /// size.
  void WatchShot() {
    constexpr float kLeastChange = 0.1F;
    const auto camera = Camera::Main();
    const Vec2 place(Handle<Object>(camera)->position());
    const bool same = glm::length(place - shot_.place) < kLeastChange * 2 * shot_.size &&
                      std::abs(camera->size / shot_.size - 1) < kLeastChange;
    if (!same) EndShot(), shot_ = {now_, place, camera->size};
  }

 public:
  /// Notes the shot that has lasted through more than three lines or 20 s.
  void EndShot() {
    constexpr double kLongestShot = 20;
    constexpr int kMostLines = 3;
    if (now_ - shot_.from > kLongestShot || shot_.lines > kMostLines) {
      longShots_.push_back(fmt::format("from {:.1f} to {:.1f} s through {} lines", shot_.from, now_, shot_.lines));
    }
  }

 private:
  Faults& faults_;
  OffStage& offStage_;
  bool recordsOffStage_;
  std::set<std::string> speaking_;
  struct Standing {
    Vec3 place{};
    int cut = 0, cornered = 0, aloft = 0, revealed = 0;
  };
  std::map<std::string, Standing> standing_;
  std::size_t frame_ = 0;
  double now_ = 0;
  struct Shot {
    double from = 0;
    Vec2 place{};
    float size = 1;
    int lines = 0;
  } shot_;
  Words longShots_;
  Vec3 pose_{};
  float size_ = 0;
};

/// The scenes that are still framed badly somewhere, as the list of faults that each prints shows. Each comes off
/// this list once it plays through well on every screen; one that is on it and frames well fails the test.
const std::set<std::string, std::less<>> kFramedBadly{};

class BookFramingTest : public GameTest, public testing::WithParamInterface<std::string> {};

// Whoever speaks is whole and clear of the pause button while the line plays; while the camera holds still nobody is
// cut by the edge, under the pause button or standing in mid-air; the set has no edge in sight; and a wider screen
// shows nobody whom the usual one keeps off stage.
TEST_P(BookFramingTest, EveryoneIsInViewAndTheSetIsWholeOnEveryScreen) {
  constexpr double kLongestScene = 150;
  const std::string& scene = GetParam();
  std::string faults;
  Watch::OffStage offStage;
  // The usual screen first, since the others are measured against it.
  for (const Pixels& screen : {Pixels(1280, 720), Pixels(960, 720), Pixels(1680, 720)}) {
    options.screenSize = screen;
    Faults shown;
    Watch watch(shown, offStage, screen == Pixels(1280, 720));
    StartAt(scene);
    for (const std::string& clip : heard) watch.Started(clip);
    // What the next scene says in its first frame is its own.
    Listener::ClipStarted().Add([&](const SoundClip& clip) {
      if (World::ActiveScene().name() == scene) watch.Started(clip.name());
    });
    const double start = Time::Now();
    for (Step(); World::ActiveScene().name() == scene && Time::Now() - start < kLongestScene; Step()) {
      watch.Frame(Time::Now() - start);
    }
    if (!shown.text().empty()) faults += fmt::format("\nat {}x{}:{}", screen.x, screen.y, shown.text());
    watch.EndShot();
    for (const std::string& shot : watch.longShots()) {
      fmt::print("{} at {}x{}: the camera holds one shot {}\n", scene, screen.x, screen.y, shot);
    }
  }
  if (kFramedBadly.contains(scene)) {
    fmt::print("{} is still framed badly:{}\n", scene, faults);
    EXPECT_NE(faults, "") << "it frames well now: take it off the list";
  } else {
    EXPECT_EQ(faults, "");
  }
}

INSTANTIATE_TEST_SUITE_P(Book, BookFramingTest, testing::ValuesIn(StoryScenes()),
                         [](const auto& info) { return info.param; });

class FramingTest : public GameTest {
 protected:
  /// A ghost's light may fade out past the edge; the ghost himself may not.
  static void ExpectFigureWhole(const std::string& path) {
    if (!World::Find(path + "/glow")) return ExpectWholeInView(Find(path));
    for (const char* part : {"/body", "/legs"}) ExpectWholeInView(Find(path + part));
  }
};

/// A scene, who must be whole in it, and the seconds after its start at which to look.
struct Shot {
  const char* scene;
  std::vector<const char*> figures;
  std::vector<float> moments;
};

const std::vector<Shot> kShots{
    {"Scene68", {"Fox", "Leopard", "Pig", "Cat", "Giraffe", "Mary"}, {1, 5, 10}},
    {"Scene77", {"Lion", "Pig", "Dog", "Fox", "Mary"}, {1, 4.5F, 8}},
    {"Scene87", {"Tumka", "Crowd5"}, {4, 9, 14}},
    {"Scene88", {"Helmsman", "CabinBoy"}, {6.5F}},
    {"Scene88", {"Tumka", "Bosun"}, {13.5F, 15}},
    {"Scene91", {"Tumka", "Bosun", "CabinBoy", "Helmsman"}, {2, 8, 12}},
    {"Scene91", {"Crowd1", "Crowd2", "Crowd3"}, {13}},
    {"Scene92", {"Ship/hull"}, {2, 5, 8}},
    {"Scene98", {"Tumka"}, {1.5F, 4, 6.5F}},
    {"Scene99", {"Carrier1", "Carrier2", "Carrier3", "Carrier4", "Carrier5", "Carrier6"}, {1, 3, 5, 7}},
    {"Scene113", {"Tumka", "Mary", "Papa", "Pig"}, {1.5F}},
    {"Scene114", {"Tumka", "Pig", "Dog", "PrinceBubble", "ShipBubble", "MaryBubble"}, {4, 7.5F}},
};

TEST_F(FramingTest, EveryoneWhoSpeaksOrCarriesIsWholeOnEveryScreen) {
  for (const Shot& shot : kShots) {
    for (const Pixels& screen : kEveryShape) {
      SCOPED_TRACE(std::string(shot.scene) + " at " + std::to_string(screen.x));
      options.screenSize = screen;
      StartAt(shot.scene);
      float now = 0;
      for (const float moment : shot.moments) {
        SCOPED_TRACE(moment);
        StepSeconds(moment - now);
        now = moment;
        for (const char* figure : shot.figures) ExpectFigureWhole(figure);
      }
    }
  }
}

/// Crowds in which those behind stand in the gaps of those in front, or beside them, so that their faces show.
const std::vector<Shot> kCrowds{
    {"Scene101", {"Bosun", "CabinBoy", "Helmsman", "Tumka", "Fox", "Dog", "Leopard"}, {3}},
    {"Scene104", {"Mary", "Pig", "Giraffe", "Lion"}, {3}},
    {"Scene105", {"Tumka", "Bosun", "CabinBoy", "Helmsman"}, {12}},
};

TEST_F(FramingTest, NoFaceInACrowdIsHiddenBehindAnother) {
  // The boxes round two heads share a little where a cap or an ear reaches over; one face behind another, much more.
  constexpr float kMostShared = 0.4F;
  for (const Shot& crowd : kCrowds) {
    StartAt(crowd.scene);
    StepSeconds(crowd.moments.front());
    std::vector<std::pair<std::string, Rect>> heads;
    for (const char* figure : crowd.figures)
      heads.emplace_back(figure, FigureBounds(*Find(figure + std::string("/head"))).value());
    for (std::size_t i = 0; i < heads.size(); ++i) {
      for (std::size_t j = i + 1; j < heads.size(); ++j) {
        const Rect& a = heads[i].second;
        const Rect& b = heads[j].second;
        const Vec2 shared = glm::max(Vec2(0), glm::min(a.max, b.max) - glm::max(a.min, b.min));
        const float smaller = std::min(a.size().x * a.size().y, b.size().x * b.size().y);
        EXPECT_LT(shared.x * shared.y / smaller, kMostShared)
            << crowd.scene << ": " << heads[i].first << " and " << heads[j].first;
      }
    }
  }
}

// A close shot holds until its line is told: who speaks, or whom the line tells of, is still a good share of the
// screen's height as it ends.
TEST_F(FramingTest, TheCameraStaysCloseUntilTheLineIsTold) {
  struct Close {
    const char* scene;
    const char* figure;
    float moment, leastShare;
  };
  for (const Close& close : {Close{"Scene108", "Tumka", 4.5F, 0.38F}, Close{"Scene111", "Mary", 11.5F, 0.3F}}) {
    for (const Pixels& screen : kEveryShape) {
      SCOPED_TRACE(std::string(close.scene) + " at " + std::to_string(screen.x));
      options.screenSize = screen;
      StartAt(close.scene);
      StepSeconds(close.moment);
      const std::optional<Rect> figure = FigureBounds(*Find(close.figure));
      ASSERT_TRUE(figure);
      EXPECT_GE(figure->size().y / Camera::Main()->View().size().y, close.leastShare);
    }
  }
}

TEST_F(FramingTest, OnTheGhostShipTheCameraComesInOnEachSailorWhoSpeaks) {
  constexpr float kWholeCrew = 3;
  // The two talks on deck, the second from the last of them to the first.
  const std::vector<std::pair<std::string, std::string>> kTalk{{"sr1-1", "Bosun"},    {"sr2-1", "CabinBoy"},
                                                               {"sr3-1", "Helmsman"}, {"sr1-2", "Helmsman"},
                                                               {"sr2-2", "CabinBoy"}, {"sr3-2", "Bosun"}};
  for (const Pixels& screen : kEveryShape) {
    options.screenSize = screen;
    StartAt("Scene48");
    for (const auto& [line, sailor] : kTalk) {
      SCOPED_TRACE(fmt::format("{} at {}", line, screen.x));
      for (int frame = 0; frame < 3600 && !AudioControllerBase::IsSoundPlaying(line); ++frame) Step();
      StepSeconds(1.5);  // Once the camera has turned.
      ExpectFigureWhole(sailor);
      const Rect view = Camera::Main()->View();
      EXPECT_LT(Camera::Main()->size, kWholeCrew);
      EXPECT_LT(std::abs(FigureBounds(*Find(sailor))->centre().x - view.centre().x), view.size().x / 4);
    }
  }
}

TEST_F(FramingTest, AVeryWideScreenComesCloserWhereTheCastWouldLookSmall) {
  // On 21:9 the same camera size would show a third more width than on 16:9, and each figure a quarter smaller.
  constexpr float kMostWidthGained = 1.2F;
  for (const char* scene : {"Scene91", "Scene98", "Scene113", "Scene114"}) {
    std::vector<float> widths;
    for (const Pixels& screen : {Pixels(1280, 720), Pixels(1680, 720)}) {
      options.screenSize = screen;
      StartAt(scene);
      StepSeconds(3);
      widths.push_back(Camera::Main()->View().size().x);
    }
    EXPECT_LE(widths[1], widths[0] * kMostWidthGained) << scene;
  }
}

}  // namespace
