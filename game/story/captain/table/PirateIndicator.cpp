/*
 * Turns taps into calls on the table or into a row of items beside the icon. A tap claims the
 * table's work flag, ShowRow brings the items up one by one and then frees the flag, and HideRow
 * takes them away again. One handle holds whichever of the two is running, so that starting one
 * stops the other.
 */
#include "game/story/captain/table/PirateIndicator.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Motions.h"
#include "game/story/captain/table/CaptainsTable.h"
#include "game/story/steps/Line.h"

namespace {

constexpr float kSecondsPerItem = 0.01F;
constexpr float kItemSpacing = 0.25F;

}  // namespace

REGISTER_COMPONENT(PirateIndicator);

void PirateIndicator::Describe(Schema<PirateIndicator>& schema) {
  schema.Field("isChangeTumkaFatherToRaccon", &PirateIndicator::isChangeTumkaFatherToRaccon)
      .Field("racoonIcon", &PirateIndicator::racoonIcon)
      .Operation("Show", &PirateIndicator::Show)
      .Operation("HideAll", &PirateIndicator::HideAll);
}

Handle<CaptainsTable> PirateIndicator::mainController() const { return object().GetAbove<CaptainsTable>(); }

void PirateIndicator::OnEnable() {
  // The flag is tested last, so it is used up only by the main icon with a picture to change to,
  // and the turn happens once.
  if (racoonIcon && object().tag() == "main_icon" && std::exchange(isChangeTumkaFatherToRaccon, false)) {
    Run(TurnIntoRaccoon());
  }
}

// The row is no child of the icon, and would stay behind.
void PirateIndicator::OnDisable() {
  for (const auto& item : row) {
    if (item) item->SetActive(false);
  }
  isPirateActive = false;
}

Routine PirateIndicator::TurnIntoRaccoon() {
  co_await Seconds(2);
  // At 90 degrees the icon is edge-on, which hides the change of picture.
  co_await ::Rotate(object(), {0, 90, 0}, 1);
  object().Get<SpriteRenderer>()->sprite = racoonIcon;
  ::Rotate(object(), {0, 0, 0}, 1);
}

void PirateIndicator::OnPress(Vec2 /*point*/) {
  Sound("pop").Play();
  if (object().tag() == "menu_icon_btn") {
    mainController()->Menu();
  } else {
    Select();
  }
}

void PirateIndicator::Select() {
  // A tap is dropped while the table is busy with a row, or when this icon's row is already out.
  if (mainController()->GetIsWork() || isPirateActive) return;
  mainController()->SetIsWork(true);
  isWork = true;
  Show();
}

void PirateIndicator::Show() {
  isPirateActive = true;
  // A HideRow still running would switch off the new items and mark the row as hidden.
  changing.Stop();
  changing = Run(ShowRow());
  mainController()->CheckSelectPirate(*this);
}

void PirateIndicator::HideAll() {
  changing.Stop();
  changing = Run(HideRow());
}

float PirateIndicator::GetTimeUnHide() const {
  // Counts of 3, 2 and 1 give 6 items and 0.06 seconds.
  return static_cast<float>(counts[0] + counts[1] + counts[2]) * kSecondsPerItem;
}

// Made anew each time, since the icon may have been on its way when it was last tapped. Its items and their spacing
// shrink with the table, so that the row stays on the card on a narrow screen.
void PirateIndicator::LayOutRow() {
  for (const auto& item : std::exchange(row, {})) item->Destroy();
  const float size = mainController()->size();
  // An icon with fewer than three children gets rows for just the kinds it has.
  for (int kind = 0; kind < std::min(kKinds, object().childCount()); ++kind) {
    const Handle<Object> pattern = object().child(kind);
    pattern->SetActive(false);
    for (int index = 0; index < counts.at(kind); ++index) {
      const auto step = static_cast<float>(index);
      row.push_back(pattern->Clone());
      row.back()->SetLocalScale(pattern->localScale() * size);
      // At size 1 the third item stands 0.5 to the right of its pattern, at depth 0.2. At size 0.8
      // the shift is 0.4.
      row.back()->SetPosition(Vec3(Vec2(pattern->position()) + Vec2(kItemSpacing * size * step, 0), step / 10));
    }
  }
}

Routine PirateIndicator::ShowRow() {
  LayOutRow();
  for (const auto& item : row) {
    item->SetActive(true);
    co_await Seconds(kSecondsPerItem);
  }
  isWork = false;
  mainController()->SetIsWork(false);
}

Routine PirateIndicator::HideRow() {
  // Backwards, so the item shown last goes first.
  for (auto item = row.rbegin(); item != row.rend(); ++item) {
    (*item)->SetActive(false);
    co_await Seconds(kSecondsPerItem);
  }
  // HideAll may have stopped ShowRow before it freed the table, and the captains would then ignore
  // taps.
  mainController()->SetIsWork(false);
  isPirateActive = false;
}

namespace scenes::Scene26 {

// Registered under a name of its own, since the global class already holds the plain one.
REGISTER_COMPONENT_AS(PirateIndicator, "Scene26PirateIndicator");

void PirateIndicator::Describe(Schema<PirateIndicator>& schema) {
  schema.Extends<::PirateIndicator>().Operation("OnShowMenu", &PirateIndicator::OnShowMenu);
}

// Does what a tap on the button and then one on this icon would do, without the pop.
void PirateIndicator::OnShowMenu() {
  mainController()->Menu();
  Select();
}

}  // namespace scenes::Scene26
