/*
 * Serves archives from a pretend network, loads them as bundles and checks what is fetched, kept
 * and refused. Loading runs as a routine that the fixture steps to its end, and the list of
 * requests shows whether a kept copy was used. The file list shows what remains on disk after a
 * failure.
 */
#include "engine/device/Bundle.h"
#include "engine/resources/Content.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Tar.h"

namespace {

class BundleTest : public EngineTest {
 protected:
  Bundle Load(unsigned version) {
    Bundle bundle(address, version);
    // The routine works on a local bundle, so it is stepped until it ends before the bundle is
    // returned.
    const RoutineHandle loading = World::Create("Loader")->Add<Component>()->Run(bundle.Load());
    EXPECT_TRUE(StepUntil([&] { return !loading.running(); }));
    return bundle;
  }

  const std::string address = "https://bundles.example/comic";
};

TEST_F(BundleTest, IsFetchedOnceForEachVersionAndSuppliesScenesAndSounds) {
  const std::string opus = *Content::Read("resources/Sounds/NonLanguage/coin.opus");
  network.Serve(address, Tar({{"scenes/Comic.yaml", "objects: {Page: {sprite: comic/brush}}"},
                              {"voices/hello.opus", opus},
                              {"comic/brush.picture", *Content::Read("props/brush.picture")},
                              {"comic/brush.0.webp", *Content::Read("props/brush.0.webp")}}));
  Load(1);
  // The engine starts anew, so the second load can succeed without a request only from a copy that
  // outlived it.
  Restart();
  const Bundle bundle = Load(1);
  EXPECT_EQ(network.asked.size(), 1U);

  bundle.Mount();
  EXPECT_TRUE(LoadScene("Comic"));
  bundle.Unmount();
  EXPECT_FALSE(World::HasSceneFile("Comic"));
  EXPECT_GT(bundle.Clips().at(0)->length(), 0);

  Load(2);
  // Drops version 1 and keeps 2: loading 2 asks for nothing, loading 1 makes the third request.
  Bundle::ClearOtherVersions("comic", 2);
  Load(2);
  EXPECT_EQ(network.asked.size(), 2U);
  Load(1);
  EXPECT_EQ(network.asked.size(), 3U);
}

TEST_F(BundleTest, ABadArchiveIsRefusedWholeAndLeavesNothing) {
  // Comes first in most of the archives, so there is something to clean up when a later entry is
  // refused. At 5000 bytes it is also cut in the middle by the archive shortened to 2000.
  const TarEntry good{"good.txt", std::string(5000, 'x')};
  const std::pair<std::string, const char*> cases[] = {
      {Tar({good, {"../../../../../../settings.json", "{}"}}), "would leave"},
      {Tar({good, {data.path() + "/settings.json", "{}"}}), "would leave"},
      {Tar({good, {"link.txt", "", AE_IFLNK}}), "not a plain file"},
      {Tar({good, {"plugin.so", "code"}}), "not data"},
      {Tar({good, {"props/brush.picture", "pages: [[0, 0]]\npieces: []"}}), "props/brush.picture:1: expected [width"},
      {Tar({good}).substr(0, 2000), "damaged"},
      {"<html>Not an archive</html>", "damaged"}};
  for (const auto& [archive, reason] : cases) {
    network.Serve(address, archive);
    const Bundle bundle = Load(1);
    EXPECT_FALSE(bundle.loaded());
    EXPECT_THAT(bundle.error(), testing::HasSubstr(reason));
    EXPECT_THAT(files.List(data.path()), testing::IsEmpty());
  }
  EXPECT_THROW(unpacker.Unpack(Tar({good, good}), 15'000), std::runtime_error);
}

}  // namespace
