/*
 * Moves an object along a chain of straight pieces, evenly by distance. Begin turns the waypoints
 * into marks that carry their distance from the start. Apply finds the two marks around the wanted
 * distance, places and turns the object, and reports the waypoints it has passed. Begin has to run
 * first, since both Apply and Distance read the marks.
 */
#include "engine/tween/Motion.h"
#include "engine/tween/Motions.h"

namespace {

/// On the curve from `b` to `c` that also passes through their neighbours.
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  // Gives exactly `b` at t = 0; at t = 1 the terms add up to `c`.
  return b + 0.5F * t * (c - a + t * (2.F * a - 5.F * b + 4.F * c - d + t * (3.F * (b - c) + d - a)));
}

class Path : public Motion {
 public:
  Path(Handle<Object> object, std::vector<Place> places, PathOptions options)
      : object_(object),
        places_(std::move(places)),
        facing_(options.facing),
        pieces_(options.shape == PathShape::Smooth ? std::max(options.resolution, 1) : 1) {}

  void Begin() override {
    const std::vector<Vec3> waypoints = Waypoints();
    const int last = static_cast<int>(waypoints.size()) - 1;
    // Clamping lets the first and last spans use their end waypoint as the missing neighbour.
    const auto at = [&](int index) { return waypoints[std::clamp(index, 0, last)]; };
    // AddMark measures from the last mark, so there has to be one before the loop.
    marks_ = {{waypoints.front(), 0}};
    for (int index = 0; index < last; ++index) {
      for (int piece = 1; piece < pieces_; ++piece) {
        const float t = static_cast<float>(piece) / static_cast<float>(pieces_);
        AddMark(CatmullRom(at(index - 1), at(index), at(index + 1), at(index + 2), t));
      }
      AddMark(at(index + 1));
    }
  }

  void Apply(float share, int laps) override {
    const float distance = std::clamp(share, 0.F, 1.F) * Distance();
    const bool forwards = distance >= std::exchange(distance_, distance);
    // The first and last marks are left out of the search, so `to` always has a mark before it and
    // is never past the end. With marks at 0, 3 and 7, distance 5 gives the one at 7, halfway from
    // 3.
    const auto to = std::ranges::lower_bound(marks_.begin() + 1, marks_.end() - 1, distance, {}, &Mark::distance);
    const Mark& from = *(to - 1);
    const float length = to->distance - from.distance;
    // A piece without length, as when all points coincide, would otherwise divide by zero.
    const Vec3 point = glm::mix(from.point, to->point, length > 0 ? (distance - from.distance) / length : 1);
    object_->SetPosition(point + (marks_.back().point - marks_.front().point) * static_cast<float>(laps));
    Face(forwards ? to->point - from.point : from.point - to->point);
    ReportWaypoints(forwards);
  }

  void Rewind() override {
    distance_ = 0;
    if (waypoint_ != 0) waypoint_ = -1;  // One that has come back to its start has reported that already.
  }

  float Distance() const override { return marks_.back().distance; }

 private:
  struct Mark {
    Vec3 point;
    float distance;
  };

  std::vector<Vec3> Waypoints() const {
    const Vec3 start = object_->position();
    std::vector<Vec3> waypoints = {start};
    for (const Place& place : places_) waypoints.push_back(place.From(start));
    // A path that is listed from where the object stands has that point as its start, not twice.
    if (waypoints.size() > 2 && waypoints[1] == start) waypoints.erase(waypoints.begin());
    // Apply needs two marks, even when no points were given.
    if (waypoints.size() == 1) waypoints.push_back(start);
    return waypoints;
  }

  void AddMark(Vec3 point) { marks_.push_back({point, Distance() + glm::distance(marks_.back().point, point)}); }

  void Face(Vec3 direction) const {
    if (facing_ == PathFacing::Ahead && Vec2(direction) != Vec2(0)) {
      object_->SetAngles({0, 0, Degrees(std::atan2(direction.y, direction.x))});
    } else if (facing_ == PathFacing::LeftOrRight && direction.x != 0) {
      object_->SetAngles({0, direction.x < 0 ? 180 : 0, 0});
    }
  }

  // Waypoint n lies at mark n * pieces_, so with ten pieces the second is mark 20. The loop
  // reports every waypoint that a long step has passed, in the order of travel.
  void ReportWaypoints(bool forwards) {
    const int step = forwards ? 1 : -1;
    for (int next = waypoint_ + step; next >= 0 && next * pieces_ < std::ssize(marks_); next += step) {
      const float there = marks_[static_cast<std::size_t>(next) * pieces_].distance;
      if (forwards ? distance_ < there : distance_ > there) return;
      reachedWaypoint.Raise(waypoint_ = next);
    }
  }

  Handle<Object> object_;
  std::vector<Place> places_;
  PathFacing facing_;
  int pieces_;
  std::vector<Mark> marks_;
  float distance_ = 0;
  int waypoint_ = -1;  ///< The last one reported.
};

}  // namespace

Tween FollowPath(Handle<Object> object, std::vector<Place> points, float seconds, PathOptions options) {
  return {*object, seconds, std::make_unique<Path>(object, std::move(points), options)};
}
