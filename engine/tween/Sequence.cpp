/*
 * A sequence is a tween whose motion is a timeline of other tweens. Its run turns time into a
 * share, the timeline turns that share back into seconds, and each entry's run is sought to those
 * seconds less its own start. Inserting a tween nests it, so from then on the timeline moves it.
 */
#include "engine/scene/World.h"
#include "engine/tween/Motions.h"
#include "engine/tween/TweenRun.h"

namespace {

class Timeline : public Motion {
 public:
  void Add(float start, float length, Handle<TweenRun> run) {
    // Equal starts keep the order in which they were added.
    entries_.insert(std::ranges::upper_bound(entries_, start, {}, &Entry::start), {start, run});
    length_ = std::max(length_, start + length);
  }

  void Apply(float share, int) override {
    const double time = static_cast<double>(std::clamp(share, 0.F, 1.F)) * length_;
    const bool forwards = time >= std::exchange(time_, time);
    // Backwards, the later entries must let go of a value before the earlier ones take it over.
    for (std::size_t index = 0, count = entries_.size(); index < count; ++index) {
      // A copy, since a callback under Seek may insert entries and move the vector's storage.
      const Entry entry = entries_[forwards ? index : count - 1 - index];
      // From 3 s back to 1 s, an entry that starts at 2 gets -1 and rewinds.
      if (entry.run) entry.run->Seek(time - entry.start);
    }
  }

  void Rewind() override {
    time_ = 0;
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
      if (entry->run) entry->run->Rewind();
    }
  }

  float length() const { return length_; }

  float lastAppendedAt = 0;

 private:
  struct Entry {
    float start;
    Handle<TweenRun> run;
  };

  std::vector<Entry> entries_;
  float length_ = 0;
  double time_ = 0;
};

Timeline& TimelineOf(const TweenRun& run) { return static_cast<Timeline&>(*run.motion); }

/// It lasts as long as its sequence, which may outlive the scene.
Tween Interval(float seconds, Callback<> then) {
  return After(seconds, std::move(then)).For(World::LastingScene().root());
}

}  // namespace

// Under the default ease, a timeline of 4 s would already stand at 3 s after 2 s.
Sequence::Sequence() : Tween(World::ActiveScene().root(), 0, std::make_unique<Timeline>()) { Eased(Ease::Linear); }

Sequence Sequence::Append(const Tween& tween) const {
  if (!active()) return *this;
  Timeline& timeline = TimelineOf(*run_);
  // Join reads this: once tweens of 2 s and 1 s are appended, it holds 2 while the length is 3.
  timeline.lastAppendedAt = timeline.length();
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  return active() ? Insert(TimelineOf(*run_).lastAppendedAt, tween) : *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  if (!active() || !tween.active()) return *this;
  Timeline& timeline = TimelineOf(*run_);
  timeline.Add(atSeconds, tween.run_->NestIn(*run_), tween.run_);
  // An outer sequence reads this length just once, so fill the inner one before nesting it.
  run_->seconds = timeline.length();
  return *this;
}

Sequence Sequence::AppendPause(float seconds) const { return Append(Interval(seconds, {})); }

Sequence Sequence::AppendCall(Callback<> callback) const {
  return active() ? InsertCall(TimelineOf(*run_).length(), std::move(callback)) : *this;
}

Sequence Sequence::InsertCall(float atSeconds, Callback<> callback) const {
  return active() ? Insert(atSeconds, Interval(0, std::move(callback))) : *this;
}
