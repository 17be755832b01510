/*
 * Registers the game's banner lifecycle at startup and answers the base class's two questions,
 * whether and where, from tables of scenes. The tables hold enum values while the questions come
 * as scene names, so each enumerator must be spelt exactly like its scene. A scene in neither
 * table gets a banner at the base class's default position.
 */
#include "framework/ads/SmallBannerLifecycle.h"

#include "engine/core/Startup.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/AwakeStatic.h"
#include "framework/scenes/Scenes.h"

namespace {

using enum Scenes;

// A scene listed here can still show a banner through an override. Scene108_0 is also in the
// position table, so forcing visibility there without a position puts the banner at BottomRight.
constexpr Scenes not_allowed_scenes[] = {
    RateMeScene,       HomeADSBox,  testScene,    MapScene,          Scene10_1,   Scene18F,    Scene33F,
    Scene35F,          Scene39,     Scene41,      Scene43,           Scene47,     Scene48,     Scene49,
    Scene50,           Scene61,     Scene62,      Scene66,           Scene67,     Scene70,     Scene77,
    Scene79,           Scene81,     Scene90,      Scene95,           Scene100,    Scene102,    Scene104,
    Scene105,          Scene106,    Scene107,     Scene108_0,        mini_game1,  mini_game2,  mini_game3,
    mini_game3_update, mini_game4,  mini_game4_3, mini_game5_update, mini_game6,  mini_game11, mini_game12,
    mini_game14,       mini_game15, mini_game16,  mini_game17,       mini_game21, mini_game22, mini_game25};

struct Placement {
  BannerPosition position;
  std::initializer_list<Scenes> scenes;
};

// Searched from the top, and the first row that holds the scene wins.
const Placement position_override_scenes[] = {
    {BannerPosition::TopLeft, {Scene10_2}},
    {BannerPosition::BottomCenter, {Scene13, Scene15}},
    {BannerPosition::BottomLeft, {mini_game19, mini_game24}},
    {BannerPosition::BottomRight,
     {MainMenu, Scene1, Scene2, Scene4F, Scene8, Scene22, Scene51, Scene57, Scene64, Scene69, Scene71, Scene74, Scene80,
      Scene92, Scene98, Scene99, Scene108_0, Scene109, Scene113}}};

}  // namespace

ON_STARTUP(AfterFirstScene, SmallBannerLifecycle::StaticAwake);

void SmallBannerLifecycle::StaticAwake() {
  AwakeStatic::Done();
  AdsManager::RegisterBannerLifecycle(std::make_unique<SmallBannerLifecycle>());
}

bool SmallBannerLifecycle::IsVisibleOnScene(const std::string& scene_name) const {
  // Each enumerator is turned into its name and compared whole: "MapScene" is found once and
  // refused, while a name that is not in the list counts zero and is allowed.
  return std::ranges::count(not_allowed_scenes, scene_name, &EnumName<Scenes>) == 0;
}

BannerPosition SmallBannerLifecycle::GetPositionOnScene(const std::string& scene_name) const {
  for (const auto& [position, scenes] : position_override_scenes) {
    // "mini_game19" passes the first two rows and stops at the third, which gives BottomLeft.
    if (std::ranges::count(scenes, scene_name, &EnumName<Scenes>) > 0) return position;
  }
  return SmallBannerAdLifecycle::GetPositionOnScene(scene_name);
}
