/*
 * Checks the baker from the outside: a test writes SVG files into a temporary folder, bakes them
 * and reads back the report, the picture files and the WebP pages. The paint helpers put baked
 * pieces together again and let librsvg draw the same SVG whole, so that the two can be compared
 * pixel by pixel. The others check exact geometry, error messages and which files are left.
 */
#include <cstring>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>
#include <webp/decode.h>
#include <yaml-cpp/yaml.h>

#include "tests/support/TempFolder.h"
#include "tools/bake/Baker.h"
#include "tools/bake/Image.h"

namespace {

using bake::Image;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using Numbers = std::vector<float>;

/// Every test picture is 200 by 100 with its origin in the middle.
std::string Svg(const std::string& body) {
  return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-100 -50 200 100' fill='teal'>\n" + body + "\n</svg>";
}

// The surface draws straight into the image's own pixels, so the image must outlive it. The stride
// leaves no gap between rows.
cairo_surface_t* SurfaceOf(Image& image) {
  return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.row(0)), CAIRO_FORMAT_ARGB32,
                                             image.width, image.height, image.width * 4);
}

template <class Action>
Image Paint(Action paint) {
  Image image(200, 100);
  cairo_surface_t* surface = SurfaceOf(image);
  cairo_t* context = cairo_create(surface);
  paint(context);
  cairo_destroy(context);
  cairo_surface_destroy(surface);
  return image;
}

Image PaintWhole(const std::string& svg) {
  return Paint([&](cairo_t* context) {
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr);
    // As large as the view box, so one SVG unit is one pixel.
    const RsvgRectangle viewport{0, 0, 200, 100};
    rsvg_handle_render_document(handle, context, &viewport, nullptr);
    g_object_unref(handle);
  });
}

// Compares the four 8-bit channels one by one: 0xff008080 and 0xff038080 differ by 3. Both images
// must have the same size, as the loop goes by the first.
int LargestDifference(const Image& a, const Image& b) {
  int largest = 0;
  for (std::size_t index = 0; index < a.pixels.size(); ++index) {
    for (int shift = 0; shift < 32; shift += 8) {
      const auto part = [&](const Image& image) { return static_cast<int>(image.pixels[index] >> shift & 255); };
      largest = std::max(largest, std::abs(part(a) - part(b)));
    }
  }
  return largest;
}

class BakeTest : public testing::Test {
 protected:
  bake::Report Bake() const { return bake::BakeFolder(folder_ / "source", folder_ / "baked"); }
  void Write(const std::string& name, const std::string& svg) const { folder_.Write("source/" + name + ".svg", svg); }

  // Bakes one picture that must have no errors, and gives its list of pieces.
  YAML::Node BakePieces(const std::string& svg) const {
    Write("toy", svg);
    EXPECT_THAT(Bake().errors, ElementsAre());
    return YAML::LoadFile(folder_ / "baked/toy.picture")["pieces"];
  }

  Image PageOf(const YAML::Node& piece) const {
    std::ostringstream file;
    file << std::ifstream(folder_ / ("baked/toy." + piece["page"].Scalar() + ".webp")).rdbuf();
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    // Blue first, with colour multiplied by alpha: on a little-endian machine this is how Cairo
    // lays out ARGB32, so the bytes can be copied as they are.
    config.output.colorspace = MODE_bgrA;
    WebPDecode(reinterpret_cast<const std::uint8_t*>(file.view().data()), file.view().size(), &config);
    Image page(config.output.width, config.output.height);
    std::memcpy(page.row(0), config.output.u.RGBA.rgba, page.pixels.size() * 4);
    // The decoder allocated the output itself, so it has to be released after the copy.
    WebPFreeDecBuffer(&config.output);
    return page;
  }

