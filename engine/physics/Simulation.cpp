/*
 * Mirrors the live bodies and solid colliders into a Box2D world, steps it and writes the motion
 * back to the components. Box2D bodies and fixtures are kept from step to step and replaced only
 * when they no longer match. The order within Step matters: bodies are placed before shapes are
 * attached to them, shapes leave a body before it is destroyed, and masses are set once the shapes
 * are on. Listeners hear of bumps last, when the outcome has been copied back.
 */
#include "engine/physics/Simulation.h"

#include <box2d/box2d.h>

#include "engine/core/Roster.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToBox(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType TypeOf(BodyKind kind) {
  if (kind == BodyKind::Dynamic) return b2_dynamicBody;
  return kind == BodyKind::Kinematic ? b2_kinematicBody : b2_staticBody;
}

// Attach stored the pointer. ShapeSolids removes the fixtures of colliders that are gone before
// the world steps, so that contacts lead to existing ones.
Collider& ColliderOf(b2Fixture& fixture) {
  return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

/// Box2D's own filter knows only sixteen layers, and would not notice an object that changes its layer.
struct LayerFilter : b2ContactListener {
  // Box2D enables a touching contact anew in each step before it calls this, so a change of layer
  // counts from the next step on.
  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    contact->SetEnabled(ColliderOf(*contact->GetFixtureA()).Meets(ColliderOf(*contact->GetFixtureB())));
  }
};

// A body's frame has a place and an angle but no scale. Moving or turning the object leaves the
// result as it was, while scaling it changes the corners.
Outline InFrameOf(const b2Body& body, Outline shape) {
  for (Vec2& point : shape.points) point = FromBox(body.GetLocalPoint(ToBox(point)));
  return shape;
}

// Converting to the body's frame and back rounds a little. Without the tolerance, fixtures would
// be rebuilt for that alone and lose their contacts.
bool Alike(const Outline& a, const Outline& b) {
  const auto near = [](Vec2 p, Vec2 q) { return glm::distance(p, q) < b2_linearSlop; };
  return std::abs(a.radius - b.radius) < b2_linearSlop && std::ranges::equal(a.corners(), b.corners(), near);
}

/// Box2D aborts on a polygon that has shrunk to a line or a point.
bool HasSubstance(const Outline& shape) {
  if (shape.count == 1) return shape.radius > b2_linearSlop;
  float doubleArea = 0;
  Vec2 from = shape.corners().back();
  // The exchange hands over the old corner and moves on to the next in one go. The cross products
  // add up to twice the area, with a sign for the direction of the corners.
  for (const Vec2& to : shape.corners()) doubleArea += b2Cross(ToBox(std::exchange(from, to)), ToBox(to));
  // For a long thin box this asks for a thickness of more than about two slops: twice length times
  // thickness against four slops times length.
  return std::abs(doubleArea) > 4 * b2_linearSlop * glm::length(shape.Bounds().size());
}

b2Fixture* Attach(b2Body& body, const Outline& shape, Collider& collider) {
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2FixtureDef definition;
  if (shape.count == 1) {
    circle.m_p = ToBox(shape.points.front());
    circle.m_radius = shape.radius;
    definition.shape = &circle;
  } else {
    std::array<b2Vec2, Outline::kMostCorners> corners;
    std::ranges::transform(shape.corners(), corners.begin(), ToBox);
    polygon.Set(corners.data(), shape.count);
    definition.shape = &polygon;
  }
  // Any density above 0 would do, since Weigh scales the result to the component's mass.
  definition.density = 1;
  definition.friction = collider.friction;
  definition.restitution = collider.bounce;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
  return body.CreateFixture(&definition);
}

/// The shapes say how the mass is spread, the component how much there is.
void Weigh(b2Body& body, float mass) {
  // Box2D works out the mass afresh when fixtures come or go, so a difference here also shows that
  // the shapes have changed.
  if (body.GetType() != b2_dynamicBody || body.GetMass() == mass) return;
  b2MassData data;
  body.GetMassData(&data);
  // Inertia grows in step with mass: shapes of mass 4 and inertia 8 on a body of mass 2 get 8 * 2
  // / 4 = 4. A body without shape mass gets 0 instead of a division by zero.
  data.I = data.mass > 0 && !body.IsFixedRotation() ? data.I * mass / data.mass : 0;
  data.mass = mass;
  body.SetMassData(&data);
}

/// Whether its own anticlockwise turn looks clockwise.
bool TurnsBackwards(const Object& object) {
  const Affine& toWorld = object.toWorld();
  const float handedness = b2Cross(ToBox(Vec2(toWorld.x)), ToBox(Vec2(toWorld.y)));
  // The object's own mirroring is multiplied out, which leaves that of its ancestors. Under a
  // parent with x scale -1 the product is negative; with -1 on the object itself, the two signs
  // cancel.
  return handedness * object.localScale().x * object.localScale().y < 0;
}

}  // namespace

Simulation::Simulation() : world_(std::make_unique<b2World>(b2Vec2(0, -Physics::kGravity))) {
  const b2BodyDef definition;
  // A default body is static and lies at the origin, so its frame is that of the world.
  ground_ = world_->CreateBody(&definition);
  // Box2D does not update contacts between sleeping bodies, so LayerFilter would miss a change of
  // layer there.
  world_->SetAllowSleeping(false);
  world_->SetContactListener(&Service<LayerFilter>());
}

// Defined here because the unique_ptr needs the complete b2World to delete it.
Simulation::~Simulation() = default;

