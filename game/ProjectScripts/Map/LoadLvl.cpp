/*
 * Offers each jump as a named operation for the chooser's buttons. Describe registers the names,
 * and two tables tie them to template instances whose target, and for some also the level, is
 * fixed at compile time. The jumps end in SceneLoader::SwitchToScene; those with a level write it
 * to the store first, and the way to the main menu deletes a stored key. Turning the page only
 * swaps which of two objects is active.
 */
#include "engine/device/Store.h"
#include "engine/scene/Object.h"
#include "framework/scenes/SceneLoader.h"
#include "game/toolkit/scenekit/Constants.h"

/// The hidden level chooser: two pages of buttons that jump straight to a scene or a game.
class LoadLvl : public Component {
 public:
  // The strings are what scene content refers to, so renaming one here means changing the scenes
  // that use it. The C++ names behind them can change freely.
  static void Describe(Schema<LoadLvl>& schema) {
    schema.Field("part1", &LoadLvl::part1)
        .Field("part2", &LoadLvl::part2)
        .Operation("ShowPart1", &LoadLvl::ShowPart1)
        .Operation("ShowPart2", &LoadLvl::ShowPart2)
        .Operation("MainMenu", &LoadLvl::MainMenu)
        .Operation("LoadingScene", &LoadLvl::LoadingScene);
    DescribeTargetsWithLevel(schema);
    DescribePlainTargets(schema);
  }

 private:
  // The operation's name is not always the target's: "Scene10" opens Scene10_1, and "Scene37"
  // opens Scene37_2. Nor does the level always follow the number. Up to "Scene13" it does, with 4
  // for "MiniGame1"; after that the entries store 13, except "Scene23", which stores 23.
  static void DescribeTargetsWithLevel(Schema<LoadLvl>& schema) {
    schema.Operation("Scene2", &LoadLvl::OpenAtLevel<Scenes::Scene2, 2>)
        .Operation("Scene3", &LoadLvl::OpenAtLevel<Scenes::Scene3, 3>)
        .Operation("MiniGame1", &LoadLvl::OpenAtLevel<Scenes::mini_game1, 4>)
        .Operation("Scene5", &LoadLvl::OpenAtLevel<Scenes::Scene5, 5>)
        .Operation("Scene6", &LoadLvl::OpenAtLevel<Scenes::Scene6, 6>)
        .Operation("Scene7", &LoadLvl::OpenAtLevel<Scenes::Scene7, 7>)
        .Operation("Scene8", &LoadLvl::OpenAtLevel<Scenes::Scene8, 8>)
        .Operation("Scene9", &LoadLvl::OpenAtLevel<Scenes::Scene9, 9>)
        .Operation("Scene10", &LoadLvl::OpenAtLevel<Scenes::Scene10_1, 10>)
        .Operation("Scene13", &LoadLvl::OpenAtLevel<Scenes::Scene13, 13>)
        .Operation("Scene15", &LoadLvl::OpenAtLevel<Scenes::Scene15, 13>)
        .Operation("Scene16", &LoadLvl::OpenAtLevel<Scenes::Scene16, 13>)
        .Operation("Scene18", &LoadLvl::OpenAtLevel<Scenes::Scene18F, 13>)
        .Operation("Scene19", &LoadLvl::OpenAtLevel<Scenes::Scene19F, 13>)
        .Operation("Scene23", &LoadLvl::OpenAtLevel<Scenes::Scene23, 23>)
        .Operation("Scene29", &LoadLvl::OpenAtLevel<Scenes::Scene29, 13>)
        .Operation("Scene30", &LoadLvl::OpenAtLevel<Scenes::Scene30, 13>)
        .Operation("Scene31", &LoadLvl::OpenAtLevel<Scenes::Scene31, 13>)
        .Operation("Scene33", &LoadLvl::OpenAtLevel<Scenes::Scene33F, 13>)
        .Operation("Scene35", &LoadLvl::OpenAtLevel<Scenes::Scene35F, 13>)
        .Operation("Scene37", &LoadLvl::OpenAtLevel<Scenes::Scene37_2, 13>)
        .Operation("Scene39", &LoadLvl::OpenAtLevel<Scenes::Scene39, 13>)
        .Operation("Scene41", &LoadLvl::OpenAtLevel<Scenes::Scene41, 13>);
  }