  // Paints the pieces in the order of the list, later ones over earlier ones. Nothing is scaled,
  // so this suits only pieces baked at one pixel a unit.
  Image PaintPieces(const YAML::Node& pieces) const {
    return Paint([&](cairo_t* context) {
      for (const YAML::Node& piece : pieces) {
        // A piece without paint of its own has no page.
        if (!piece["page"]) continue;
        const auto pivot = piece["pivot"].as<Numbers>(), bounds = piece["bounds"].as<Numbers>();
        const auto pixels = piece["pixels"].as<Numbers>();
        // Baked lengths are hundredths of SVG units with y upwards, and bounds count from the
        // pivot. A pivot of 0.2, 0.1 with a left edge of 0.09 and a top of 0.31 gives x = 100 + 29
        // = 129 and y = 50 - 41 = 9.
        const double x = std::round(100 + (pivot[0] + bounds[0]) * 100),
                     y = std::round(50 - (pivot[1] + bounds[3]) * 100);
        Image page = PageOf(piece);
        cairo_surface_t* surface = SurfaceOf(page);
        // Shifts the page so that the piece's corner on it falls on x, y. The rectangle then keeps
        // other pieces of the same page out.
        cairo_set_source_surface(context, surface, x - pixels[0], y - pixels[1]);
        cairo_rectangle(context, x, y, pixels[2], pixels[3]);
        cairo_fill(context);
        cairo_surface_destroy(surface);
      }
    });
  }

  std::vector<std::string> BakedFiles() const {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder_ / "baked"))
      names.push_back(file.path().filename());
    // A directory is listed in no set order.
    std::ranges::sort(names);
    return names;
  }

  // GoogleTest builds the fixture anew for each test, so no test sees another's files.
  TempFolder folder_;
};

TEST_F(BakeTest, ThePiecesInTreeOrderLookLikeTheWholePicture) {
  const std::string svg = Svg(R"svg(
    <defs>
      <linearGradient id='glow'><stop stop-color='gold'/><stop offset='1' stop-color='red' stop-opacity='.2'/></linearGradient>
      <clipPath id='window'><circle cx='50' r='30'/></clipPath>
      <g id='star'><path d='M0 -12 L10 12 L-10 12Z'/></g>
    </defs>
    <rect x='-300' y='20' width='600' height='90' fill='url(#glow)'/>
    <g transform='translate(-50 0) rotate(20)' stroke='navy' stroke-width='6'>
      <g id='body' fill='pink'>
        <rect id='belly' x='-20' y='-20' width='40' height='40'/>
        <g id='head' transform='scale(1.5)'><use href='#star' y='-12'/></g>
        <g opacity='.5' transform='translate(12 0)'><circle r='12'/><circle cx='10' r='12'/></g>
      </g>
    </g>
    <g clip-path='url(#window)'><g id='view'><rect x='0' y='-20' width='70' height='60' fill='url(#glow)'/></g></g>
    <use href='#belly' x='25' y='-25'/>)svg");
  const YAML::Node pieces = BakePieces(svg);

  std::vector<std::string> tree;
  for (const YAML::Node& piece : pieces) tree.push_back(piece["name"].Scalar() + "<" + piece["parent"].Scalar());
  // Each entry is a name and its parent's index, with -1 for the nameless root. Paint that follows
  // a child piece needs a new piece to stay above it: the circles after the head become body-2,
  // and the last use becomes toy-2. An id on a rect or inside defs makes no piece.
  EXPECT_THAT(tree, ElementsAre("<-1", "body<0", "head<1", "body-2<1", "view<0", "toy-2<0"));
  // Blending in layers rounds differently from drawing at once, so each channel may be off by 3 of
  // 255.
  EXPECT_LE(LargestDifference(PaintPieces(pieces), PaintWhole(svg)), 3);
}

