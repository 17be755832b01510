/*
 * Splits an SVG into a tree of pieces and a second SVG, in which the shapes of each piece that has
 * some stand in a layer of their own. Drawing::Parse makes a Splitter for a single call of Split,
 * which loads the source, checks its attributes, copies it into the definitions and then walks it
 * from the root. The walk appends pieces in drawing order and puts each shape into the last one,
 * so a change of owner has to open a new piece first. A mistake in the source ends the work with
 * an SvgError that carries its line.
 */
#include "tools/bake/Drawing.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include <fmt/core.h>
#include <pugixml.hpp>

namespace bake {
namespace {

using Node = pugi::xml_node;

bool Is(Node node, std::string_view tag) { return node.name() == tag; }
// In pugixml, empty() on an attribute asks whether it is missing, so a group whose id is an empty
// string is still a piece.
bool IsPiece(Node node) { return Is(node, "g") && !node.attribute("id").empty(); }

// Tells which plain groups must be opened up and walked instead of being copied whole. It looks
// through groups only, at any depth.
bool HoldsPieces(Node node) {
  return Is(node, "g") && std::any_of(node.begin(), node.end(), [](Node n) { return IsPiece(n) || HoldsPieces(n); });
}

// What may draw something. Other elements, such as gradients and styles, get no place in a layer
// and are found through the copy in the definitions.
bool IsPainted(Node node) {
  constexpr std::array kTags{"a",    "circle",  "ellipse",  "g",    "image", "line", "path",
                             "rect", "polygon", "polyline", "text", "svg",   "use",  "switch"};
  return std::ranges::any_of(kTags, [&](const char* tag) { return Is(node, tag); });
}

/// The id that an attribute refers to, if any.
std::string_view Reference(pugi::xml_attribute attribute) {
  // An href of #hat gives hat, with or without a namespace prefix, and a fill of url(#sky) gives
  // sky. Only the first url in a value is looked at.
  const std::string_view value = attribute.value();
  if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) return value.substr(1);
  constexpr std::string_view kOpening = "url(#";
  const std::size_t start = value.find(kOpening);
  if (start == std::string_view::npos) return {};
  const std::string_view rest = value.substr(start + kOpening.size());
  return rest.substr(0, rest.find(')'));
}

// Good for one Split, which moves the drawing out. It keeps a reference to the source text, which
// must outlive it.
class Splitter {
 public:
  Splitter(const std::string& svg, std::string name) : svg_(svg), name_(std::move(name)) {}

  Drawing Split() {
    Load();
    CheckAttributes();
    BeginLayers();
    // The root is piece 0, so that every other piece has a parent from which to take its pivot and
    // density.
    drawing_.pieces.push_back({.density = Density(root_, 1), .line = Line(root_.offset_debug())});
    AddChildren(root_, 0);
    std::ostringstream text;
    layers_.save(text, "", pugi::format_raw);
    drawing_.layers = std::move(text).str();
    return std::move(drawing_);
  }

 private:
  int Line(std::ptrdiff_t offset) const {
    const auto end = svg_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(svg_));
    return 1 + static_cast<int>(std::count(svg_.begin(), end, '\n'));
  }

  [[noreturn]] void Fail(Node node, const std::string& what) const { throw SvgError(Line(node.offset_debug()), what); }

  // Commas count as spaces, so 0,0 100,50 is four numbers. A missing attribute reads as empty text
  // and fails like one with too few numbers, and anything but space after the last number fails
  // too.
  template <std::size_t count>
  std::array<double, count> Numbers(Node node, const char* attribute) const {
    std::string text = node.attribute(attribute).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<double, count> numbers{};
    for (double& number : numbers) stream >> number;
    if (char extra = 0; !stream || stream >> extra) {
      Fail(node, fmt::format("{} must be {} number{}", attribute, count, count == 1 ? "" : "s"));
    }
    return numbers;
  }

  // A piece's own density replaces the inherited one and is not multiplied with it: 2 within 3 is
  // 2.
  double Density(Node node, double inherited) const {
    if (node.attribute("data-density").empty()) return inherited;
    const double density = Numbers<1>(node, "data-density")[0];
    if (density <= 0) Fail(node, "data-density must be above 0");
    return density;
  }

  void Load() {
    const pugi::xml_parse_result result = source_.load_buffer(svg_.data(), svg_.size());
    if (!result) throw SvgError(Line(result.offset), result.description());
    root_ = source_.document_element();
    if (!Is(root_, "svg")) Fail(root_, "the root must be <svg>");
    const auto [x, y, width, height] = Numbers<4>(root_, "viewBox");
    if (width <= 0 || height <= 0) Fail(root_, "the viewBox is empty");
    drawing_.viewBox = {x, y, width, height};
  }

  /// The renderer passes over these mistakes in silence.
  void CheckAttributes() {
    // All ids are gathered before any reference is checked, since a reference may point further
    // down the file.
    for (const pugi::xpath_node& id : source_.select_nodes("//@id")) ids_.insert(id.attribute().value());
    for (const pugi::xpath_node& element : source_.select_nodes("//*")) {
      // pugixml keeps both of two attributes with the same name, so a repeated one has to be found
      // here.
      std::set<std::string_view> seen;
      for (const pugi::xml_attribute attribute : element.node().attributes()) {
        if (!seen.insert(attribute.name()).second)
          Fail(element.node(), fmt::format("{} is given twice", attribute.name()));
        CheckAttribute(element.node(), attribute);
      }
    }
  }

