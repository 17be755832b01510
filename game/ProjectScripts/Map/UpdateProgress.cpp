#include "game/ProjectScripts/Map/UpdateProgress.h"

#include "engine/device/Store.h"
#include "game/toolkit/scenekit/Constants.h"

REGISTER_COMPONENT(UpdateProgress);
STORED_INT(Constants::SCENES_GAMES_COMPLETE, 0, 999);

void UpdateProgress::Describe(Schema<UpdateProgress>& schema) {
  schema.Field("m_NextStage", &UpdateProgress::m_NextStage).Field("onStart", &UpdateProgress::onStart);
}

int UpdateProgress::Progress() { return Store::GetInt(Constants::SCENES_GAMES_COMPLETE); }

void UpdateProgress::Raise() const {
  if (Progress() < m_NextStage) Store::Set(Constants::SCENES_GAMES_COMPLETE, m_NextStage);
}
