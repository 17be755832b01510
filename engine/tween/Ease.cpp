/*
 * Maps a share of time to a share of change, using one "in" curve per family and mirroring it for
 * the other forms.
 */
#include "engine/tween/Ease.h"

#include <array>

#include "engine/core/Math.h"

namespace {

float BounceIn(float t) {
  struct Arc {
    float end, middle, top;
  };
  constexpr std::array<Arc, 4> kArcs{{{1, 0, 0}, {2, 1.5F, 0.75F}, {2.5F, 2.25F, 0.9375F}, {3, 2.625F, 0.984375F}}};
  // Runs from 2.75 at the start down to 0 at the end; the last arc ends at 3 so that 2.75 still
  // finds one.
  const float x = (1 - t) * 2.75F;
  const Arc& arc = *std::ranges::find_if(kArcs, [x](const Arc& candidate) { return x < candidate.end; });
  return 1 - ((x - arc.middle) * (x - arc.middle) + arc.top);
}

/// The "in" form of each family, in the order of `Ease`; the other two forms are mirrored from it.
constexpr std::array<float (*)(float), 10> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158F * t - 1.70158F); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075F) * 2 * kPi / 0.3F); },
    BounceIn,
};

}  // namespace

float Eased(Ease ease, float share) {
  // The ends are settled first because some curves miss them: the exponential one gives about
  // 0.001 at 0.
  if (share >= 1) return 1;
  if (share <= 0 || ease == Ease::Step) return 0;
  if (ease == Ease::Linear) return share;
  // Relies on each family having three values in a row: OutQuad gives 4, so family 1, form 1.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kFamilies.at(index / 3);
  if (index % 3 == 0) return in(share);
  if (index % 3 == 1) return 1 - in(1 - share);
  return share < 0.5F ? in(2 * share) / 2 : 1 - in(2 - 2 * share) / 2;
}
