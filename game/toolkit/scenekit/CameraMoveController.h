#pragma once

#include "engine/graphics/Camera.h"

/// Glides a camera between poses. An index outside the list throws. The poses are framed for 16:9: on a narrower screen
/// it draws back, as `stages/wide_when_narrow` does for a still camera, so that a close-up keeps whom it shows.
///
///   CameraMoveController:
///     _camera: Camera
///     _listMoveDatas: [{StartPosition: [0, 0], EndPosition: [3, -1], EndOrthoSize: 3}]
class CameraMoveController : public Component {
 public:
  struct CameraMoveData {
    static void Describe(Schema<CameraMoveData>& schema);

    Vec3 StartPosition{0, 0, -10};
    Vec3 EndPosition{0, 0, -10};
    float StartOrthoSize = 5;
    float EndOrthoSize = 5;
  };

  static void Describe(Schema<CameraMoveController>& schema);

  void SetStartPosition(int index);
  void MoveCamera(int index, float time);
  Seconds MoveCameraWait(int index, float time);

  // For composing poses: these record the camera into the pending entry, which `NextData` adds to the list...
  void SaveStartData() { SaveStart(Pending()); }
  void SaveEndData() { SaveEnd(Pending()); }
  void NextData();
  // ...and these work on the entry `IndexFromInspector`.
  void SaveStartDataByIndex() { SaveStart(_listMoveDatas.at(IndexFromInspector)); }
  void SaveEndDataByIndex() { SaveEnd(_listMoveDatas.at(IndexFromInspector)); }
  void SetStartData() { SetStartPosition(IndexFromInspector); }
  void SetEndData();

  int IndexFromInspector = 0;

  /// How much larger than its pose's size the camera is drawn on this screen.
  static float Widening();

 private:
  void OnCreate() override;

  CameraMoveData& Pending() { return CurrentData ? *CurrentData : CurrentData.emplace(CameraMoveData()); }
  void SaveStart(CameraMoveData& data) const { Record(data.StartPosition, data.StartOrthoSize); }
  void SaveEnd(CameraMoveData& data) const { Record(data.EndPosition, data.EndOrthoSize); }
  void Record(Vec3& position, float& size) const;
  void Pose(Vec3 position, float size);

  std::optional<CameraMoveData> CurrentData;
  std::vector<CameraMoveData> _listMoveDatas;
  Handle<Camera> _camera;
};
