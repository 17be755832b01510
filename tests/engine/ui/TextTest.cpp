/*
 * Follows text from markup to picture: tags become styled letters, letters are measured and broken
 * into lines, and lines are set into runs and drawn. The markup test needs no engine; the others
 * use the fixture's typesetter for widths and its graphics for the vertices and texture of the
 * last draw.
 */
#include "engine/ui/Markup.h"
#include "engine/ui/Paragraphs.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;
using TextTest = EngineTest;

TEST(MarkupTest, TagsNestAndAllElseIsText) {
  // Indices count letters, not bytes: 語 is letters[1] although я takes two bytes. Closing the
  // inner colour brings red back for c.
  const std::vector<Letter> letters = StyledLetters("<color=red>я<b><color=#0000ff>語</color>c</b></color>d");
  ASSERT_EQ(ToUtf8(letters), "я語cd");
  EXPECT_EQ(letters[1].color, (Color{0, 0, 1}));
  EXPECT_EQ(letters[2].color, (Color{1, 0, 0}));
  EXPECT_TRUE(letters[2].bold);
  EXPECT_FALSE(letters[3].bold || letters[3].color);

  const std::string untouched = "1 < 2 <i> </b></color><color=plaid> 🐳 <b";
  EXPECT_EQ(ToUtf8(StyledLetters(untouched)), untouched);
  // The cut three-byte sequence E8 AA gives one replacement sign, not two, and the z after the
  // lone D0 survives.
  EXPECT_EQ(ToUtf8(PlainLetters("\xD0z\x80\xE8\xAA")), "�z��");
}

TEST_F(TextTest, LinesBreakAtBlanksAndBetweenEastAsianSigns) {
  const auto lines = [&](std::string_view text, std::string_view widest) {
    const Paragraphs paragraphs(PlainLetters(text), typesetter);
    std::vector<std::string> all;
    for (const auto& line : paragraphs.Wrap(typesetter.Width(PlainLetters(widest)) + 0.05F)) {
      all.push_back(ToUtf8(line.letters));
    }
    return all;
  };
  // \r\n is one break, and the next \n makes the empty line. A word wider than the limit stays
  // whole.
  EXPECT_THAT(lines("yo ho ho and\r\n\nunpronounceable rum", "ho and"),
              ElementsAre("yo ho", "ho and", "", "unpronounceable", "rum"));
  EXPECT_THAT(lines("请耐心等待", "请耐心"), ElementsAre("请耐心", "等待"));
}

TEST_F(TextTest, BestFitFindsTheLargestSizeThatFits) {
  ASSERT_TRUE(LoadScene("Widgets"));
  Text& story = *Find<Text>("Story");
  const auto fits = [&] { return Rect{{}, story.area().size()}.Contains(story.Extent()); };
  EXPECT_TRUE(fits());
  // One above the fitted size must overflow, or the fit was smaller than it could be.
  story.size = story.FittedSize() + 1;
  story.bestFit = false;
  EXPECT_FALSE(fits());
}

TEST_F(TextTest, TextIsAlignedAndSetOnlyWhenItChanges) {
  ASSERT_TRUE(Stage("objects: {Page: {UiCanvas: {}, Text: {text: Ahoy, align: top-right}}}"));
  engine->Draw();
  const Vec2 topRight = graphics.vertices.at(2).position;
  EXPECT_LT(glm::distance(topRight, Vec2(1280, 720)), 15);

  const TextureId first = graphics.lastTexture;
  Find<Text>("Page")->color.a = 0.5F;
  engine->Draw();
  EXPECT_EQ(graphics.lastTexture, first);
  Find<Text>("Page")->text = "Avast";
  engine->Draw();
  // Relies on a new texture getting a higher id; an equal id means the old one was used again.
  EXPECT_GT(graphics.lastTexture, first);
}

TEST_F(TextTest, EveryScriptHasItsLetters) {
  ASSERT_TRUE(LoadScene("Scripts"));
  for (const Handle<Text>& text : World::FindAll<Text>()) {
    for (const Letter& letter : StyledLetters(text->text)) {
      EXPECT_TRUE(letter.code == '\n' || typesetter.Knows(letter.code)) << ToUtf8({&letter, 1});
    }
  }
  EXPECT_FALSE(typesetter.Knows(0x10FFFD));
}

TEST_F(TextTest, ArabicIsJoinedAndReadsFromTheRight) {
  const auto width = [&](std::string_view text) { return typesetter.Width(PlainLetters(text)); };
  EXPECT_LT(width("نتن"), 0.8F * (2 * width("ن") + width("ت")));

  // Runs are ordered from left to right, so the red word, read first, comes last.
  const SetLine line = typesetter.Set(StyledLetters("<color=red>ارجوك</color> <color=blue>انتظر</color>"), 30, 0);
  EXPECT_EQ(line.runs.front().color, (Color{0, 0, 1}));
  EXPECT_EQ(line.runs.back().color, (Color{1, 0, 0}));
}

}  // namespace
