#pragma once

#include "engine/ui/Layout.h"

/// A row from the left, or a column from the top.
class StackLayout : public Layout {
 public:
  static void Describe(Schema<StackLayout>& schema);

  bool vertical = false;
  /// The children share all the room equally. Otherwise, and with `fitContent`, they keep their sizes and are centred.
  bool stretch = true;

 private:
  void Arrange(std::span<const Handle<UiRect>> items) override;
};
