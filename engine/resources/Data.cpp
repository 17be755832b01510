/*
 * Turns YAML text into a tree of shared, unchanging nodes that know their file and line, and
 * answers typed questions about them. Parse refuses a second document, has yaml-cpp load the text,
 * then lets the Parser copy the result node by node, checking depth, count, encoding and repeated
 * keys on the way. Later lookups, merges and rewordings build new nodes that borrow the place of
 * an old one. Fail words its complaint from the place that the node remembers.
 */
#include "engine/resources/Data.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

// A Null node comes in two sorts: one read from the file has no text, while one made by a failed
// lookup keeps the sought key in text, for Fail to name.
struct Data::Node {
  enum class Kind { Null, Text, List, Map };

  Kind kind = Kind::Null;
  std::shared_ptr<const std::string> file;
  int line = 1;
  std::string text;
  std::vector<Data> items;
  std::vector<Entry> entries;
};

namespace {

/// Strictly: no stray or missing continuation byte, no longer form than needed, no surrogate, nothing past U+10FFFF.
bool IsUtf8(std::string_view text) {
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = lead < 0x80 ? 1 : std::countl_one(lead);
    if (length == 1) {
      text.remove_prefix(1);
      continue;
    }
    if (length < 2 || length > 4 || std::cmp_less(text.size(), length)) return false;
    // The mask keeps the lead byte's share of the code. For E2 82 AC the length is 3 and 0x7F >> 3
    // is 0x0F, so 0x2, 0x02 and 0x2C join up as 0x20AC.
    char32_t code = lead & (0x7FU >> length);
    for (int at = 1; at < length; ++at) {
      const auto next = static_cast<unsigned char>(text[at]);
      if ((next & 0xC0U) != 0x80) return false;
      code = code << 6 | (next & 0x3FU);
    }
    // C0 80 decodes to 0, less than the 0x80 that two bytes must reach, so it is refused.
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    text.remove_prefix(length);
  }
  return true;
}

/// The line on which a second document begins, or 0. A line that begins with "---" or "..." and a space, or nothing
/// else, always marks where documents begin or end. The parser's own reading of all documents can loop forever on
/// some broken ones.
int SecondDocument(std::string_view yaml) {
  bool written = false, ended = false;
  int line = 0;
  for (std::size_t start = 0; start <= yaml.size(); start += 1) {
    const std::size_t end = std::min(yaml.find('\n', start), yaml.size());
    const std::string_view text = yaml.substr(start, end - start);
    start = end;
    ++line;
    const bool marked = (text.starts_with("---") || text.starts_with("...")) &&
                        (text.size() == 3 || std::isspace(static_cast<unsigned char>(text[3])) != 0);
    // With the lines "---", "a: 1" and "---", the first passes because nothing is written yet, and
    // the result is 3.
    if (marked && text.starts_with("---") && (written || ended)) return line;
    ended = ended || (marked && text.starts_with("..."));
    const std::string_view rest = marked ? text.substr(3) : text;
    const std::size_t first = rest.find_first_not_of(" \t\r");
    if (first == std::string_view::npos || rest[first] == '#') continue;
    if (ended) return line;
    written = true;
  }
  return 0;
}

template <class Number>
Number ReadNumber(const Data& data, std::string_view expected) {
  if (!data.isText()) data.Fail(fmt::format("expected {}", expected));
  const std::string& text = data.text();
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character it can't use, so "12px" is caught by the end check. It
  // accepts "inf" and "nan" for a float, which isfinite turns away, and reports a number out of
  // range as an error.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    data.Fail(fmt::format("expected {}, not '{}'", expected, text));
  }
  return number;
}

}  // namespace

class Data::Parser {
 public:
  /// Plain YAML makes fewer values than it has bytes; only aliases make more, and each alias of an alias multiplies.
  Parser(const std::string& file, std::size_t bytes)
      : file_(std::make_shared<std::string>(file)), most_(kLeeway + bytes) {}

  /// An empty value has no place of its own, so it is given `line`, its key's.
  Data Convert(const YAML::Node& yaml, int line, int depth) {
    Node node{.file = file_, .line = yaml.IsNull() ? line : yaml.Mark().line + 1};
    if (depth > kDeepest) Data(node).Fail("nested too deeply");
    // Keys count as values too, since AddEntry converts them here. A file of 1,000 bytes may make
    // 101,000 values.
    if (++made_ > most_) Data(node).Fail(fmt::format("the file makes more than {} values through its aliases", most_));
    if (yaml.IsScalar()) {
      node.kind = Node::Kind::Text;
      node.text = yaml.Scalar();
      if (!IsUtf8(node.text)) Data(node).Fail("the text is not valid UTF-8");
    } else if (yaml.IsSequence()) {
      node.kind = Node::Kind::List;
      for (const YAML::Node& item : yaml) node.items.push_back(Convert(item, node.line, depth + 1));
    } else if (yaml.IsMap()) {
      node.kind = Node::Kind::Map;
      // The views point into the key nodes, which the entries share and keep alive, so they stay
      // valid when the vector of entries grows.
      std::unordered_set<std::string_view> keys;
      for (const auto& pair : yaml) AddEntry(node, keys, pair.first, pair.second, depth + 1);
    }
    return Data(std::move(node));
  }

