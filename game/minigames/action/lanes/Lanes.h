#pragma once

#include <array>

#include "engine/graphics/Drawable.h"
#include "engine/scene/Object.h"

namespace Lanes {

/// How things look and move in one lane, counted from the farthest, at the top of the screen.
struct Lane {
  float scale;    ///< Of the things that float in it.
  float seconds;  ///< For them to cross to the far left.
  SortingLayer layer;
};

/// The nearer a lane, the larger and quicker its things, and the later they are drawn.
inline constexpr std::array kLanes{Lane{0.7F, 16, SortingLayer::Default}, Lane{0.8F, 15, SortingLayer::Tumka},
                                   Lane{0.9F, 14, SortingLayer::DownRacon}};
inline constexpr float kStartX = 15, kEndX = -20;

/// The lane of the ship at that place, whose places count upwards from the nearest lane.
inline const Lane& LaneOfShip(int position) { return kLanes.at(kLanes.size() - 1 - position); }

}  // namespace Lanes
