/*
 * Gives scenes their shared switches, waits for moving objects, fades, sorting and look-ups. The
 * switches sit in one service and are handed out by reference, so a caller reads and sets them
 * through the same call. The alpha fades run through MoveAlpha, which moves one number per frame
 * and lets its caller write it to the pictures.
 */
#include "game/toolkit/Karvel/StaticParams.h"

#include <numeric>

#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiCanvas.h"
#include "framework/scenes/SceneLoader.h"
#include "game/toolkit/Karvel/SFX.h"
#include "game/toolkit/Karvel/SoundEffectsController.h"
#include "game/toolkit/scenekit/ExtensionsX.h"
#include "game/toolkit/scenekit/Helpers.h"
#include "game/toolkit/scenekit/MyUtilClass.h"

namespace {

// Alpha per second: a fade from 1 to 0 takes 255 / 220, about 1.16 seconds.
constexpr float kAutoFadeSpeed = 220.F / 255;
constexpr float kUnseenDifference = 0.5F / 255;

struct Switches {
  bool isSound = true;
  bool isMusic = true;
  GameDifficulty difficulty = GameDifficulty::easy;
};

template <class T>
std::vector<Handle<T>> ToColor(Handle<Object> go) {
  std::vector<Handle<T>> graphics = go->AllBeneath<T>(Inactive::Include);
  if (graphics.empty()) Log::Info("!!!!!!!!!!!!!!!! No Colors To Lerp");
  return graphics;
}

Routine MoveAlpha(float alpha, float target, float speed, Callback<float> apply) {
  // Runs at least once, so pictures whose alpha differs from the first one's are brought into line
  // even if that one is already at the target. MoveTowards lands exactly on the target, so the !=
  // test can end the loop; a speed of 0 would not get there.
  do {
    alpha = MoveTowards(alpha, target, Time::Delta() * speed);
    apply(alpha);
    co_await EndOfFrame();
  } while (alpha != target);
}

bool LooksLike(const Color& a, const Color& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <
         kUnseenDifference;
}

/// Its sprites, images and texts.
std::vector<Handle<Graphic>> Pictures(Handle<Object> go) {
  std::vector<Handle<Graphic>> all = go->AllBeneath<Graphic>(Inactive::Include);
  std::erase_if(all, [](const Handle<Graphic>& one) { return !one.As<SpriteRenderer>() && !one.As<UiGraphic>(); });
  return all;
}

}  // namespace

bool& StaticParams::isSound() { return Service<Switches>().isSound; }

bool& StaticParams::isMusic() { return Service<Switches>().isMusic; }

GameDifficulty& StaticParams::currentGameDifficulty() { return Service<Switches>().difficulty; }

void StaticParams::StopLines() { SoundEffectsController::StopAll(); }

Routine StaticParams::MoveToCorrectPlace(Handle<Object> from, Handle<Object> to, float speed) {
  co_await WhileBusy(TransformExtensions::MoveTo(from, to, speed), &TransformItem::isInMoveNow);
}

Routine StaticParams::MoveToCorrectPlaceTowards(Handle<Object> from, Handle<Object> to, float speed) {
  co_await WhileBusy(TransformExtensions::MoveTowardsTo(from, to, speed), &TransformItem::isInMoveNow);
}

Routine StaticParams::WhileBusy(Handle<TransformItem> item, bool TransformItem::*busy) {
  // An item destroyed on the way counts as finished, so the waiting routine is not left hanging.
  co_await Until([&] { return !item || !(*item.*busy); });
}

Routine StaticParams::LerpColorUI(Handle<Object> go, float alpha, float speed, std::map<std::string, float> limits) {
  const auto images = ToColor<Image>(go);
  if (images.empty()) co_return;
  const auto graphics = go->AllBeneath<UiGraphic>(Inactive::Include);
  co_await MoveAlpha(images.front()->color.a, alpha, speed, [&](float now) {
    for (const Handle<UiGraphic>& graphic : graphics) {
      // A limit holds for an image, not for a text. With 0.5, a fade from 0 to 1 takes the image
      // to the last value below 0.5 and leaves it there; a fade from 1 to 0 does not touch it
      // until the value is below 0.5.
      const auto limit = limits.find(graphic->object().name());
      if (limit == limits.end() || now < limit->second || !graphic.As<Image>()) graphic->color.a = now;
    }
  });
}

