#include "engine/ui/Text.h"
#include "framework/outreach/rateme/RateMeModule.h"

namespace {

/// Writes the rating dialogue's question into the text beside it.
class TextScript : public Component {
  void OnEnable() override { object().Get<Text>()->text = RateMeModule::GetLocalisedText(); }
};

REGISTER_COMPONENT(TextScript);

}  // namespace
