#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/DigitField.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiCanvas.h"

/// Builds plain UI in code, for tools that must work whatever state the content is in.
class CanvasConstructor {
 public:
  struct Placement {
    Anchor anchor = Anchor::Fill();
    Vec2 offset, size;
    Vec2 pivot{0.5F};
  };

  /// Makes the root of a view, which fills the canvas.
  CanvasConstructor(std::string nameObj, Object& canvas);

  /// A new root of the active scene.
  static UiCanvas& CreateCanvas(std::string nameObj, CanvasMode renderMode);
  static Object& AddObject(std::string name, Object& parent, const Placement& placement);
  /// One that fills its parent, or takes the place that a layout gives it.
  static Object& AddObject(std::string name, Object& parent);
  static Image& AddImage(Object& object, Color color);
  static Object& AddHorizontal(Object& parent) { return AddStack("Horizontal", parent, false); }
  static Object& AddVertical(Object& parent) { return AddStack("Vertical", parent, true); }
  static Text& AddText(Object& parent, const Placement& placement);
  static Button& AddButton(Object& parent, std::string label, Callback<> onClick);
  /// `onChange` hears of changes, not of the first state.
  static Toggle& AddToggle(Object& parent, std::string label, bool isOn, Callback<bool> onChange);
  /// Answers the content, whose parent is the view.
  static Object& AddRectView(Object& parent, float contentHeight);
  static DigitField& AddInputField(Object& parent);

  Handle<Object> baseObject;
  Handle<UiRect> baseTran;

 private:
  static Object& AddStack(std::string name, Object& parent, bool vertical);
  static Text& AddLabel(Object& parent, std::string label);
};