  void CheckAttribute(Node node, pugi::xml_attribute attribute) const {
    const std::string target(Reference(attribute));
    if (!target.empty() && !ids_.contains(target)) Fail(node, fmt::format("nothing has the id '{}'", target));
    const std::string_view name = attribute.name();
    if (!name.starts_with("data-")) return;
    if (name != "data-pivot" && name != "data-hidden" && name != "data-density") {
      Fail(node, fmt::format("unknown attribute {}", name));
    }
    // The root takes a density for all that inherits it, but neither a pivot nor a hidden mark.
    if (!IsPiece(node) && !(node == root_ && name == "data-density")) {
      Fail(node, fmt::format("{} belongs on a <g> with an id", name));
    }
  }

  /// The whole source comes first, unpainted, so that every reference still finds what it meant.
  void BeginLayers() {
    Node root = layers_.append_copy(root_);
    root.remove_children();
    // With width and height equal to the viewBox, one unit of the drawing is one pixel, whatever
    // size the source asks for.
    for (const auto& [name, size] : {std::pair{"width", drawing_.viewBox.width}, {"height", drawing_.viewBox.height}}) {
      root.remove_attribute(name);
      root.append_attribute(name) = size;
    }
    Node definitions = root.append_child("defs");
    for (const Node child : root_.children()) definitions.append_copy(child);
  }

  // Walks in document order, which is the drawing order. Pieces are tested for first, as a piece
  // may hold others. A plain group around pieces opens no piece of its own, so what it holds goes
  // to the piece that it stands in; a painted element without pieces is copied whole.
  void AddChildren(Node group, int piece) {
    for (const Node child : group.children()) {
      if (IsPiece(child)) {
        AddChildren(child, AddPiece(child, piece));
      } else if (HoldsPieces(child)) {
        AddChildren(child, piece);
      } else if (IsPainted(child)) {
        AddShape(child, piece);
      }
    }
  }

  // Answers the index of the new piece. The pivot is in the coordinates of the drawing, not
  // relative to the parent, and without one of its own the piece takes its parent's.
  int AddPiece(Node group, int parent) {
    Piece piece{.name = group.attribute("id").value(),
                .parent = parent,
                .pivot = drawing_.pieces[parent].pivot,
                .density = Density(group, drawing_.pieces[parent].density),
                .line = Line(group.offset_debug())};
    // Names need to differ only among the children of one parent.
    const auto twin = [&](const Piece& other) { return other.parent == parent && other.name == piece.name; };
    if (std::ranges::any_of(drawing_.pieces, twin)) Fail(group, fmt::format("a second piece '{}'", piece.name));
    if (!group.attribute("data-pivot").empty()) {
      const auto [x, y] = Numbers<2>(group, "data-pivot");
      piece.pivot = {x, y};
    }
    const std::string_view hidden = group.attribute("data-hidden").as_string("false");
    if (hidden != "true" && hidden != "false") Fail(group, "data-hidden must be true or false");
    piece.hidden = hidden == "true";
    drawing_.pieces.push_back(std::move(piece));
    return lastOwner_ = static_cast<int>(drawing_.pieces.size()) - 1;
  }

  // If a body has a shape, then an arm, then another shape, the walk comes back to the body while
  // the arm is the last owner. The later shape then goes into a new piece, body-2, which is drawn
  // after the arm.
  void AddShape(Node shape, int owner) {
    if (owner != lastOwner_) AddContinuation(shape, owner);
    Piece& piece = drawing_.pieces.back();
    // The layer is made with the first shape, so a piece that only holds other pieces has none.
    // The copies start afresh with it, and the root stands for the layer itself, which is where
    // CopyOf stops climbing.
    if (piece.layer.empty()) {
      piece.layer = fmt::format("baked-layer-{}", drawing_.pieces.size());
      Node layer = layers_.document_element().append_child("g");
      layer.append_attribute("id") = piece.layer.c_str();
      copies_ = {{root_, layer}};
    }
    CopyOf(shape.parent()).append_copy(shape);
  }

  /// Children are drawn over their parent, so shapes that follow a child must become a child themselves.
  void AddContinuation(Node shape, int owner) {
    const Piece& whole = drawing_.pieces[owner];
    std::string name;
    // Inserting the name also reserves it, so it clashes neither with an id in the source nor with
    // an earlier continuation. If body-2 is taken, body-3 is tried.
    for (int number = 2; name.empty() || !ids_.insert(name).second; ++number) {
      name = fmt::format("{}-{}", owner == 0 ? name_ : whole.name, number);
    }
    drawing_.pieces.push_back({name, owner, whole.pivot, false, whole.density, Line(shape.offset_debug())});
    // The owner and not the new piece, so that further shapes of the owner join this piece instead
    // of opening another.
    lastOwner_ = owner;
  }

  /// A group's stand-in in the current layer: it passes on the same style, transform and clip.
  Node CopyOf(Node group) {
    // Shapes from the same group share one copy within a layer. A missing copy is made from the
    // outermost group inwards, so the nesting stays as in the source.
    if (const auto found = copies_.find(group); found != copies_.end()) return found->second;
    Node copy = CopyOf(group.parent()).append_child("g");
    for (const pugi::xml_attribute attribute : group.attributes()) copy.append_copy(attribute);
    return copies_[group] = copy;
  }

  const std::string& svg_;
  std::string name_;
  pugi::xml_document source_, layers_;
  Node root_;
  std::set<std::string> ids_;
  // From a group in the source to its copy in the current layer; of no use once another layer
  // begins.
  std::map<Node, Node> copies_;
  int lastOwner_ = 0;  ///< Whose shapes the last piece holds.
  Drawing drawing_;
};

}  // namespace

Drawing Drawing::Parse(const std::string& svg, const std::string& name) { return Splitter(svg, name).Split(); }

}  // namespace bake
