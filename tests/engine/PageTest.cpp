/*
 * Tests how baked pictures are halved, indexed, read and kept on the graphics device. The fixture
 * shows one brush at three scales, draws, and compares the widths of the textures that the device
 * then holds, which tell whether the half or the whole page is there. As pages may be decoded on
 * another thread, the tests that wait for one draw again and again until the expected widths
 * appear. Other tests feed damaged index files to the loader and compare pixels with those of the
 * whole page.
 */
#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/FileTexture.h"
#include "engine/graphics/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A picture is baked at full and at half size, and the device holds only what the frames need of it.
class PageTest : public EngineTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Stage(R"(
objects:
  Camera: {Camera: {}}
  Near: {sprite: props/brush, scale: 3}
  Far: {sprite: props/brush, scale: 0.2, active: false}
  Middle: {sprite: props/brush, scale: 1.05, active: false}
)"));
  }

  /// Shows only the named brushes, and answers the widths of the textures on the device.
  std::vector<int> Draw(std::initializer_list<std::string_view> shown) {
    for (const char* name : {"Near", "Far", "Middle"}) Find(name)->SetActive(std::ranges::count(shown, name) > 0);
    Step();
    engine->Draw();
    // Counts everything on the device, not just what this frame drew, so a page that should have
    // been let go shows up as an extra width. Sorting lets the callers compare without regard to
    // texture ids.
    std::vector<int> widths(graphics.live.size());
    std::ranges::transform(graphics.live, widths.begin(), [](const auto& texture) { return texture.second.x; });
    std::ranges::sort(widths);
    return widths;
  }

  /// Draws until the device holds textures of just these widths, as a page wanted at another size than the one on the
  /// device is decoded on a thread, which a busy machine may not run at once.
  bool DrawsComeTo(std::initializer_list<std::string_view> shown, const std::vector<int>& widths) {
    // The sleeps alone allow at least a second in all. Each try draws anew, as a finished page is
    // taken up by a frame.
    for (int frame = 0; frame < 500; ++frame) {
      if (Draw(shown) == widths) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
};

TEST(MipLevelTest, EachPixelIsTheMeanOfTheTwoByTwoItCovers) {
  const auto reds = [](Pixels size, std::vector<std::uint8_t> values) {
    Bitmap bitmap(size);
    std::ranges::transform(values, bitmap.pixels.begin(), [](std::uint8_t red) { return Rgba{.r = red}; });
    return bitmap;
  };
  const auto redsOf = [](const Bitmap& level) {
    std::vector<int> values(level.pixels.size());
    std::ranges::transform(level.pixels, values.begin(), &Rgba::r);
    return values;
  };
  // An odd last row or column is dropped, and a single row is halved along it.
  const std::vector<Bitmap> square = WithMipLevels(reds(Pixels(3), {0, 10, 99, 100, 110, 99, 99, 99, 99}), 2);
  // The square's first level is the mean of 0, 10, 100 and 110, which is 55; the 99s lie in the
  // dropped row and column. It is then one pixel in size and stays so at the second level. The row
  // gives 20 and 100, then 60.
  const std::vector<Bitmap> row = WithMipLevels(reds({4, 1}, {0, 40, 80, 120}), 2);
  ASSERT_THAT(square, SizeIs(3));
  EXPECT_THAT(redsOf(square[1]), ElementsAre(55));
  EXPECT_EQ(square[2].size, Pixels(1));
  EXPECT_THAT(redsOf(row[1]), ElementsAre(20, 100));
  EXPECT_THAT(redsOf(row[2]), ElementsAre(60));
}

/// An index as the bake writes it, with its pages and its first piece's sprite given.
std::string PictureIndex(std::string_view pages, std::string_view sprite) {
  return fmt::format("pages: {}\npieces:\n  - {{name: '', parent: -1, pivot: [0, 0], hidden: false, {}}}\n", pages,
                     sprite);
}

TEST_F(EngineTest, APictureIndexIsCheckedAsItIsRead) {
  // Valid on a page of 88 by 296: 4 + 80 = 84 and 4 + 280 = 284 both fit. The mistakes below
  // mostly change one thing about it or its page. Starting at 10 is too far, as 10 + 80 = 90, and
  // a height of 2147483647 has to be refused although adding 4 to it overflows an int.
  const std::string_view kSprite = "page: 0, pixels: [4, 4, 80, 280], bounds: [-0.3, -0.4, 0.5, 2.4]";
  const struct {
    std::string index, error;
  } mistakes[] = {
      {PictureIndex("[[0, 0]]", kSprite), ":1: expected [width, height] in pixels of at least 1, not 0"},
      {PictureIndex("[[100000, 100000]]", kSprite), ":1: a page is at most 16384 pixels wide and high"},
      {PictureIndex("[[-5, 1e9]]", kSprite), ":1: expected [width, height] in pixels of at least 1, not -5"},
      {PictureIndex("[[88, 1e9]]", kSprite), ":1: expected a whole number, not '1e9'"},
      {PictureIndex("[[88, .nan]]", kSprite), ":1: expected a whole number, not '.nan'"},
      {PictureIndex("[[88, 296], 5]", kSprite), ":1: expected [width, height]"},
      {PictureIndex("[[88, 296]]", "page: 99, pixels: [4, 4, 80, 280]"), ":3: no page 99: the picture has 1"},
      {PictureIndex("[[88, 296]]", "page: -1, pixels: [4, 4, 80, 280]"), ":3: no page -1"},
      {PictureIndex("[]", kSprite), ":3: no page 0: the picture has 0"},
      {PictureIndex("[[88, 296]]", "page: 0, pixels: [4, 4, -80, 280]"), ":3: expected [x, y, width, height]"},
      {PictureIndex("[[88, 296]]", "page: 0, pixels: [4, 4, 0, 280]"), ":3: the pixels do not lie within their 88x296"},
      {PictureIndex("[[88, 296]]", "page: 0, pixels: [10, 4, 80, 280]"), ":3: the pixels do not lie within"},
      {PictureIndex("[[88, 296]]", "page: 0, pixels: [4, 4, 80, 2147483647]"), ":3: the pixels do not lie within"},
      {PictureIndex("[[88, 296]]", "page: 0, pixels: [4, 4, 80]"), ":3: expected [x, y, width, height]"},
      {PictureIndex("[[88, 296]]", "page: 0, pixels: [4, 4, 80, 280]"), ":3: 'bounds' is missing"},
      {PictureIndex("[[88, 296]]", "page: 0, pixels: [4, 4, 80, 280], bounds: [0, 0, 0, 0]"),
       ":3: the bounds enclose nothing: left must be less than right, and bottom less than top"},
      {PictureIndex("[[88, 296]]", "page: 0, pixels: [4, 4, 80, 280], bounds: [1, 0, -1, 2]"),
       ":3: the bounds enclose nothing"},
      {PictureIndex("[[88, 296]]", "page: 0, pixels: [4, 4, 80, 280], bounds: [0, 0, .inf, 1]"),
       ":3: expected a number, not '.inf'"},
      {PictureIndex("[[88, 296]]", "page: 0, pixels: [4, 4, 80, 280], bounds: [0, 0, 1, 1], size: 3"),
       ":3: unknown key 'size'"},
      {PictureIndex("[[88, 296]]", kSprite) + "  - {name: a, parent: 3, pivot: [0, 0], hidden: false}",
       ":4: a piece must follow its parent"},
      {"pages: [[88, 296]]\npieces: []", ":2: a picture without pieces"},
      {PictureIndex("[[88, 296]]", kSprite) + "lines: 3", ":4: unknown key 'lines'"},
  };
  for (const auto& [index, error] : mistakes) {
    // The same path is written each time, so staging must read the file again and not reuse an
    // earlier result.
    WriteContent("props/damaged.picture", index);
    EXPECT_FALSE(Stage("objects: {Thing: {sprite: props/damaged}}")) << index;
    // Only this round's message may count: "the pixels do not lie within" comes up several times
    // in the table, and one is expected each time. The index is printed on failure to tell which
    // entry it was.
    EXPECT_EQ(Logged("props/damaged.picture" + error), 1) << index;
  }
  // A sound index under the same name must load after all those failures. Its uv are the pixel
  // edges divided by the page size.
  WriteContent("props/damaged.picture", PictureIndex("[[88, 296]]", kSprite));
  ASSERT_TRUE(Stage("objects: {Thing: {sprite: props/damaged}}"));
  EXPECT_EQ(Find<SpriteRenderer>("Thing")->sprite->uv, Rect({4.F / 88, 4.F / 296}, {84.F / 88, 284.F / 296}));
}

TEST_F(PageTest, APieceIsReadJustAsItLiesOnItsPage) {
  const Sprite& sprite = *Find<SpriteRenderer>("Near")->sprite;
  // Throws std::bad_cast, and so fails the test, if the sprite's texture is not read from a file.
  const auto& page = dynamic_cast<const FileTexture&>(*sprite.texture);
  const Bitmap whole = page.Read({{0, 0}, {1, 1}});
  const Vec2 wholeSize(whole.size);
  // The uv are fractions in floating point; without rounding, a corner that comes out just under a
  // whole pixel would be cut down to the one before.
  const Pixels corner(glm::round(sprite.uv.min * wholeSize)), size(glm::round(sprite.uv.size() * wholeSize));
  // Pieces lie at odd pixels as well as at even ones.
  for (const Pixels& shift : {Pixels(0), Pixels(1, 0), Pixels(0, 1)}) {
    // The shifted piece must still lie on the page, or `at` below would be asked for pixels beyond
    // it.
    const Pixels from = corner + shift;
    const Bitmap piece = page.Read({Vec2(from) / wholeSize, Vec2(from + size) / wholeSize});
    ASSERT_EQ(piece.size, size);
    std::vector<Rgba> expected;
    for (int y = from.y; y < from.y + size.y; ++y) {
      for (int x = from.x; x < from.x + size.x; ++x) expected.push_back(whole.at(x, y));
    }
    // Makes sure that the piece is not all of one colour, in which case a wrong offset could go
    // unnoticed.
    EXPECT_LT(std::ranges::count(expected, expected.front()), std::ssize(expected));
    EXPECT_TRUE(piece.pixels == expected) << shift.x << "," << shift.y;
  }
}

TEST_F(PageTest, AZoomKeepsOneSizeAtATime) {
  const std::vector<int> near = Draw({"Near"});
  ASSERT_THAT(near, SizeIs(1));
  // The list names one width, so the whole page must have left the device once the half has come.
  EXPECT_TRUE(DrawsComeTo({"Far"}, {near[0] / 2}));
  EXPECT_TRUE(DrawsComeTo({"Near"}, {near[0]}));
}

TEST_F(PageTest, AZoomInDrawsWithTheHalfUntilTheWholeIsDecoded) {
  const std::vector<int> far = Draw({"Far"});
  ASSERT_THAT(far, SizeIs(1));
  // The first entry is the half for certain, as the check above found just one texture.
  const TextureId half = graphics.live.begin()->first;
  // The frame right after the zoom must not wait for the decoding: it draws with the half that is
  // there.
  EXPECT_THAT(Draw({"Near"}), ElementsAre(far[0]));
  EXPECT_TRUE(graphics.drawnWith.contains(half));
  EXPECT_TRUE(DrawsComeTo({"Near"}, {far[0] * 2}));
  EXPECT_FALSE(graphics.drawnWith.contains(half));
}

TEST_F(PageTest, BothSizesStayWhileBothAreDrawn) {
  const std::vector<int> near = Draw({"Near"});
  ASSERT_THAT(near, SizeIs(1));
  EXPECT_TRUE(DrawsComeTo({"Near", "Far"}, {near[0] / 2, near[0]}));
  // Drawn once more to see that neither size is let go while both are in use.
  EXPECT_THAT(Draw({"Near", "Far"}), ElementsAre(near[0] / 2, near[0]));
}

// The middle brush is drawn a little smaller than half the whole page: from the half alone, from the whole beside the
// near one.
TEST_F(PageTest, PiecesOfOnePageDrawnAtNearSizesComeToShareTheWholeCopy) {
  const std::vector<int> middle = Draw({"Middle"});
  ASSERT_THAT(middle, SizeIs(1));
  // A single width is expected, so the half that the middle brush used alone must go in favour of
  // the whole.
  EXPECT_TRUE(DrawsComeTo({"Near", "Middle"}, {middle[0] * 2}));
}

TEST_F(EngineTest, APageJustOutOfViewOfAMovingCameraIsDecodedAhead) {
  const struct {
    float views;
    bool moving, decoded;
  } cases[] = {{0.1F, true, true}, {0.1F, false, false}, {1, true, false}};
  // Just out of view, the page is decoded only if the camera moves; a whole view's width away, not
  // even then. The last two cases expect an empty device, so the texture of the first must have
  // left it by then.
  for (const auto& [views, moving, decoded] : cases) {
    ASSERT_TRUE(Stage("objects: {Camera: {Camera: {}}, Brush: {sprite: props/brush}}"));
    const Rect view = Camera::Main()->View(), brush = Find<SpriteRenderer>("Brush")->Bounds();
    // Puts the brush's left edge the given share of a view's width beyond the right edge. This
    // works because the bounds were taken while the brush stood at x = 0.
    Find("Brush")->SetX(view.max.x - brush.min.x + view.size().x * views);
    // Decoding takes its own thread, which a busy machine may not run at once.
    const bool drawnAhead = StepUntil(
        [&] {
          // So slow that 1000 steps would pass before the nearer brush came into view. The
          // movement alone must bring on the decoding.
          if (moving) Find("Camera")->MoveBy({view.size().x / 10'000, 0});
          engine->Draw();
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return !graphics.live.empty();
        },
        decoded ? 10 : 1);
    EXPECT_EQ(drawnAhead, decoded) << views << moving;
    // Nothing was drawn, so the texture was not there because the brush was seen.
    EXPECT_THAT(graphics.vertices, IsEmpty());
  }
}

}  // namespace
