#pragma once

#include <cstdint>

#include "engine/core/Service.h"

/// The engine's clocks, in seconds. Scaled time is the game's; unscaled time runs on while the game is paused.
class Time {
 public:
  static constexpr int kStepsPerSecond = 60;
  static constexpr double kStep = 1.0 / kStepsPerSecond;
  static constexpr double kPhysicsStep = 0.02;

  static std::int64_t Frame() { return state().frame; }
  static double Now() { return state().now; }
  static double UnscaledNow() { return static_cast<double>(Frame()) * kStep; }
  /// The scaled length of this frame; inside a physics step, that step's.
  static float Delta() { return state().delta; }
  static float UnscaledDelta() { return static_cast<float>(kStep); }
  /// The date: milliseconds since 1970, universal time.
  static std::int64_t WallMilliseconds();

  static float Scale() { return state().scale; }
  /// Takes effect with the next frame.
  static void SetScale(float scale) { state().scale = scale > 0 ? scale : 0; }

  /// Whether a clock has come to `moment`, forgiving the rounding of a duration given as a float.
  static bool Reached(double now, double moment) { return now >= moment - 1e-5; }

 private:
  friend class Engine;

  struct State {
    std::int64_t frame = 0;
    double now = 0;
    double physicsNow = 0;
    float delta = UnscaledDelta();
    float scale = 1;
  };

  static State& state() { return Service<State>(); }
};
