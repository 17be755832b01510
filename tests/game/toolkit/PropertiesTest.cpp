/*
 * Covers values that are stored under a key, announce their changes or are shared through a
 * static. Stored properties are written by one object or straight into the Store and read back by
 * another, which shows that the Store holds the truth. The other tests count calls to handlers and
 * check what a single button or label takes over when it is created.
 */
#include "engine/ui/Button.h"
#include "game/toolkit/Scripts_Veldrin/CachedProp.h"
#include "game/toolkit/Scripts_Veldrin/NestedList.h"
#include "game/toolkit/Scripts_Veldrin/PlayerPrefsDateTime.h"
#include "game/toolkit/Scripts_Veldrin/PrefsValue.h"
#include "game/toolkit/Scripts_Veldrin/TransferableProp.h"
#include "game/toolkit/Scripts_Veldrin/UIButtonSingletone.h"
#include "game/toolkit/Scripts_Veldrin/UITextSingletone.h"
#include "tests/support/EngineTest.h"

namespace {

using PropertiesTest = EngineTest;

// Gives the multicast test a handler bound to a component, which can be told apart from a plain
// lambda.
struct Counter : Component {
  void Count(int amount) { total += amount; }
  int total = 0;
};
struct Score : UITextSingletone<Score, int> {};
struct GoButton : UIButtonSingletone<GoButton> {};

TEST_F(PropertiesTest, ADefaultNeverReplacesWhatIsStored) {
  Store::Set("apples", 7);
  Store::Set("flag", 2);
  EXPECT_EQ(PrefsInt("apples", 5).Value(), 7);
  // A stored 2 does not read as true, and it is not treated as missing either, or the default of
  // true would come back.
  EXPECT_FALSE(PrefsBool("flag", true).Value());
  EXPECT_EQ(PrefsString("name", "Tumka").Value(), "Tumka");
  EXPECT_EQ(PrefsFloat("pace", 1.5F).ToString(), "1.5");
  EXPECT_EQ(PrefsEnum<Scenes>("scene", Scenes::MapScene).ToString(), "MapScene");

  const PrefsInt apples("apples", 0);
  const PrefsInt pears("pears", 7);
  // Both values are 7, one stored and one by default, so == holds. Equals still tells the two
  // properties apart.
  EXPECT_TRUE(apples == pears);
  EXPECT_FALSE(apples.Equals(pears));
}

TEST_F(PropertiesTest, ADateSurvivesAndABrokenOneGivesTheDefault) {
  const CalendarTime fallback{2000, 1, 1};
  const CalendarTime leapDay{2024, 2, 29, 23, 59, 58, 999};
  PlayerPrefsDateTime("visit", fallback).Set(leapDay);
  const PlayerPrefsDateTime visit("visit", fallback);
  EXPECT_EQ(visit.Value(), leapDay);
  EXPECT_EQ(Store::GetInt("visit_milliSeconds"), 999);

  // 2023 has no 29 February, so the parts no longer make a date and the whole default is returned.
  // A missing part, as with the hour below, has the same effect.
  Store::Set("visit_year", 2023);
  EXPECT_EQ(visit.Value(), fallback);
  Store::Set("visit_year", 2024);
  Store::Delete("visit_hour");
  EXPECT_EQ(visit.Value(), fallback);
}

TEST_F(PropertiesTest, EveryWriteIsPassedOn) {
  std::vector<int> heard;
  const auto hear = [&](int value) { heard.push_back(value); };
  // The handler given to the constructor is called at once with 1, and then again by Set, although
  // the value is the same. The other two get their handlers after construction, so only their Set
  // is heard.
  CachedProp<int>(1, hear).Set(1);
  TransferableProp<int> transferable(2);
  transferable.OnValueChanged.emplace_back(hear);
  transferable.Set(2);
  PrefsInt stored("stored", 3);
  stored.OnValueChanged.emplace_back(hear);
  stored.Set(3);
  EXPECT_THAT(heard, testing::ElementsAre(1, 1, 2, 3));
}

TEST_F(PropertiesTest, MulticastsAnswerFilterAndUnsubscribe) {
  Multicast<int> question;
  EXPECT_EQ(ActionFunkExtender::InvokeSafe(question), 0);
  question = {[] { return 1; }, [] { return 2; }};
  // All handlers run, and the result of the last one is returned.
  EXPECT_EQ(ActionFunkExtender::InvokeSafe(question), 2);

  Stage("objects: {}");
  Counter* counter = World::Create("Counter")->Add<Counter>().get();
  Multicast<void, int> action{{counter, &Counter::Count}, {counter, &Counter::Count}};
  action.emplace_back([counter](int) { counter->total += 100; });
  ActionFunkExtender::InvokeOnlyComponentHandlers(action, 3);
  ActionFunkExtender::UnsubscribeSafe(action, {counter, &Counter::Count});
  ActionFunkExtender::InvokeSafe(action, 3);
  // The first call reaches only the two component handlers and adds 3 + 3. Unsubscribing removes
  // both equal entries, so the second call adds just the lambda's 100. One entry left behind would
  // give 109.
  EXPECT_EQ(counter->total, 106);
}

TEST_F(PropertiesTest, SingleElementsTakeUpWhatWasSetBeforeThem) {
  int clicks = 0;
  // The value and the click handler are set while no label or button exists. They wait in statics
  // that belong to each type and are taken over by the component once it is added.
  Score::SetStaticValue(4);
  GoButton::StaticOnClick().emplace_back([&](Button&) { ++clicks; });
  Stage("objects: {Hud: {UiCanvas: {}, objects: {Go: {Button: {}}}}}");
  Find("Go")->Add<GoButton>();
  Find<Button>("Go")->Click();
  EXPECT_EQ(clicks, 1);

  const Handle<Score> score = Find("Hud")->Add<Score>();
  EXPECT_EQ(score->Value(), 4);
  score->SetValue(5);
  EXPECT_EQ(Score::StaticValue(), 5);
}

}  // namespace
