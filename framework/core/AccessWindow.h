#pragma once

#include "engine/ui/DigitField.h"

/// Asks a tester for the access code.
class AccessWindow : public Component {
 public:
  /// `succsesArg` is passed to `OnSuccses`, and is also the scene to which cancelling returns.
  static Handle<AccessWindow> Create(std::string password, Callback<const std::string&> OnSuccses,
                                     std::string succsesArg, bool destroyWindowOnSuccses);

  void CheckValidPassword(const std::string& content);
  void DestroyWindow() { object().parent()->Destroy(); }
  void LoadFirstScene();

 private:
  Callback<const std::string&> OnSuccses_;
  std::string targetValue_, succsesArg_;
  bool destroyWindowOnSuccses_ = false;
};
