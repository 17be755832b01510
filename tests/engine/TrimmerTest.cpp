/*
 * Measures how much of a 256-pixel square survives trimming by adding up the areas of the
 * triangles that come back. Each test has one trimmer, which remembers what earlier quads cover,
 * so quads go in front to back and the order of the calls matters.
 */
#include "engine/graphics/Trimmer.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr int kSide = 256;
constexpr float kWhole = kSide * kSide;

/// Opaque in its top quarter and clear below.
class Awning : public Texture {
 public:
  Awning() {
    Bitmap bitmap{Pixels(kSide)};
    std::fill_n(bitmap.pixels.begin(), kSide * kSide / 4, Rgba{255, 255, 255, 255});
    coverage_ = Coverage(bitmap);
  }

  TextureId Prepare() override { return 0; }
  Cover CoverOf(const Rect& uv) const override { return coverage_.Of(uv); }

 private:
  Coverage coverage_;
};

class TrimmerTest : public EngineTest {
 protected:
  using Corners = std::array<Vertex, 4>;
  static constexpr Corners kFrame{
      {{{0, 0}, {0, 1}}, {{kSide, 0}, {1, 1}}, {{kSide, kSide}, {1, 0}}, {{0, kSide}, {0, 0}}}};

  float AreaLeft(const Trimmer::Quad& quad) {
    std::vector<Vertex> triangles;
    EXPECT_TRUE(trimmer_.Trim(quad, triangles));
    float area = 0;
    for (std::size_t index = 0; index < triangles.size(); index += 3) {
      const Vec2 a = triangles[index + 1].position - triangles[index].position;
      const Vec2 b = triangles[index + 2].position - triangles[index].position;
      area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
  }

  Trimmer trimmer_{Pixels(kSide)};
};

TEST_F(TrimmerTest, DropsWhatIsClearOrHiddenButNotWhatFilteringReaches) {
  const Awning awning;
  // The opaque quarter is 64 rows, but 96 stay (3/8), because filtering reaches one 32-pixel tile
  // further.
  EXPECT_FLOAT_EQ(AreaLeft({kFrame, &awning, false}), kWhole * 3 / 8);
  EXPECT_FLOAT_EQ(AreaLeft({kFrame, &awning, true}), kWhole * 3 / 8) << "a faded quad hides nothing";
  // Only 32 of the 64 opaque rows hide what is behind, since those beside the clear part are
  // blended with it.
  EXPECT_FLOAT_EQ(AreaLeft({kFrame, nullptr, true}), kWhole * 7 / 8);
  EXPECT_FLOAT_EQ(AreaLeft({kFrame, nullptr, true}), 0);
}

TEST_F(TrimmerTest, ATurnedQuadKeepsItsOutlineAndHidesOnlyWholeTiles) {
  const Corners diamond{{{{128, 8}}, {{248, 128}}, {{128, 248}}, {{8, 128}}}};
  EXPECT_NEAR(AreaLeft({diamond, nullptr, true}), 240 * 240 / 2.F, 1);
  // Each quarter of the diamond holds three whole 32-pixel tiles, which makes 12.
  EXPECT_FLOAT_EQ(AreaLeft({kFrame, nullptr, true}), kWhole - 12 * 32 * 32);
}

}  // namespace
