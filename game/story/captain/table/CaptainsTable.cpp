/*
 * Opens and closes the column of icons through one running routine, which a press of the button
 * replaces. Opening slides the icons out, then counts idle time and closes by itself. Closing
 * first hides the rows that show, then folds the card and slides the icons back. Derived tables
 * supply the measures and react to the steps.
 */
#include "game/story/captain/table/CaptainsTable.h"

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/tween/Motions.h"

void CaptainsTable::Describe(Schema<CaptainsTable>& schema) {
  schema.Field("menu_btn_position", &CaptainsTable::menu_btn_position)
      .Field("pirates", &CaptainsTable::pirates)
      .Field("board", &CaptainsTable::board)
      .Operation("Menu", &CaptainsTable::Menu);
}

void CaptainsTable::OnStart() {
  Arrange();
  // The button keeps the pause button's share of the screen's height, whatever the table's size and the camera's.
  constexpr float kButtonShare = 0.14F;
  const Handle<Object> button = object().child(0);
  const float height = button->Get<SpriteRenderer>()->Bounds().size().y;
  // In a view 10 high, a button 2 high at scale 1 gets 1 * 0.14 * 10 / 2 = 0.7, and so stands 1.4
  // high.
  button->SetLocalScale(button->localScale().x * kButtonShare * Camera::Main()->View().size().y / height);
}

void CaptainsTable::Menu() {
  // Tests and sets the flag in one step. ShowMenu and UnShowMenu clear it when they are done.
  if (std::exchange(isOpenMenu, true)) return;
  running.Stop();
  // Slides left alive would pull the icons against the new ones.
  for (const Tween& slide : std::exchange(slides, {})) slide.Kill();
  isShowMenu = !isShowMenu;
  running = Run(isShowMenu ? ShowMenu() : UnShowMenu());
}

void CaptainsTable::Slide(Handle<Object> icon, Vec2 to, float scale) {
  slides.push_back(Move(icon, to, 1));
  slides.push_back(Scale(icon, scale, 1));
}

void CaptainsTable::Unfold(bool open) {
  if (board) board->SetBool("Open", open);
}

Routine CaptainsTable::ShowMenu() {
  const Style look = style();
  Unfold(true);
  Vec2 slot = Vec2(object().position()) + look.firstSlot * size();
  for (int index = 0; index < std::ssize(pirates); ++index) {
    const Handle<Object> icon = pirates[index];
    if (index < std::ssize(pirates) - look.lateIcons) icon->SetActive(true);
    icon->SetPosition(menu_btn_position->position());
    icon->SetLocalScale(look.closedScale);
    Slide(icon, slot, look.openScale);
    // With a first slot at -2.5 and a spacing of 2.5, the icons stand at -2.5, -5 and -7.5 at full
    // size.
    slot.y -= look.slotSpacing * size();
  }
  co_await Seconds(1);
  OnOpened();
  isOpenMenu = false;
  co_await CloseTimer();
  co_await UnShowMenu();
}

Routine CaptainsTable::CloseTimer() {
  for (float idle = 0; idle < style().idleSeconds;) {
    co_await NextFrame();
    idle = Input::PointerWentDown() ? 0 : idle + Time::Delta();
  }
}

Routine CaptainsTable::UnShowMenu() {
  OnClosing();
  // Stays 0 when no row shows, and the table folds at once.
  float delay = 0;
  for (const auto& pirate : pirates) {
    if (!pirate->GetIsPirateActive()) continue;
    pirate->HideAll();
    delay = pirate->GetTimeUnHide();
  }
  co_await Seconds(delay);
  Unfold(false);
  for (const auto& pirate : pirates) Slide(pirate, Vec2(menu_btn_position->position()), style().closedScale);
  co_await Seconds(0.9F);

  object().child(0)->Get<SpriteRenderer>()->sprite = pirates.at(0)->object().Get<SpriteRenderer>()->sprite;
  // The first icon stays active, at the button's place.
  for (std::size_t index = 1; index < pirates.size(); ++index) pirates[index]->object().SetActive(false);
  // isWork is cleared too, as a row hidden while still appearing never got to clear it.
  isOpenMenu = isWork = false;
  OnClosed();
}