TEST_F(BakeTest, PivotsAndDensityAreInheritedAndBoundsAreTight) {
  const YAML::Node pieces = BakePieces(Svg(R"(
    <g id='arm' data-pivot='20 -10' data-density='2' data-hidden='true'>
      <g id='hand'><rect x='30' y='-40' width='20' height='10'/></g>
    </g>)"));

  // The arm has no paint itself, hence no page. Being hidden is its own affair and is not passed
  // down to the hand, unlike pivot and density.
  EXPECT_TRUE(pieces[1]["hidden"].as<bool>());
  EXPECT_FALSE(pieces[1]["page"]);
  const YAML::Node hand = pieces[2];
  EXPECT_FALSE(hand["hidden"].as<bool>());
  // The arm's 20, -10 divided by 100, with y turned upwards.
  EXPECT_THAT(hand["pivot"].as<Numbers>(), ElementsAre(0.2F, 0.1F));
  // The rect of 20 by 10 units covers 40 by 20 pixels at density 2, and a border of 2 on each side
  // makes 44 by 24.
  EXPECT_THAT(hand["pixels"].as<Numbers>(), ElementsAre(4, 4, 44, 24));  // With a clear border of two pixels.
  // On the left, 30 - 20 = 10 units from the pivot, less a border of one unit, gives 0.09. At the
  // top, 40 - 10 + 1 = 31 gives 0.31.
  EXPECT_THAT(hand["bounds"].as<Numbers>(), Pointwise(FloatNear(1e-5F), {0.09F, 0.19F, 0.31F, 0.31F}));
}

TEST_F(BakeTest, PaintCutByTheViewBoxStaysSolidToItsEdge) {
  // At this density the picture is 66.6 by 33.3 pixels, so its edges fall inside pixels. Covering
  // those only in part would leave a faint rim.
  const YAML::Node sky = BakePieces(Svg("<g id='sky' data-density='.333'><path d='M-100-50h200v100h-200z'/></g>"))[1];

  EXPECT_THAT(sky["bounds"].as<Numbers>(), Pointwise(FloatNear(1e-5F), {-1.F, -0.5F, 1.F, 0.5F}));
  // Opaque teal, the fill of the root tag, in each pixel of the page, so there is no clear border
  // here either.
  EXPECT_THAT(PageOf(sky).pixels, testing::Each(0xff008080));
}

TEST_F(BakeTest, MistakesAreReportedWithTheirLineAndSpareOtherPictures) {
  Write("good", Svg("<circle r='9'/>"));
  for (const auto& [svg, error] : std::initializer_list<std::pair<std::string, std::string>>{
           {Svg("\n<g></path>"), "bad.svg:3: Start-end tags mismatch"},
           {"<svg/>", "bad.svg:1: viewBox must be 4 numbers"},
           {Svg("<g id='a' data-pivot='1'/>"), "bad.svg:2: data-pivot must be 2 numbers"},
           {Svg("<g id='a' data-density='0'/>"), "bad.svg:2: data-density must be above 0"},
           {Svg("<g id='a' data-pviot='1 2'/>"), "bad.svg:2: unknown attribute data-pviot"},
           {Svg("<g data-hidden='true'/>"), "bad.svg:2: data-hidden belongs on a <g> with an id"},
           {Svg("<g id='a'/>\n<g id='a'/>"), "bad.svg:3: a second piece 'a'"},
           {Svg("<circle r='9' fill='url(#gone)'/>"), "bad.svg:2: nothing has the id 'gone'"},
           {Svg("<g id='a' data-density='900'><circle r='50'/></g>"), "bad.svg:2: over 8192 pixels"},
       }) {
    Write("bad", svg);
    // Exactly one error is expected, so a mistake must not bring others after it.
    EXPECT_THAT(Bake().errors, ElementsAre(testing::HasSubstr(error)));
  }
  // The bad picture leaves no output at all, and the good one is complete.
  EXPECT_THAT(BakedFiles(), ElementsAre("good.0.half.webp", "good.0.webp", "good.picture"));
}

TEST_F(BakeTest, OnlyChangesAreBakedAndNothingStaleIsLeft) {
  const std::string dot = "<circle r='9'/>";
  // The large piece is 198 units wide at density 6, which makes 1188 pixels, and brings the
  // picture a second page.
  Write("a", Svg(dot + "<g id='large' data-density='6'><rect x='-99' width='198' height='9'/></g>"));
  Write("b", Svg(dot));
  Write("c", Svg(dot));
  EXPECT_EQ(Bake().baked, 3);
  EXPECT_THAT(BakedFiles(), testing::Contains("a.1.webp"));

  Write("a", Svg(dot));
  std::filesystem::remove(folder_ / "source/b.svg");
  // Only a is baked again: c is unchanged and b has no source any more. The files of b and the
  // second page of a must be gone.
  EXPECT_EQ(Bake().baked, 1);
  EXPECT_THAT(BakedFiles(),
              ElementsAre("a.0.half.webp", "a.0.webp", "a.picture", "c.0.half.webp", "c.0.webp", "c.picture"));
}

}  // namespace
