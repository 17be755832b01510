/*
 * Key presses go to Type while the field is selected, then the label is rewritten, and the end of
 * editing is reported last.
 */
#include "engine/ui/DigitField.h"

#include "engine/input/Input.h"

REGISTER_COMPONENT(DigitField);

void DigitField::Describe(Schema<DigitField>& schema) {
  schema.Extends<Control>().Field("maxLength", &DigitField::maxLength).Field("label", &DigitField::label);
}

void DigitField::OnUpdate() {
  const auto selected = [&] { return interactable && UiEvents::Selected() == object(); };
  for (const KeyEvent& key : Input::KeyChanges()) {
    // Asked again for each key: Return deselects the field, and later keys of that frame must not
    // count.
    if (key.down && selected()) Type(key.name);
  }
  const bool wasEditing = std::exchange(editing_, selected());
  if (label) label->text = std::string(digits.size(), '*') + (editing_ ? "|" : "");
  if (wasEditing && !editing_) editEnded.Raise(digits);
}

void DigitField::Type(std::string_view key) {
  constexpr std::string_view kKeypad = "Keypad ";
  if (key.starts_with(kKeypad)) key.remove_prefix(kKeypad.size());
  // The length test keeps out names such as F1; "Keypad 7" has become "7" by now.
  if (key.size() == 1 && key[0] >= '0' && key[0] <= '9' && std::ssize(digits) < maxLength) digits += key;
  if (key == "Backspace" && !digits.empty()) digits.pop_back();
  if (key == "Return" || key == "Enter") UiEvents::Select(nullptr);
}