void Simulation::Step() {
  PlaceBodies();
  ShapeSolids();
  DropIdleBodies();
  for (const auto& [id, mover] : movers_) Launch(mover);
  world_->Step(static_cast<float>(Time::kPhysicsStep), kVelocityIterations, kPositionIterations);
  for (const auto& [id, mover] : movers_) Follow(mover);
  TellBumps();
}

void Simulation::PlaceBodies() {
  Service<Roster<PhysicsBody>>().ForEach([&](PhysicsBody& component) {
    if (!component.live()) return;
    const Affine& toWorld = component.object().toWorld();
    b2BodyDef place;
    place.position = ToBox(Vec2(toWorld.origin));
    place.angle = std::atan2(toWorld.x.y, toWorld.x.x);
    Mover& mover = movers_[component.id()];
    // A body seen for the first time has an empty entry and gets its Box2D body now; later steps
    // reuse it.
    b2Body* body = mover.body != nullptr ? mover.body : world_->CreateBody(&place);
    mover = {component, body, FromBox(place.position), place.angle};
    body->SetTransform(place.position, place.angle);
    body->SetType(TypeOf(component.kind()));
    body->SetFixedRotation(component.upright);
  });
}

b2Body& Simulation::CarrierOf(const Collider& collider) const {
  const Handle<PhysicsBody> component = collider.object().GetAbove<PhysicsBody>();
  // PlaceBodies has to run first, as at() throws for a live body without an entry. A collider
  // whose body is switched off goes to the ground.
  return component && component->live() ? *movers_.at(component->id()).body : *ground_;
}

void Simulation::ShapeSolids() {
  // First drops the fixtures that no longer hold, then attaches what is lacking, so a changed
  // collider is rebuilt within the same step. The checks on the collider come before CarrierOf,
  // which needs it to exist.
  std::erase_if(solids_, [&](const auto& entry) {
    const auto& [collider, fixture, shape] = entry.second;
    b2Body& body = *fixture->GetBody();
    const bool holds = collider && collider->live() && collider->solid && &body == &CarrierOf(*collider) &&
                       Alike(shape, InFrameOf(body, collider->Shape()));
    if (!holds) body.DestroyFixture(fixture);
    return !holds;
  });
  Service<Roster<Collider>>().ForEach([&](Collider& collider) {
    if (!collider.solid || !collider.live() || solids_.contains(collider.id())) return;
    b2Body& body = CarrierOf(collider);
    const Outline shape = InFrameOf(body, collider.Shape());
    // A shape without substance gets no entry, so it is tried again in each step until it has
    // grown.
    if (HasSubstance(shape)) solids_[collider.id()] = {collider, Attach(body, shape, collider), shape};
  });
}

void Simulation::DropIdleBodies() {
  std::erase_if(movers_, [&](const auto& entry) {
    const Mover& mover = entry.second;
    const bool idle = !mover.component || !mover.component->live();
    // Destroying a body destroys its fixtures too. ShapeSolids has already taken them out of
    // solids_, which would otherwise keep dangling pointers.
    if (idle) world_->DestroyBody(mover.body);
    return idle;
  });
}

void Simulation::Launch(const Mover& mover) {
  const PhysicsBody& component = *mover.component;
  b2Body& body = *mover.body;
  Weigh(body, component.mass);
  body.SetGravityScale(component.gravityScale);
  body.SetLinearDamping(component.drag);
  body.SetLinearVelocity(ToBox(component.velocity));
  body.SetAngularVelocity(Radians(component.spin));
}

void Simulation::Follow(const Mover& mover) {
  PhysicsBody& component = *mover.component;
  const b2Body& body = *mover.body;
  component.velocity = FromBox(body.GetLinearVelocity());
  component.spin = Degrees(body.GetAngularVelocity());
  // A body at rest is left alone: rounding would nudge it off the spot on which a script has put it.
  if (component.velocity == Vec2() && component.spin == 0 &&
      glm::distance(FromBox(body.GetPosition()), mover.startPosition) < 1e-5F) {
    return;
  }
  Object& object = component.object();
  // Only the difference is passed on: from 30 to 33 degrees the object turns by 3, whatever its
  // own rotation reads.
  const float turn = Degrees(body.GetAngle() - mover.startAngle);
  object.SetPosition(FromBox(body.GetPosition()));
  object.TurnBy({0, 0, TurnsBackwards(object) ? -turn : turn});
}

void Simulation::TellBumps() {
  const std::vector<Encounter> before = std::exchange(bumps_, {});
  for (b2Contact* contact = world_->GetContactList(); contact != nullptr; contact = contact->GetNext()) {
    // Box2D also lists pairs whose bounding boxes merely overlap, and those that LayerFilter has
    // disabled.
    if (!contact->IsTouching() || !contact->IsEnabled()) continue;
    bumps_.emplace_back(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()));
  }
  std::sort(bumps_.begin(), bumps_.end());
  for (const Encounter& bump : before) {
    // Existing is enough here: when a collider has been switched off, the other one still has to
    // hear that the bump is over.
    if (!bump.IsAmong(bumps_) && bump.bothExist()) bump.Tell(&BumpListener::OnBumpEnd);
  }
  for (const Encounter& bump : bumps_) {
    // Asked just before each notice, since an earlier listener may have switched off or destroyed
    // one of the two.
    if (!bump.IsAmong(before) && bump.stands()) bump.Tell(&BumpListener::OnBump);
  }
}
