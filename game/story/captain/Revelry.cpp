/*
 * Gives the crew its staggered gestures and fires confetti shots at a steady interval, for the
 * scenes derived from it to start and stop.
 */
#include "game/story/captain/Revelry.h"

void Revelry::Describe(Schema<Revelry>& schema) {
  schema.Field("fxPlayer", &Revelry::fxPlayer)
      .Field("persons", &Revelry::persons)
      .Field("shots", &Revelry::shots)
      .Operation("StopShot", &Revelry::StopShot);
}

void Revelry::Raggedly(const std::function<void(Animator&)>& act) {
  // Both act and pirate are captured by value, because the delayed call runs after this method has
  // returned.
  for (const auto& pirate : pirates()) After(Random::Range(0.2F, 0.65F), {this, [act, pirate] { act(*pirate); }});
}

void Revelry::TriggerRaggedly(const std::string& trigger) {
  Raggedly([trigger](Animator& pirate) { pirate.SetTrigger(trigger); });
}

Routine Revelry::RandomShot(float interval) {
  constexpr std::ptrdiff_t kShotsUsed = 4;
  Handle<Object> last = shots.at(0);
  while (true) {
    std::vector others(shots.begin(), shots.begin() + std::min(std::ssize(shots), kShotsUsed));
    // Shot 0 counts as the last one at the start, so with several shots the first pick is another.
    std::erase(others, last);
    if (!others.empty()) last = Random::Pick(others);
    last->SetActive(true);
    After(1.5F, {this, [last] { last->SetActive(false); }});
    co_await Seconds(interval);
  }
}

void Revelry::StopShot() {
  for (const auto& shot : shots) shot->SetActive(false);
}
