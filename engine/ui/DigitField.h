#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

/// A field for a code. Once pressed it takes digits from the keys, and shows a star for each.
class DigitField : public Control {
 public:
  static void Describe(Schema<DigitField>& schema);

  std::string digits;
  int maxLength = 16;
  Handle<Text> label;
  /// Raised with the digits on Return, and on a press anywhere else.
  Event<const std::string&> editEnded;

 private:
  void OnUpdate() override;
  void Type(std::string_view key);

  bool editing_ = false;
};
