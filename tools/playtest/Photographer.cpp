/*
 * Saves the pictures asked for, as single shots and as one sheet. Run first asks WantsThisFrame,
 * then draws and passes the frame to Take. Finish comes once, before the engine quits, as it may
 * still capture the screen.
 */
#include "tools/playtest/Photographer.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/World.h"

namespace playtest {
namespace {

bool IsDue(const Shot& shot) { return Time::Frame() >= FrameAt(shot.seconds); }

std::string Caption() { return fmt::format("{:.2f} s   {}", Time::UnscaledNow(), World::ActiveScene().name()); }

}  // namespace

Photographer::Photographer(const Options& options)
    : shots_(options.shots),
      sheetFile_(options.sheet),
      sheet_(options.hasGoal() ? std::nullopt : std::optional(FrameAt(options.seconds))) {}

bool Photographer::WantsThisFrame() const {
  return std::ranges::any_of(shots_, IsDue) || (!sheetFile_.empty() && sheet_.Wants(Time::Frame()));
}

void Photographer::Take(const Bitmap& frame) {
  const Canvas picture(frame);
  for (const Shot& shot : shots_) {
    if (IsDue(shot)) picture.Save(shot.file);
  }
  // A shot left in the list would stay due and be saved again over its file in later frames.
  std::erase_if(shots_, IsDue);
  if (!sheetFile_.empty() && sheet_.Wants(Time::Frame())) sheet_.Add(picture, Caption());
}

void Photographer::Finish() {
  if (sheetFile_.empty()) return;
  // A run too short for one interval still gives a picture, and Save needs at least one.
  if (sheet_.empty()) sheet_.Add(Canvas(Screen::Capture()), Caption());
  sheet_.Save(sheetFile_);
}

}  // namespace playtest
