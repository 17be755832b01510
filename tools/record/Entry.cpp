/*
 * Wraps a YAML node with its file and a name, so that any mistake can be reported with its place.
 * Load gives the nameless root, and Items, Members and the index operator hand file and name down
 * to the entries they return. Fail always throws, so code after a failed check never runs.
 */
#include "tools/record/Entry.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace record {

Entry Entry::Load(const std::filesystem::path& file) {
  try {
    return {YAML::LoadFile(file), file, ""};
  } catch (const YAML::Exception& error) {
    // The parser counts lines from 0 and editors from 1, hence the added one here and in Origin.
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
  }
}

std::string Entry::Origin() const {
  return fmt::format("{}:{}{}{}", file_, node_.Mark().line + 1, name_.empty() ? "" : ": ", name_);
}

void Entry::Fail(std::string_view what) const { throw std::runtime_error(fmt::format("{}: {}", Origin(), what)); }

std::vector<Entry> Entry::Items() const {
  if (!IsList()) Fail("expected a list");
  std::vector<Entry> items;
  // Items inherit the list's name, while Members names each entry after its key.
  for (const YAML::Node& item : node_) items.push_back({item, file_, name_});
  return items;
}

std::vector<Entry> Entry::Members() const {
  if (!IsMap()) Fail("expected a map");
  std::vector<Entry> members;
  std::set<std::string> seen;
  for (const auto& member : node_) {
    const std::string& key = member.first.Scalar();
    // The temporary entry is built on the key's node, so the message points at the line of the
    // second occurrence.
    if (!seen.insert(key).second) Entry(member.first, file_, name_).Fail(fmt::format("'{}' is written twice", key));
    members.push_back({member.second, file_, key});
  }
  return members;
}

void Entry::Allow(std::initializer_list<std::string_view> fields, std::span<const std::string_view> more) const {
  for (const Entry& member : Members()) {
    if (std::ranges::find(fields, member.name_) == fields.end() &&
        std::ranges::find(more, member.name_) == more.end()) {
      // Combines the unknown field's line with the name of the entry that holds it.
      member.Named(name_).Fail(fmt::format("unknown field '{}'", member.name_));
    }
  }
}

Entry Entry::operator[](const std::string& field) const {
  // A field written with nothing after its colon is null and counts as missing.
  if (!Has(field) || node_[field].IsNull()) Fail(fmt::format("'{}' is missing", field));
  return {node_[field], file_, name_};
}

}  // namespace record
