/*
 * Starts two endless tweens and leaves them running. Both take ten seconds each way, so the layers
 * turn together; `waves` needs two entries, or `at` throws.
 */
#include "engine/tween/Motions.h"

/// Rocks two layers of waves to and fro.
class WavesMove : public Component {
 public:
  static void Describe(Schema<WavesMove>& schema) { schema.Field("waves", &WavesMove::waves); }

 private:
  void OnStart() override {
    MoveX(waves.at(0), 15, 10).Looped(Tween::kForever, LoopKind::ToAndFro);
    MoveX(waves.at(1), -1, 10).Looped(Tween::kForever, LoopKind::ToAndFro);
  }

  std::vector<Handle<Object>> waves;
};

REGISTER_COMPONENT(WavesMove);
