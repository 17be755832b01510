/*
 * Fills a pool with inactive clones of randomly picked objects, then sends them out in turn
 * without end. Send gives a clone a fresh size, height, depth and travel time before it is turned
 * on, so a clone that comes round again looks new.
 */
#include "engine/core/Random.h"
#include "game/minigames/action/sea_props/SeaObjectMove.h"

/// Sends things drifting across the sea. The larger one is, the nearer and faster it passes.
class ManagerObject : public Component {
 public:
  static void Describe(Schema<ManagerObject>& schema) {
    schema.Field("objects", &ManagerObject::objects)
        .Field("finishPoint", &ManagerObject::finishPoint)
        .Field("timeMove", &ManagerObject::timeMove)
        .Field("localPositionX", &ManagerObject::localPositionX);
  }

 private:
  static constexpr std::size_t kPoolSize = 20;

  void OnStart() override {
    while (pool.size() < kPoolSize) {
      pool.push_back(Random::Pick(objects)->Clone(object()));
      pool.back()->SetActive(false);
    }
    Run(SendAll());
  }

  Routine SendAll() {
    co_await NextFrame();
    // With 20 clones and at least 8 seconds between them, a clone comes round again after 160
    // seconds at the soonest. A timeMove longer than that would pull it back in mid-journey.
    for (std::size_t next = 0;; next = (next + 1) % kPoolSize) {
      Send(*pool[next]);
      co_await Seconds(static_cast<float>(Random::Int(8, 15)));
    }
  }

  void Send(Object& prop) const {
    const float size = Random::Range(0.5F, 1);
    // A size of 0.7 falls in band 1: depth -0.1 and three quarters of timeMove. Band 2 takes half
    // of it. localPositionX needs three entries, since `at` throws beyond its end.
    const int band = size <= 0.6F ? 0 : size <= 0.8F ? 1 : 2;
    const auto nearness = static_cast<float>(band);
    prop.SetLocalPosition(Vec3(0, localPositionX.at(band), -0.1F * nearness));
    prop.SetLocalScale(size);

    const auto mover = prop.Get<SeaObjectMove>();
    // Read after the clone has been placed, so that it keeps its new height and depth all the way.
    mover->SetFinishPoint({finishPoint->position().x, prop.position().y, prop.position().z});
    mover->SetTimeMove(timeMove * (1 - 0.25F * nearness));
    prop.SetActive(true);
    mover->SetOff();
  }

  std::vector<Handle<Object>> objects, pool;
  Handle<Object> finishPoint;
  float timeMove = 0;
  std::vector<float> localPositionX;  ///< The heights of the far, middle and near band.
};

REGISTER_COMPONENT(ManagerObject);