  // These leave the stored "Level" as it was, so a scene opened from here sees whatever the last
  // jump or the game itself put there. Names differ from targets here too: "Scene8_Main" opens
  // Scene10, "Scene42" opens FinishPart1Scene, and "MiniGame3" opens mini_game3_update, while
  // mini_game3 itself is reached through "OldRopeRace".
  static void DescribePlainTargets(Schema<LoadLvl>& schema) {
    schema.Operation("Scene1", &LoadLvl::Open<Scenes::Scene1>)
        .Operation("Scene8_Main", &LoadLvl::Open<Scenes::Scene10>)
        .Operation("Scene12", &LoadLvl::Open<Scenes::Scene12>)
        .Operation("Scene21", &LoadLvl::Open<Scenes::Scene21>)
        .Operation("Scene22", &LoadLvl::Open<Scenes::Scene22>)
        .Operation("Scene25", &LoadLvl::Open<Scenes::Scene25>)
        .Operation("Scene26", &LoadLvl::Open<Scenes::Scene26>)
        .Operation("Scene27", &LoadLvl::Open<Scenes::Scene27>)
        .Operation("Scene28", &LoadLvl::Open<Scenes::Scene28>)
        .Operation("Scene42", &LoadLvl::Open<Scenes::FinishPart1Scene>)
        .Operation("Scene43", &LoadLvl::Open<Scenes::Scene43>)
        .Operation("Scene53", &LoadLvl::Open<Scenes::Scene53>)
        .Operation("Scene58", &LoadLvl::Open<Scenes::Scene58>)
        .Operation("SceneM43", &LoadLvl::Open<Scenes::mini_game4_3>)
        .Operation("MiniGame2", &LoadLvl::Open<Scenes::mini_game2>)
        .Operation("MiniGame3", &LoadLvl::Open<Scenes::mini_game3_update>)
        .Operation("MiniGame4", &LoadLvl::Open<Scenes::mini_game4>)
        .Operation("MiniGame5", &LoadLvl::Open<Scenes::mini_game5_update>)
        .Operation("MiniGame6", &LoadLvl::Open<Scenes::mini_game6>)
        .Operation("MiniGame7", &LoadLvl::Open<Scenes::mini_game7>)
        .Operation("MiniGame8", &LoadLvl::Open<Scenes::mini_game8>)
        .Operation("MiniGame9", &LoadLvl::Open<Scenes::mini_game9>)
        .Operation("MiniGame10", &LoadLvl::Open<Scenes::mini_game10_update>)
        .Operation("MiniGame11", &LoadLvl::Open<Scenes::mini_game11>)
        .Operation("MiniGame12", &LoadLvl::Open<Scenes::mini_game12>)
        .Operation("MiniGame13", &LoadLvl::Open<Scenes::mini_game13>)
        .Operation("MiniGame14", &LoadLvl::Open<Scenes::mini_game14>)
        .Operation("MiniGame15", &LoadLvl::Open<Scenes::mini_game15>)
        .Operation("MiniGame16", &LoadLvl::Open<Scenes::mini_game16>)
        .Operation("MiniGame17", &LoadLvl::Open<Scenes::mini_game17>)
        .Operation("MiniGame18", &LoadLvl::Open<Scenes::mini_game18>)
        .Operation("MiniGame19", &LoadLvl::Open<Scenes::mini_game19>)
        .Operation("MiniGame20", &LoadLvl::Open<Scenes::mini_game20>)
        .Operation("MiniGame21", &LoadLvl::Open<Scenes::mini_game21>)
        .Operation("MiniGame22", &LoadLvl::Open<Scenes::mini_game22>)
        .Operation("MiniGame23", &LoadLvl::Open<Scenes::mini_game23>)
        .Operation("MiniGame24", &LoadLvl::Open<Scenes::mini_game24>)
        .Operation("MiniGame25", &LoadLvl::Open<Scenes::mini_game25>)
        .Operation("MiniGame26", &LoadLvl::Open<Scenes::mini_game26>)
        // The games that no map point leads to.
        .Operation("WhaleWash", &LoadLvl::Open<Scenes::NewAdsDemo>)
        .Operation("Scratch", &LoadLvl::Open<Scenes::EmptySceneMode>)
        .Operation("TinVane", &LoadLvl::Open<Scenes::testScene>)
        .Operation("OldRopeRace", &LoadLvl::Open<Scenes::mini_game3>);
  }

  // The target is a template parameter so that each one yields a member function without
  // arguments, which is the form the tables register. Open<Scenes::Scene12> and
  // Open<Scenes::Scene21> are two separate functions.
  template <Scenes target>
  void Open() {
    SceneLoader::SwitchToScene(target);
  }

  /// The opening chapter's scenes go by the stored "Level".
  template <Scenes target, int level>
  void OpenAtLevel() {
    // Written before the switch, so that the value is in place by the time the new scene can ask
    // for it.
    Store::Set("Level", level);
    Open<target>();
  }

  // The number comes from the caller and is matched by name: 12 becomes "Scene12". A number
  // without such an enumerator does nothing. This way goes past both tables, so 10 opens Scene10
  // and leaves "Level" alone, whereas the "Scene10" operation opens Scene10_1 and stores 10.
  void LoadingScene(int numberScene) {
    if (const auto scene = ParseEnum<Scenes>("Scene" + std::to_string(numberScene))) SceneLoader::SwitchToScene(*scene);
  }

  void MainMenu() {
    // The key is deleted and the store saved before the switch, so the menu does not start with
    // the old value.
    Store::Delete(Constants::LVL_MODE);
    Store::Save();
    Open<Scenes::MainMenu>();
  }

  // The page to hide comes first, the page to show second.
  void ShowPart1() { TurnPage(part2, part1); }
  void ShowPart2() { TurnPage(part1, part2); }

  // Both handles are used unchecked, so the scene has to fill in `part1` and `part2`. Showing the
  // page that is already open changes nothing in the end, as the other one is merely hidden again.
  static void TurnPage(Handle<Object> from, Handle<Object> to) {
    from->SetActive(false);
    to->SetActive(true);
  }

  // Filled from the scene through the fields of the same names in Describe.
  Handle<Object> part1, part2;
};

REGISTER_COMPONENT(LoadLvl);
