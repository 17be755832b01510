/*
 * Reads the basic field types from scene data and reports a wrong shape through Data::Fail, at the
 * place where it was written. None of these types refers to objects, so their codecs ignore the
 * scope.
 */
#include "engine/scene/Codec.h"

#include <charconv>

namespace {

class Nowhere : public Scope {
  // Asking for self here is a mistake in the program, not in the data, hence a different kind of
  // error.
  Object& self() const override { throw std::logic_error("this data belongs to no object"); }
  Object& Resolve(const Data& reference) const override { reference.Fail("no object can be named here"); }
};

}  // namespace

const Scope& NoScope() {
  static const Nowhere kNowhere;
  return kNowhere;
}

void Codec<bool>::Read(bool& value, const Data& data, const Scope&) { value = data.flag(); }
void Codec<int>::Read(int& value, const Data& data, const Scope&) { value = data.integer(); }
void Codec<float>::Read(float& value, const Data& data, const Scope&) { value = data.number(); }
void Codec<std::string>::Read(std::string& value, const Data& data, const Scope&) { value = data.text(); }

void Codec<Vec2>::Read(Vec2& value, const Data& data, const Scope&) {
  const auto parts = data.items();
  if (!data.isText() && parts.size() != 2) data.Fail("expected [x, y]");
  // For a bare number the list of items has one entry, which is both front and back.
  value = {parts.front().number(), parts.back().number()};
}

void Codec<Vec3>::Read(Vec3& value, const Data& data, const Scope&) {
  const auto parts = data.items();
  if (data.isText()) {
    value = Vec3(data.number());
  } else if (parts.size() == 2 || parts.size() == 3) {
    // With two numbers the old z stays: [3, 4] over (1, 2, 5) gives (3, 4, 5).
    value = {parts[0].number(), parts[1].number(), parts.size() == 3 ? parts[2].number() : value.z};
  } else {
    data.Fail("expected [x, y] or [x, y, z]");
  }
}

void Codec<Rect>::Read(Rect& value, const Data& data, const Scope&) {
  const auto parts = data.items();
  if (parts.size() != 4) data.Fail("expected [left, bottom, right, top]");
  value = {{parts[0].number(), parts[1].number()}, {parts[2].number(), parts[3].number()}};
}

void Codec<Color>::Read(Color& value, const Data& data, const Scope&) {
  // Without quotes YAML takes the # for the start of a comment, so what arrives is no text; the
  // empty string then fails to parse.
  const std::optional<Color> color = ParseColor(data.isText() ? data.text() : "");
  if (!color) data.Fail(R"(expected a colour, "#rrggbb" or "#rrggbbaa", in quotes)");
  value = *color;
}

std::optional<Color> ParseColor(std::string_view written) {
  std::string text(written);
  // Six digits mean opaque: "#ff8000" becomes "#ff8000ff", which is read as 1, 128/255, 0 and 1.
  // The end pointer is taken after this, since appending may move the text.
  if (text.size() == 7) text += "ff";
  const char* end = text.data() + text.size();
  std::uint32_t bits = 0;
  // Parsing must reach the end, which refuses "#12g456". Eight hex digits just fit into 32 bits.
  if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
  const auto part = [bits](int shift) { return static_cast<float>(bits >> shift & 0xffU) / 255; };
  return Color{part(24), part(16), part(8), part(0)};
}
