/*
 * Listens for changes of the active scene and writes the new scene's name into the label, or hides
 * the label's container if that scene is on the excluded list. Scene data supplies the container,
 * the label and the list.
 */
#include "engine/core/Service.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "framework/scenes/Scenes.h"

/// A label with the active scene's name. The first one stays for the whole run.
class CurrentSceneViewer : public Component {
 public:
  static void Describe(Schema<CurrentSceneViewer>& schema) {
    schema.Field("TextContainer", &CurrentSceneViewer::TextContainer)
        .Field("CurrentSceneText", &CurrentSceneViewer::CurrentSceneText)
        .Field("ExcludedSceneList", &CurrentSceneViewer::ExcludedSceneList);
  }

  static Handle<CurrentSceneViewer>& Instance() { return Service<Handle<CurrentSceneViewer>>(); }

  Handle<Object> TextContainer;
  Handle<Text> CurrentSceneText;
  std::vector<Scenes> ExcludedSceneList;

 private:
  void OnCreate() override {
    if (!Instance()) {
      Instance() = this;
      object().SurviveSceneLoads();
    }
    World::ActiveSceneChanged().Add({this, &CurrentSceneViewer::ShowName});
  }

  void ShowName(const std::string& name) {
    // The list holds enum values, so each is turned into its name for the comparison. An empty
    // list counts 0 and hides nothing.
    const bool shown = std::ranges::count(ExcludedSceneList, name, &EnumName<Scenes>) == 0;
    // A hidden label keeps its former text, since the container is switched off anyway.
    if (shown) CurrentSceneText->text = name;
    TextContainer->SetActive(shown);
  }
};

REGISTER_COMPONENT(CurrentSceneViewer);
