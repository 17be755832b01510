/*
 * Sets a camera to listed poses and glides it from a start to an end with linear tweens. Listed
 * sizes are those for a 16:9 screen: Widening is multiplied in when the camera is set and divided
 * out when it is recorded, so a pose saved on one screen fits another.
 */
#include "game/toolkit/scenekit/CameraMoveController.h"

#include "engine/core/Log.h"
#include "engine/graphics/Screen.h"
#include "engine/tween/Motions.h"
#include "framework/core/SmartAspectRatio.h"

REGISTER_COMPONENT(CameraMoveController);

void CameraMoveController::CameraMoveData::Describe(Schema<CameraMoveData>& schema) {
  schema.Field("StartPosition", &CameraMoveData::StartPosition)
      .Field("EndPosition", &CameraMoveData::EndPosition)
      .Field("StartOrthoSize", &CameraMoveData::StartOrthoSize)
      .Field("EndOrthoSize", &CameraMoveData::EndOrthoSize);
}

void CameraMoveController::Describe(Schema<CameraMoveController>& schema) {
  schema.Field("_listMoveDatas", &CameraMoveController::_listMoveDatas)
      .Field("_camera", &CameraMoveController::_camera);
}

void CameraMoveController::OnCreate() {
  if (!_camera) _camera = object().Get<Camera>();
}

void CameraMoveController::SetStartPosition(int index) {
  const CameraMoveData& data = _listMoveDatas.at(index);
  Pose(data.StartPosition, data.StartOrthoSize);
}

void CameraMoveController::MoveCamera(int index, float time) {
  SetStartPosition(index);
  // The call above has already checked the index.
  const CameraMoveData& data = _listMoveDatas[index];
  Move(_camera, data.EndPosition, time).Eased(Ease::Linear);
  Zoom(_camera, data.EndOrthoSize * Widening(), time).Eased(Ease::Linear);
}

// The move starts at once; the result only lets a caller wait as long as it takes.
Seconds CameraMoveController::MoveCameraWait(int index, float time) {
  MoveCamera(index, time);
  return Seconds(time);
}

void CameraMoveController::NextData() {
  // The exchange empties the pending entry, so the next save begins with default values. With
  // nothing pending, nothing is added.
  if (CurrentData) _listMoveDatas.push_back(*std::exchange(CurrentData, std::nullopt));
}

void CameraMoveController::SetEndData() {
  const CameraMoveData& data = _listMoveDatas.at(IndexFromInspector);
  Pose(data.EndPosition, data.EndOrthoSize);
}

void CameraMoveController::Record(Vec3& position, float& size) const {
  position = _camera->object().position();
  size = _camera->size / Widening();
  Log::Info("Camera pose saved: position [{}, {}, {}], size {}", position.x, position.y, position.z, size);
}

void CameraMoveController::Pose(Vec3 position, float size) {
  _camera->object().SetPosition(position);
  _camera->size = size * Widening();
}

float CameraMoveController::Widening() {
  constexpr float kFramed = 16.F / 9;
  const float aspect = Screen::Aspect();
  // Screens of 16:9 or wider keep the size unchanged.
  return aspect < kFramed ? SmartAspectRatio::SizeForAspect(1, aspect, 1, kFramed) : 1;
}
