#include <vector>

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"

/// Beside a camera: closes in on a sail without a clip, and slides the next sail aside once it is near.
class Mini_Game1 : public Component {
 public:
  static void Describe(Schema<Mini_Game1>& schema) {
    schema.Field("positCam", &Mini_Game1::positCam)
        .Field("CamSize", &Mini_Game1::CamSize)
        .Field("spead", &Mini_Game1::spead)
        .Field("sail2", &Mini_Game1::sail2)
        .Field("positSails", &Mini_Game1::positSails);
  }

 private:
  void OnStart() override { Run(CloseIn(object().Get<Camera>())); }

  Routine CloseIn(Handle<Camera> camera) {
    co_await Seconds(1);
    for (;; co_await NextFrame()) {
      object().SetPosition(MoveTowards(object().position(), positCam.at(0), spead * Time::Delta()));
      if (camera->size > CamSize.at(0)) camera->size -= 0.01F;
      if (camera->size < 2) SlideSail();
    }
  }

  void SlideSail() {
    const Vec3 now = sail2->position();
    sail2->SetPosition(MoveTowards(now, {positSails.at(0).x, now.y, positSails.at(0).z}, Time::Delta()));
  }

  std::vector<Vec3> positCam{{-0.86F, -0.91F, -10}};
  std::vector<float> CamSize;
  float spead = 0.2F;
  Handle<Object> sail2;
  std::vector<Vec3> positSails{{3, 0.2F, 0}};
};

/// Marks an object, and does nothing.
class Mini_Game2 : public Component {};

REGISTER_COMPONENT(Mini_Game1);
REGISTER_COMPONENT(Mini_Game2);
