#include "engine/effects/ParticleEmitter.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/effects/Wind.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Texture.h"
#include "engine/physics/Physics.h"

REGISTER_COMPONENT(ParticleEmitter);

namespace {

constexpr int kMostParticles = 1000;

Vec2 Heading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

/// From 0 to 1 as `share` goes from 0 to `span`.
float Ramp(float share, float span) { return share < span ? share / span : 1; }

}  // namespace

float Between::Draw() const { return low == high ? low : Random::Range(low, high); }

void Codec<Between>::Read(Between& value, const Data& data, const Scope&) {
  const auto ends = data.items();
  if (ends.empty() || ends.size() > 2) data.Fail("expected a number or [low, high]");
  value = {ends.front().number(), ends.back().number()};
}

void ParticleEmitter::Describe(Schema<ParticleEmitter>& schema) {
  schema.Extends<Drawable>()
      .Field("autoplay", &ParticleEmitter::autoplay)
      .Field("burst", &ParticleEmitter::burst)
      .Field("rate", &ParticleEmitter::rate)
      .Field("duration", &ParticleEmitter::duration)
      .Field("headStart", &ParticleEmitter::headStart)
      .Field("pace", &ParticleEmitter::pace)
      .Field("radius", &ParticleEmitter::radius)
      .Field("area", &ParticleEmitter::area)
      .Field("direction", &ParticleEmitter::direction)
      .Field("spread", &ParticleEmitter::spread)
      .Field("speed", &ParticleEmitter::speed)
      .Field("gravityScale", &ParticleEmitter::gravityScale)
      .Field("drag", &ParticleEmitter::drag)
      .Field("windShare", &ParticleEmitter::windShare)
      .Field("attached", &ParticleEmitter::attached)
      .Field("sprites", &ParticleEmitter::sprites)
      .Field("colors", &ParticleEmitter::colors)
      .Field("life", &ParticleEmitter::life)
      .Field("size", &ParticleEmitter::size)
      .Field("growth", &ParticleEmitter::growth)
      .Field("turn", &ParticleEmitter::turn)
      .Field("spin", &ParticleEmitter::spin)
      .Field("fadeIn", &ParticleEmitter::fadeIn)
      .Field("fadeOut", &ParticleEmitter::fadeOut)
      .Operation("Play", &ParticleEmitter::Play)
      .Operation("Stop", &ParticleEmitter::Stop);
}

void ParticleEmitter::OnCreate() {
  std::erase(sprites, nullptr);
  if (sprites.empty()) Log::Error("the ParticleEmitter of {} has no sprites", object().Path());
}

void ParticleEmitter::OnEnable() {
  if (autoplay) Play();
}

void ParticleEmitter::OnDisable() {
  Stop();
  particles_.clear();
}

void ParticleEmitter::Play() {
  if (std::exchange(paused_, false)) return;
  emitting_ = opening_ = true;
  played_ = owed_ = 0;
}

void ParticleEmitter::Stop() { emitting_ = opening_ = paused_ = false; }

void ParticleEmitter::OnLateUpdate() {
  if (!playing()) return;
  if (std::exchange(opening_, false)) {
    Emit(burst);
    emitting_ = rate > 0 || burst == 0;  // A burst alone is over at once.
    const auto step = static_cast<float>(Time::kStep);
    for (auto steps = std::lround(headStart / step); steps > 0; --steps) Advance(step);
  }
  Advance(Time::Delta() * std::max(pace, 0.F));
}

void ParticleEmitter::Advance(float seconds) {
  const Vec2 pull = Vec2(0, -Physics::kGravity * gravityScale) + Wind::Total() * windShare;
  const Vec2 gain = Vec2(Space().Inverse().Direction(Vec3(pull, 0))) * seconds;
  for (Particle& particle : particles_) {
    particle.velocity = (particle.velocity + gain) / (1 + drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.turn += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!emitting_) return;

  owed_ += std::max(rate, 0.F) * seconds;
  const int due = static_cast<int>(owed_);
  owed_ -= static_cast<float>(due);
  Emit(due);
  played_ += seconds;
  if (duration > 0 && Time::Reached(played_, duration)) emitting_ = false;
}

void ParticleEmitter::Emit(int count) {
  if (sprites.empty()) return;
  const Affine birth = attached ? Affine() : object().toWorld();
  for (int left = std::min(count, kMostParticles - this->count()); left > 0; --left) {
    // One draw a statement, so that the order of the draws does not depend on the compiler.
    Vec2 place = Heading(Random::Range(0, 360)) * radius;
    place *= std::sqrt(Random::Value());
    place += area * Vec2{Random::Range(-0.5F, 0.5F), Random::Range(-0.5F, 0.5F)};
    const Vec2 heading = Heading(direction + spread * Random::Range(-0.5F, 0.5F));
    particles_.push_back({.sprite = Random::Pick(sprites),
                          .color = colors.empty() ? Color::White() : Random::Pick(colors),
                          .position = birth.Point(place),
                          .velocity = Vec2(birth.Direction(Vec3(heading * speed.Draw(), 0))),
                          .size = size.Draw() * glm::length(Vec2(birth.y)),
                          .turn = turn.Draw(),
                          .spin = spin.Draw(),
                          .life = std::max(life.Draw(), 1e-3F)});
  }
}

float ParticleEmitter::SizeOf(const Particle& particle) const {
  return particle.size * std::lerp(1.F, growth, particle.age / particle.life);
}

float ParticleEmitter::OpacityOf(const Particle& particle) const {
  const float lived = particle.age / particle.life;
  return Ramp(lived, fadeIn) * Ramp(1 - lived, fadeOut);
}

Rect ParticleEmitter::Bounds() const {
  Rect bounds = Rect::Around(particles_.empty() ? Vec2() : particles_.front().position, {});
  for (const Particle& particle : particles_) {
    bounds = bounds.Including(particle.position - SizeOf(particle)).Including(particle.position + SizeOf(particle));
  }
  return Space().Bounds(bounds);
}

void ParticleEmitter::Draw(Painter& painter) {
  const Affine space = Space();
  for (const Particle& particle : particles_) {
    const Sprite& sprite = *particle.sprite;
    const Vec2 shape = sprite.bounds.size();
    const Vec2 axis = Heading(particle.turn) * (SizeOf(particle) / std::max(shape.x, shape.y));
    const Affine place{.x = {axis, 0}, .y = {-axis.y, axis.x, 0}, .origin = {particle.position, 0}};
    const Color& own = particle.color;
    const Color tint{own.r * color.r, own.g * color.g, own.b * color.b, own.a * color.a * OpacityOf(particle)};
    painter.DrawQuad(space * place, Rect::Around({}, shape), sprite.uv, tint, {sprite.texture.get()});
  }
}
