/*
 * Builds UI objects from a few nested helpers. `AddObject` makes a child with a placed rectangle,
 * and the other builders add images, texts and controls to such children. The references they
 * return are to objects that belong to the scene, under the parent that was passed in. Stacks,
 * buttons and toggles take no placement: they fill their parent unless a layout places them.
 */
#include "framework/core/CanvasConstructor.h"

#include "engine/scene/World.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/StackLayout.h"

namespace {

/// A toggle's flag is green on the left, or red on the right.
void ChangeToggle(Image& flag, bool isOn) {
  // The anchors are fractions of the toggle, so the flag covers half of it at any size.
  flag.object().Get<UiRect>()->anchor = isOn ? Anchor{{0, 0}, {0.5F, 1}} : Anchor{{0.5F, 0}, {1, 1}};
  flag.color = isOn ? Color{0.588F, 0.863F, 0.627F} : Color{0.843F, 0.627F, 0.627F};
}

}  // namespace

CanvasConstructor::CanvasConstructor(std::string nameObj, Object& canvas)
    : baseObject(AddObject(std::move(nameObj), canvas)), baseTran(baseObject->Get<UiRect>()) {}

UiCanvas& CanvasConstructor::CreateCanvas(std::string nameObj, CanvasMode renderMode) {
  return *World::Create(std::move(nameObj))->Add<UiCanvas>([&](UiCanvas& canvas) { canvas.mode = renderMode; });
}

Object& CanvasConstructor::AddObject(std::string name, Object& parent, const Placement& placement) {
  Object& object = *parent.AddChild(std::move(name));
  UiRect& rect = *object.Add<UiRect>();
  rect.anchor = placement.anchor;
  rect.pivot = placement.pivot;
  rect.size = placement.size;
  rect.SetOffset(placement.offset);
  return object;
}

Object& CanvasConstructor::AddObject(std::string name, Object& parent) {
  // The default placement has fill anchors and a size of zero. The size is added to the span of
  // the anchors, so zero means exactly the parent's area.
  return AddObject(std::move(name), parent, {});
}

Image& CanvasConstructor::AddImage(Object& object, Color color) {
  return *object.Add<Image>([&](Image& image) { image.color = color; });
}

// Both directions share this layout, so its spacing and padding apply to `AddHorizontal` and
// `AddVertical` alike.
Object& CanvasConstructor::AddStack(std::string name, Object& parent, bool vertical) {
  StackLayout& stack = *AddObject(std::move(name), parent).Add<StackLayout>();
  stack.vertical = vertical;
  stack.spacing = 7;
  stack.padding = 3;
  return stack.object();
}

Text& CanvasConstructor::AddText(Object& parent, const Placement& placement) {
  Text& text = *AddObject("Text", parent, placement).Add<Text>();
  text.bestFit = true;
  text.color = Color::Black();
  return text;
}

Text& CanvasConstructor::AddLabel(Object& parent, std::string label) {
  Text& text = AddText(parent, {});
  text.text = std::move(label);
  return text;
}

Button& CanvasConstructor::AddButton(Object& parent, std::string label, Callback<> onClick) {
  Button& button = *AddObject("Button", parent).Add<Button>();
  // The image and the label belong to the button's own object and child, so destroying the
  // button's object removes them too.
  AddImage(button.object(), Color::White().WithAlpha(175.F / 255));
  AddLabel(button.object(), std::move(label));
  button.clicked.Add(std::move(onClick));
  return button;
}

Toggle& CanvasConstructor::AddToggle(Object& parent, std::string label, bool isOn, Callback<bool> onChange) {
  Toggle& toggle = *AddObject("Toggle", parent).Add<Toggle>();
  AddImage(toggle.object(), {0.8F, 0.8F, 0.8F});
  Image& flag = AddImage(AddObject("Flag", toggle.object()), {});
  AddLabel(toggle.object(), std::move(label));
  // The state is set before any listener is added, so `onChange` isn't told of it. For the same
  // reason the flag must be coloured by hand on the next line.
  toggle.SetOn(isOn);
  ChangeToggle(flag, isOn);
  // The lambda holds a reference to the flag, so the callback is given the flag as its owner as
  // well.
  toggle.changed.Add({&flag, [&flag](bool on) { ChangeToggle(flag, on); }});
  toggle.changed.Add(std::move(onChange));
  return toggle;
}

Object& CanvasConstructor::AddRectView(Object& parent, float contentHeight) {
  Object& view = AddObject("RectView", parent, {.pivot = {0.5F, 1}});
  AddImage(view, {0.8F, 0.8F, 0.8F, 0.3F});
  Object& content =
      AddObject("Content", view, {.anchor = {{0, 1}, {1, 1}}, .size = {0, contentHeight}, .pivot = {0.5F, 1}});
  view.Add<ScrollView>([&](ScrollView& scroll) { scroll.content = content.Get<UiRect>(); });
  return content;
}

DigitField& CanvasConstructor::AddInputField(Object& parent) {
  Object& field = AddObject("InputField", parent);
  AddImage(field, Color::White());
  Text& text = AddText(field, {});
  // What is typed is shown as it stands, not read as tags.
  text.tags = false;
  return *field.Add<DigitField>([&](DigitField& input) { input.label = text; });
}
