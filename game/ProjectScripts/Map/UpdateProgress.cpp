#include "game/ProjectScripts/Map/UpdateProgress.h"

#include <fmt/format.h>

#include "engine/device/Store.h"
#include "engine/resources/Content.h"
#include "engine/scene/World.h"
#include "framework/scenes/Scenes.h"
#include "game/toolkit/scenekit/Constants.h"

REGISTER_COMPONENT(UpdateProgress);
STORED_INT(Constants::SCENES_GAMES_COMPLETE, 0, 999);

namespace {

/// The map's loader, wherever its objects hold it; nothing if it has none.
Data FindLoader(const Data& object) {
  for (const auto& [key, value] : object.entries()) {
    if (key.text() == "MinigamesLoader") return value;
    if (const Data found = value.isMap() ? FindLoader(value) : Data()) return found;
  }
  return {};
}

/// The progress at which the map's whole path is done: every stage from 1 to it opens a point or ends the path.
std::optional<int> LastStage() {
  const std::string map = World::SceneFile(EnumName(Scenes::MapScene));
  const Data loader = map.empty() ? Data() : FindLoader(Content::Yaml(map));
  return loader ? std::optional(loader["maxLvl"].integer()) : std::nullopt;
}

// A stage that the map lacks would be stored in vain, or open points out of turn.
void CheckStage(const UpdateProgress& update, const Data& stage) {
  const std::optional<int> last = LastStage();
  if (last && (update.m_NextStage < 1 || update.m_NextStage > *last)) {
    stage.Fail(fmt::format("the map has no stage {}; its stages run from 1 to {}", update.m_NextStage, *last));
  }
}

}  // namespace

void UpdateProgress::Describe(Schema<UpdateProgress>& schema) {
  schema.Field("m_NextStage", &UpdateProgress::m_NextStage)
      .Check(CheckStage)
      .Field("onStart", &UpdateProgress::onStart);
}

int UpdateProgress::Progress() { return Store::GetInt(Constants::SCENES_GAMES_COMPLETE); }

void UpdateProgress::Raise() const {
  if (Progress() < m_NextStage) Store::Set(Constants::SCENES_GAMES_COMPLETE, m_NextStage);
}