 private:
  static constexpr int kDeepest = 64;  // An alias can contain itself.
  static constexpr std::size_t kLeeway = 100'000;

  /// `keys` are those of the map's earlier entries.
  void AddEntry(Node& map, std::unordered_set<std::string_view>& keys, const YAML::Node& yamlKey,
                const YAML::Node& value, int depth) {
    const Data key = Convert(yamlKey, map.line, depth);
    // text() also refuses a key that is empty, a list or a map, so the keys of a parsed map can
    // later be read as text without a check.
    if (!keys.insert(key.text()).second) key.Fail(fmt::format("'{}' is written twice", key.text()));
    map.entries.push_back({key, Convert(value, key.node_->line, depth)});
  }

  std::shared_ptr<const std::string> file_;
  std::size_t made_ = 0;
  std::size_t most_;
};

Data::Data(Node node) : node_(std::make_shared<Node>(std::move(node))) {}

Data Data::Parse(const std::string& yaml, const std::string& file) {
  // Only the library's own exceptions are reworded. A DataError from within passes through with
  // its place intact.
  try {
    // Only the first document would be read, and the others silently lost.
    if (const int second = SecondDocument(yaml)) {
      throw DataError(fmt::format("{}:{}: a second document begins; a file holds only one", file, second));
    }
    return Parser(file, yaml.size()).Convert(YAML::Load(yaml), 1, 0);
  } catch (const YAML::Exception& error) {
    throw DataError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
}

Data::operator bool() const { return node_ && node_->kind != Node::Kind::Null; }
bool Data::isText() const { return node_ && node_->kind == Node::Kind::Text; }
bool Data::isList() const { return node_ && node_->kind == Node::Kind::List; }
bool Data::isMap() const { return node_ && node_->kind == Node::Kind::Map; }

const std::string& Data::text() const {
  if (!isText()) Fail("expected a single value");
  return node_->text;
}

float Data::number() const { return ReadNumber<float>(*this, "a number"); }
int Data::integer() const { return ReadNumber<int>(*this, "a whole number"); }

bool Data::flag() const {
  if (text() != "true" && text() != "false") Fail(fmt::format("expected true or false, not '{}'", text()));
  return text() == "true";
}

// The span of a single value covers this very object and that of a list points into its node, so
// neither may be kept longer than what it was asked of.
std::span<const Data> Data::items() const {
  if (!*this) return {};
  return isList() ? std::span<const Data>(node_->items) : std::span(this, 1);
}

std::span<const Data::Entry> Data::entries() const {
  if (!*this) return {};
  if (!isMap()) Fail("expected a map, such as {key: value}");
  return node_->entries;
}

// A lookup in nothing gives nothing, so data["a"]["b"] is allowed when "a" is absent; a complaint
// then names "b", on the line of the map that lacks "a". A text or a list fails instead.
Data Data::operator[](std::string_view key) const {
  for (const Entry& entry : entries()) {
    if (entry.key.text() == key) return entry.value;
  }
  // An absent value is blamed on the map that lacks it.
  return node_ ? Data(Node{.file = node_->file, .line = node_->line, .text = std::string(key)}) : Data();
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const Entry& entry : entries()) {
    if (std::ranges::find(keys, entry.key.text()) == keys.end()) {
      entry.key.Fail(fmt::format("unknown key '{}' (known: {})", entry.key.text(), fmt::join(keys, ", ")));
    }
  }
}

// {a: 1, b: {c: 2, d: 3}} merged with {a: ~, b: {c: 5}, e: 6} gives {b: {c: 5, d: 3}, e: 6}. Old
// entries keep their order and new ones follow.
Data Data::Merged(const Data& changes) const {
  if (!isMap() || !changes.isMap()) return changes;
  std::vector<Entry> merged = node_->entries;
  for (const Entry& change : changes.entries()) {
    const auto same = std::ranges::find(merged, change.key.text(), [](const Entry& entry) { return entry.key.text(); });
    if (same == merged.end()) {
      merged.push_back(change);
    } else if (change.value) {
      same->value = same->value.Merged(change.value);
    } else {
      merged.erase(same);
    }
  }
  // The outcome stands where the changes stand, so a complaint about the map as a whole points
  // there and not at the base.
  return changes.WithEntries(std::move(merged));
}

Data Data::WithEntries(std::vector<Entry> entries) const {
  if (!node_) return {};
  return Data(Node{.kind = Node::Kind::Map, .file = node_->file, .line = node_->line, .entries = std::move(entries)});
}

Data Data::WithText(std::string_view text) const {
  if (!node_) return {};
  return Data(Node{.kind = Node::Kind::Text, .file = node_->file, .line = node_->line, .text = std::string(text)});
}

const std::string& Data::file() const {
  static const std::string kNowhere = "(nowhere)";
  return node_ ? *node_->file : kNowhere;
}

void Data::Fail(std::string_view what) const {
  // Text in a Null node is the key of a failed lookup, so number() on a missing speed says
  // "pig.yaml:3: 'speed' is missing: expected a number".
  const bool absent = node_ && !*this && !node_->text.empty();
  const std::string lack = absent ? fmt::format("'{}' is missing: ", node_->text) : "";
  throw DataError(fmt::format("{}:{}: {}{}", file(), node_ ? node_->line : 0, lack, what));
}
