#include "engine/device/Store.h"
#include "tests/support/EngineTest.h"

namespace {

using StoreTest = EngineTest;

TEST_F(StoreTest, ValuesKeepTheirTypesAndAreOnDiskWithinASecond) {
  Store::Set("count", 3);
  Store::Set("volume", 1.F);
  Store::Set("name", "Тумка \"\n");
  Store::Set("gone", 1);
  Store::Delete("gone");
  StepSeconds(1);
  Restart();

  EXPECT_EQ(Store::GetInt("count"), 3);
  EXPECT_EQ(Store::GetFloat("volume"), 1);
  EXPECT_EQ(Store::GetInt("volume", -1), -1);
  EXPECT_EQ(Store::GetText("name"), "Тумка \"\n");
  EXPECT_FALSE(Store::Has("gone"));
}

TEST_F(StoreTest, ADamagedFileIsSetAsideForTheLastGoodCopy) {
  Store::Set("progress", 7);
  engine->Quit();
  for (const char* damage : {"{\"progress\": 8", "", "[1]", "{\"progress\": null}"}) {
    data.Write("settings.json", damage);
    Restart();
    EXPECT_EQ(Store::GetInt("progress"), 7) << damage;
    EXPECT_EQ(Logged("the last good copy is used"), 1);
    EXPECT_EQ(files.Read(data.path() + "/settings.json.damaged"), damage);
  }

  for (const char* file : {"/settings.json", "/settings.json.damaged"}) files.Remove(data.path() + file);
  data.Write("settings.json/unreadable", "");
  Restart();
  EXPECT_EQ(Store::GetInt("progress"), 7);
  EXPECT_EQ(Logged("cannot be read"), 1);
}

TEST_F(StoreTest, AnUnwritableFolderIsLoggedOnceAndSavingGoesOnWhenItCan) {
  options.dataFolder = data.Write("blocked", "a file in the folder's place");
  Restart();
  Store::Set("progress", 2);
  StepSeconds(30);
  EXPECT_EQ(Logged("Cannot save the settings"), 1);
  EXPECT_EQ(Store::GetInt("progress"), 2);

  files.Remove(options.dataFolder);
  StepSeconds(11);
  Restart();
  EXPECT_EQ(Store::GetInt("progress"), 2);
}

}  // namespace