Routine StaticParams::LerpColor(Handle<Object> go, float alpha, float speed) {
  const auto sprites = ToColor<SpriteRenderer>(go);
  if (sprites.empty()) co_return;
  co_await MoveAlpha(sprites.front()->color.a, alpha, speed, [&](float now) {
    for (const auto& sprite : sprites) sprite->color.a = now;
  });
}

Routine StaticParams::LerpColor(Handle<Object> go, Color color, float speed) {
  const auto sprites = ToColor<SpriteRenderer>(go);
  while (!std::ranges::all_of(sprites, [&](const auto& sprite) { return LooksLike(sprite->color, color); })) {
    // Covers a share of what is left, half of it at speed 5 and a frame of 0.1 seconds, so the
    // colour nears the target without quite reaching it. Hence the loop ends on LooksLike and the
    // exact colour is set afterwards. The cap of 1 keeps a long frame from overshooting.
    for (const auto& sprite : sprites) sprite->color = Mix(sprite->color, color, std::min(Time::Delta() * speed, 1.F));
    co_await EndOfFrame();
  }
  for (const auto& sprite : sprites) sprite->color = color;
}

void StaticParams::SetColor(Handle<Object> go, float alpha) {
  for (const Handle<Graphic>& picture : Pictures(go)) picture->color.a = alpha;
}

void StaticParams::SetColor(Handle<Object> go, Color color) {
  for (const Handle<Graphic>& picture : Pictures(go)) picture->color = color;
}

// The name is taken by value because the routine still needs it after the frame's end, when the
// caller's string may be gone.
Routine StaticParams::AutoFade(std::string scene) {
  co_await EndOfFrame();
  if (const std::optional<Scenes> target = ParseEnum<Scenes>(scene)) {
    SceneLoader::SwitchToScene(*target);
  } else {
    Log::Error("There is no scene '{}' to fade to", scene);
  }
}

Routine StaticParams::AutoFade() {
  const Handle<Image> veil = Helpers::Find<Image>("AutoFade");
  if (!veil) co_return Log::Error("There is no image 'AutoFade'");
  veil->object().SetActive(true);
  // Starts from 1 whatever alpha the image was left with.
  co_await MoveAlpha(1, 0, kAutoFadeSpeed, [&](float alpha) { veil->color.a = alpha; });
  veil->object().SetActive(false);
}

Handle<Object> StaticParams::CreateFadeCanvas() {
  const Handle<Object> object = World::Create("CanvasFade");
  object->Add<UiCanvas>([](UiCanvas& canvas) {
    canvas.sortingLayer = SortingLayer::UI;
    canvas.order = 10000;
  });
  return object;
}

void StaticParams::SetLayer(Handle<Object> obj, SortingLayer layer) {
  if (obj) MyUtilClass::SetSortingLayerToBody(obj, layer);
}

void StaticParams::SetOrderInLayer(Handle<Object> obj, int sortingOrder) {
  if (obj) MyUtilClass::ChangeSortingOrderToBody(obj, sortingOrder);
}

Handle<Object> StaticParams::Find(const std::string& name) {
  Handle<Object> found = World::Find(name);
  // The second search runs if the first finds nothing. A miss is logged here, and SetLayer and
  // SetOrderInLayer pass over an empty handle.
  if (!found) found = Helpers::Find(name);
  if (!found) Log::Error("There is no object '{}' to sort", name);
  return found;
}

std::vector<int> StaticParams::GenerateRandomMas(int max) {
  // A max of 4 gives 0 to 3, shuffled; a negative one gives an empty list instead of a huge size.
  std::vector<int> numbers(std::max(max, 0));
  std::iota(numbers.begin(), numbers.end(), 0);
  return ExtensionsX::Shuffle(std::move(numbers));
}

int StaticParams::GetNumberFromName(std::string_view itemName) { return ExtensionsX::GetNumberFromName(itemName); }

Handle<PlayerController> StaticParams::GetPlayer(PlayerType type) {
  // With several players of one type the first found is the answer, with none an empty handle.
  for (const Handle<PlayerController>& player : World::FindAll<PlayerController>()) {
    if (player->playerType == type) return player;
  }
  return {};
}

void StaticParams::PushEffectFireworks() {
  SFX::Play("Фейерверк", 1);
  // The offset is along the world's z axis, whichever way the camera is turned.
  const Vec3 centre = Camera::Main()->object().position() + Vec3(0, 0, 10);
  Resources::FindTemplate("Effects/EffectsFireworks").Instantiate()->SetPosition(centre);
}
