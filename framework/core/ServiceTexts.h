#pragma once

#include <string>

/// The words of the service panels in the current language. They are built in, since the panels must work before a
/// text table has been loaded.
class ServiceTexts {
 public:
  static std::string PleaseWait();
  static std::string TryLater() {
    return Pick("Ой, что-то сломалось. Пожалуйста, повторите попытку позже.",
                "Oh, something broken. Please try again later.");
  }
  static std::string PleaseUpdate() { return Pick("Пожалуйста, обновите игру!", "Please update!"); }
  static std::string UpdateTitle() { return Pick("Вышло важное обновление!", "Update is available!"); }
  static std::string WaitingForNetwork() {
    return Pick("Ожидание сетевого подключения", "Waiting for network connection");
  }
  /// It follows a size, and so begins with a blank.
  static std::string Downloading() {
    return Pick(" Пожалуйста, подождите, скачивается обновление.", " Please wait, the update is downloading.");
  }
  static std::string WiFiAdvice() {
    return Pick("Рекомендуется использовать только сеть WiFi", "Recommended to use WiFi only");
  }
  /// That the progress is not being saved, and why.
  static std::string CannotSave(const std::string& reason);
  static std::string WiFiOnly() { return Pick("Использовать WiFi сеть", "Using WiFi only"); }

 private:
  static std::string Pick(const char* russian, const char* other);
};
