// A table of texts as the web or the cache may give it, read as JSON, XML and CSV.
#include <cstdint>

#include "framework/localization/LocalizationText.h"
#include "fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzEngine game;
  const std::string text = FuzzEngine::Text({data, size});
  for (const TextFormat format : {TextFormat::JsonSingleRoot, TextFormat::XmlSingleRoot, TextFormat::Obsolete}) {
    try {
      const std::optional<LocalizationText> table = LocalizationText::TryParse(text, format, "English");
      if (table && !table->data.empty()) table->Get(table->data.front().key, "");
    } catch (const std::exception&) {
      // Refused with a reason, which is what the caller logs.
    }
  }
  return 0;
}
