#include "engine/core/Startup.h"
#include "engine/device/Store.h"
#include "framework/core/ServiceMessage.h"
#include "framework/core/ServiceTexts.h"

namespace {

constexpr float kSeconds = 12;

/// The log is seen by nobody who plays, so a parent learns from the screen that the progress is not being kept.
struct SaveWarning {
  static void Init() { Store::SaveFailed().Add(&Show); }
  static void Show(const std::string& reason) { ServiceMessage::Show(ServiceTexts::CannotSave(reason), kSeconds); }
};

}  // namespace

ON_STARTUP(AfterFirstScene, SaveWarning::Init);
