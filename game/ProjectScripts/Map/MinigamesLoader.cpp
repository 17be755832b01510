/*
 * Opens the map in a fixed order from two stored numbers, the progress and the progress up to
 * which ropes were shown. `OpenMap` reads both, fits the map to the screen, picks the current
 * entry, scrolls to it, opens the reached points and, a second later, fades in the new rope. The
 * fitting comes before the scrolling because it changes the scales on which the entries' positions
 * may depend. `_current` is read once, so the later steps all work from the same progress.
 */
#include "game/ProjectScripts/Map/MinigamesLoader.h"

#include "engine/device/Store.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Motions.h"
#include "framework/core/VyxSettings.h"
#include "game/ProjectScripts/Map/Main.h"
#include "game/ProjectScripts/Map/UpdateProgress.h"
#include "game/toolkit/scenekit/Constants.h"

REGISTER_COMPONENT(MinigamesLoader);
STORED_INT(Constants::OPEN_ROPE, 0, 999);

void MinigamesLoader::Describe(Schema<MinigamesLoader>& schema) {
  schema.Field("Bg", &MinigamesLoader::Bg)
      .Field("MiniGameButtons", &MinigamesLoader::MiniGameButtons)
      .Field("Ropes", &MinigamesLoader::Ropes)
      .Field("mainCamera", &MinigamesLoader::mainCamera)
      .Field("leftBoard", &MinigamesLoader::leftBoard)
      .Field("rightBoard", &MinigamesLoader::rightBoard)
      .Field("maxLvl", &MinigamesLoader::maxLvl);
}

void MinigamesLoader::OnStart() {
  chartWidth_ = Bg->localScale().x;
  // The own scales have to be noted before `OpenMap` runs, since `SetBackBounds` overwrites them
  // and reads them back by index.
  for (const Handle<Object>& entry : MiniGameButtons) entryScales_.push_back(entry->localScale());
  Run(OpenMap());
}

void MinigamesLoader::OnUpdate() {
  if (Screen::Aspect() != fittedAspect_) SetBackBounds();
}

Routine MinigamesLoader::OpenMap() {
  countShowRope = Store::GetInt(Constants::OPEN_ROPE);
  _current = UpdateProgress::Progress();
  SetBackBounds();
  CurrentActiveGame = GetCurrentActiveGame();
  ShowCurrentPoint();
  BringIntoView(CurrentActiveGame ? *CurrentActiveGame : *MiniGameButtons.back());
  LoadActiveGames();
  co_await Seconds(1);
  SwitchOnNewRope();
}

void MinigamesLoader::SetBackBounds() {
  fittedAspect_ = Screen::Aspect();
  // The aspect is width over height: 4:3 gives 1.33 and is narrowed, while 16:9 gives 1.78 and
  // keeps the map's own scales. Both limits are themselves left out.
  const bool narrow = fittedAspect_ > 0.5F && fittedAspect_ < 1.5F;
  Bg->SetLocalScale(Vec2(narrow ? 0.77F : chartWidth_, Bg->localScale().y));
  for (std::size_t index = 0; index < MiniGameButtons.size(); ++index) {
    MiniGameButtons[index]->SetLocalScale(narrow ? Vec3(1, 0.8F, 1) : entryScales_.at(index));
  }
}

// Finds the first entry after the opening one whose threshold equals the progress exactly: at
// progress 3 that is the one with `m_CompleteToOpen` 3. Entries without a point are passed over,
// and at `maxLvl` the answer is empty, which callers must check.
Handle<Object> MinigamesLoader::GetCurrentActiveGame() const {
  for (std::size_t index = 1; index < MiniGameButtons.size(); ++index) {
    if (_current == maxLvl) return {};
    const auto point = MiniGameButtons[index]->Get<MiniGamesCrossOptions>();
    if (point && point->m_CompleteToOpen == _current) return MiniGameButtons[index];
  }
  // No threshold matches, so the path's first entry serves as the current one; the loop skipped it
  // for this reason.
  return MiniGameButtons.at(0);
}

