#pragma once

#include <vector>

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Picture.h"

/// A number drawn anew for each particle. Written as `[low, high]`, or as one number.
struct Between {
  Between(float value = 0) : low(value), high(value) {}
  Between(float low, float high) : low(low), high(high) {}

  float Draw() const;

  float low, high;
};

DECLARE_CODEC(Between);

/// Throws out small sprites: spray, steam, sparks, confetti. They start where its object is, turned and scaled with it.
/// All fields may be changed while it plays.
class ParticleEmitter : public Drawable {
 public:
  static void Describe(Schema<ParticleEmitter>& schema);

  /// Starts over, with its burst; after `Pause`, goes on instead.
  void Play();
  /// Those in the air live out their lives.
  void Stop();
  void Pause() { paused_ = playing() || paused_; }
  /// Until the last particle has gone; not while paused.
  bool playing() const { return !paused_ && (emitting_ || !particles_.empty()); }
  int count() const { return static_cast<int>(particles_.size()); }

  Rect Bounds() const override;
  void Draw(Painter& painter) override;

  // When
  bool autoplay = false;  ///< Plays whenever it is switched on.
  int burst = 0;          ///< How many come at once as it starts.
  float rate = 0;         ///< How many a second come after that.
  float duration = 0;     ///< For how long; 0 is until it is stopped.
  float headStart = 0;    ///< It starts as if it had played for so many seconds.
  float pace = 1;         ///< How fast its time runs.

  // Where
  float radius = 0;  ///< They start anywhere in this circle,
  Vec2 area;         ///< and in this box.
  float direction = 90;
  float spread = 360;  ///< The whole fan around the direction, in degrees.
  Between speed = 1;
  float gravityScale = 0;
  float drag = 0;
  float windShare = 0;
  bool attached = false;  ///< They move with the object, rather than staying behind in the world.

  // What
  std::vector<SpriteRef> sprites;  ///< Each particle takes one,
  std::vector<Color> colors;       ///< and one of these, times `color`.
  Between life = 1;
  Between size = 0.3F;               ///< Of the sprite's longer side.
  float growth = 1;                  ///< The size at the end, over that at the start.
  Between turn, spin;                ///< In degrees, and degrees a second.
  float fadeIn = 0, fadeOut = 0.3F;  ///< Shares of the life.

 private:
  struct Particle {
    SpriteRef sprite;
    Color color;
    Vec2 position, velocity;
    float size, turn, spin, life;
    float age = 0;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  void Advance(float seconds);
  void Emit(int count);
  /// From the space in which the particles live to the world.
  Affine Space() const { return attached ? object().toWorld() : Affine(); }
  float SizeOf(const Particle& particle) const;
  float OpacityOf(const Particle& particle) const;

  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool paused_ = false;
  bool opening_ = false;  ///< The burst waits for the frame's end, so that a script may play first and place after.
  float played_ = 0;
  float owed_ = 0;  ///< The part of a particle that the rate has not yet made whole.
};