Handle<MiniGamesCrossOptions> MinigamesLoader::CurrentPoint() const {
  if (!CurrentActiveGame) return {};
  return CurrentActiveGame->Get<MiniGamesCrossOptions>();
}

void MinigamesLoader::ShowCurrentPoint() const {
  if (const auto point = CurrentPoint()) Map::Main::Instance()->SelectLevel(point, true);
}

void MinigamesLoader::BringIntoView(const Object& target) const {
  const Vec3 eye = mainCamera->object().position();
  // Shifts the map by the distance between target and camera. With the map at 0, the camera at 0
  // and the target at 7 this gives -7, which a `leftBoard` of -5 then holds at -5. `leftBoard`
  // must not be greater than `rightBoard`, or `std::clamp` is undefined.
  const float centred = Bg->position().x + eye.x - target.position().x;
  Bg->SetPosition(Vec3(std::clamp(centred, leftBoard, rightBoard), eye.y, 0));
}

void MinigamesLoader::LoadActiveGames() {
  for (std::size_t index = 0; index < MiniGameButtons.size(); ++index) {
    const Object& entry = *MiniGameButtons[index];
    const auto point = entry.Get<MiniGamesCrossOptions>();
    // An entry that is no map point has nothing to open; meeting one sets the countdown going and
    // starts the pulse instead.
    if (!point) {
      Map::Main::Instance()->StartTimer = true;
      ActiveGameScaling();
      continue;
    }
    // The flag is only ever raised here, so a point that was already active stays open even if the
    // progress is below its threshold.
    if (VyxSettings::isUnlockedProgress() || point->m_CompleteToOpen <= _current) point->m_IsActive = true;
    if (!point->m_IsActive) continue;
    entry.child(0)->Get<SpriteRenderer>()->SetEnabled(true);
    entry.Get<Collider>()->SetEnabled(true);
    // Ropes shown on earlier visits appear at once. With `countShowRope` 2 and progress 3, the
    // rope to the point of stage 2 turns white here, and that of stage 3 is left to
    // `SwitchOnNewRope`.
    if (index > 0 && point->m_CompleteToOpen <= countShowRope) RopeTo(index)->color = Color::White();
  }
}

// Starts itself again at the end of each 1.6 second pulse. The test is made only between pulses,
// so one that is under way when `StartTimer` is cleared still plays to its end, back at scale 1.
void MinigamesLoader::ActiveGameScaling() {
  if (!Map::Main::Instance()->StartTimer || !CurrentActiveGame) return;
  ShowCurrentPoint();
  Sequence()
      .Append(Scale(CurrentActiveGame, Vec3(1.1F, 1.1F, 1), 0.8F))
      .Append(Scale(CurrentActiveGame, 1, 0.8F))
      .OnComplete({this, &MinigamesLoader::ActiveGameScaling});
}

void MinigamesLoader::SwitchOnNewRope() {
  for (std::size_t index = 1; index < MiniGameButtons.size(); ++index) {
    const auto point = MiniGameButtons[index]->Get<MiniGamesCrossOptions>();
    if (!point || !point->m_IsActive) continue;
    const bool newlyReached = point->m_CompleteToOpen == _current && countShowRope < _current;
    // Below `maxLvl` only the point just reached gets past this, and only if its rope was not
    // shown before. At `maxLvl` every active point after the first entry does.
    if (!newlyReached && _current < maxLvl) continue;
    Store::Set(Constants::OPEN_ROPE, _current);
    Fade(RopeTo(index), 1, 5);
  }
}

Handle<Graphic> MinigamesLoader::RopeTo(std::size_t entry) const {
  // The first entry has no rope, so `entry` must be at least 1; a 0 would wrap to a huge index,
  // and `at` would throw.
  return Ropes.at(entry - 1)->child(0)->Get<Graphic>();
}
