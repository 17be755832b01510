/*
 * Puts settings files into chosen states, restarts the engine and checks which values the Store
 * offers, what it logs and what it leaves on the disk. Three files matter: settings.json, its last
 * good copy in settings.json.good, and settings.json.damaged, where a bad main file is kept. To
 * imitate a process killed halfway or a folder that cannot be written, some tests put EndingFiles
 * beneath the engine; they reset the engine before they point disk back at the plain files.
 */
#include <atomic>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/device/Store.h"
#include "tests/support/EngineTest.h"

namespace {

// Gives this key a rule: a whole number from 0 to 999. The tests contrast it with keys such as
// "count", which have none.
STORED_INT("progress", 0, 999);

using StoreTest = EngineTest;

/// The disk of a process that is ended after a number of steps, each write being two: the bytes, then the name. After
/// that the disk stays as it is, or, for a read-only one, every change fails.
class EndingFiles : public FileSystem {
 public:
  EndingFiles(FileSystem& disk, int steps, bool readOnly = false) : disk_(disk), steps_(steps), readOnly_(readOnly) {}

  // True only once a change has been refused. With steps_ at exactly 0, everything asked for so
  // far has been done.
  bool ended() const { return steps_ < 0; }

  bool Exists(const std::string& path) override { return disk_.Exists(path); }
  std::optional<std::string> Read(const std::string& path) override { return disk_.Read(path); }
  std::vector<std::string> List(const std::string& folder) override { return disk_.List(folder); }
  // With one step left, the bytes reach the ".part" file but the rename does not happen, so the
  // old file stays whole under its name.
  void Write(const std::string& path, std::string_view bytes) override {
    if (!Step(path)) return;
    disk_.Write(path + ".part", bytes);
    if (Step(path)) disk_.Rename(path + ".part", path);
  }
  void Rename(const std::string& from, const std::string& to) override {
    if (Step(from)) disk_.Rename(from, to);
  }
  void Remove(const std::string& path) override {
    if (Step(path)) disk_.Remove(path);
  }

 private:
  bool Step(const std::string& path) {
    // Counts down before it compares: with steps_ at 1 the first call gives 0 and goes ahead, and
    // the second gives -1 and is refused.
    if (--steps_ >= 0) return true;
    if (readOnly_) throw std::runtime_error(path + ": Read-only file system");
    return false;
  }

  FileSystem& disk_;
  std::atomic<int> steps_;
  bool readOnly_;
};

TEST_F(StoreTest, ValuesKeepTheirTypesAndAreOnDiskWithinASecond) {
  Store::Set("count", 3);
  Store::Set("volume", 1.F);
  Store::Set("name", "Тумка \"\n\uFFFD");
  Store::Set("gone", 1);
  Store::Delete("gone");
  StepSeconds(1);
  Restart();

  EXPECT_EQ(Store::GetInt("count"), 3);
  EXPECT_EQ(Store::GetFloat("volume"), 1);
  // A float is not handed out as a whole number, even when it is 1, so the caller's default comes
  // back.
  EXPECT_EQ(Store::GetInt("volume", -1), -1);
  EXPECT_EQ(Store::GetText("name"), "Тумка \"\n\uFFFD");
  EXPECT_FALSE(Store::Has("gone"));
}

TEST_F(StoreTest, ADamagedFileIsSetAsideForTheLastGoodCopy) {
  // Saving this and quitting leaves a good copy with 7, which each damaged file below has to fall
  // back on.
  Store::Set("progress", 7);
  engine->Quit();
  // The last has a replacement character of its own beside a broken byte, which could then not be told apart.
  for (const char* damage :
       {"{\"progress\": 8", "", "[1]", "{\"progress\": null}", "{\"progress\": 8, \"a\": \"\\uFFFD\xFF\"}"}) {
    data.Write("settings.json", damage);
    Restart();
    EXPECT_EQ(Store::GetInt("progress"), 7) << damage;
    EXPECT_EQ(Logged("the last good copy is used"), 1);
    EXPECT_EQ(files.Read(data.path() + "/settings.json.damaged"), damage);
  }

  for (const char* file : {"/settings.json", "/settings.json.damaged"}) files.Remove(data.path() + file);
  // Writing a file beneath it turns settings.json into a folder, so it exists but reading it
  // fails. That is a different case from a missing file.
  data.Write("settings.json/unreadable", "");
  Restart();
  EXPECT_EQ(Store::GetInt("progress"), 7);
  EXPECT_EQ(Logged("cannot be read"), 1);
}

TEST_F(StoreTest, AMissingFileIsTakenFromTheGoodCopy) {
  Store::Set("progress", 7);
  engine->Quit();
  files.Remove(data.path() + "/settings.json");
  Restart();
  EXPECT_EQ(Store::GetInt("progress"), 7);
  EXPECT_EQ(Logged("settings.json is missing; the last good copy is used"), 1);
  // A new value makes the Store save again. The recovered 7 must be written along with it and not
  // be lost from the main file.
  Store::Set("count", 1);
  engine->Quit();
  Restart();
  EXPECT_EQ(Store::GetInt("progress"), 7);
}

TEST_F(StoreTest, ValuesStartedWithoutAFileNeverReplaceTheGoodCopy) {
  const std::string good = data.Write("settings.json.good", "{\"progress\": 7");
  Restart();
  EXPECT_FALSE(Store::Has("progress"));
  EXPECT_EQ(Logged("is missing; the good copy is damaged too"), 1);
  Store::Set("progress", 1);
  engine->Quit();
  // The good copy is damaged, but it must stay byte for byte as it was, as the new values did not
  // grow out of it. They go to the main file alone.
  EXPECT_EQ(files.Read(good), "{\"progress\": 7");
  EXPECT_EQ(files.Read(data.path() + "/settings.json"), "{\n  \"progress\": 1\n}\n");
}

TEST_F(StoreTest, AKnownKeyOfTheWrongTypeOrOutOfRangeIsDamageThatTheGoodCopyMends) {
  Store::Set("progress", 7);
  engine->Quit();
  // Each value breaks the rule in its own way: a text, a fraction, one below the range, two far
  // too large, and one just above 999.
  for (const char* value : {"\"7\"", "7.5", "-1", "1e30", "99999999999", "1000"}) {
    const std::string damage = fmt::format("{{\"progress\": {}, \"count\": 3}}", value);
    data.Write("settings.json", damage);
    Restart();
    EXPECT_EQ(Store::GetInt("progress"), 7) << value;
    // Only the bad key is taken from the good copy; its neighbour in the same file keeps the value
    // it has there.
    EXPECT_EQ(Store::GetInt("count"), 3) << value;
    EXPECT_EQ(Logged("settings.json holds progress = "), 1) << value;
    EXPECT_EQ(files.Read(data.path() + "/settings.json.damaged"), damage);
    engine->Quit();
    EXPECT_EQ(Store::GetInt("progress"), 7);
    // The second start reads what the first one left behind, so the 7 must have been written back
    // and not just held in memory.
    Restart();
    EXPECT_EQ(Store::GetInt("progress"), 7) << value;
  }
}

// The main file holds one bad value: in a key with a rule, in one that the game reads without a rule (its volume), or
// in one that nothing reads. Beside it there is a good copy, or none.
TEST_F(StoreTest, ABadValueIsDroppedAloneAndNeitherFileKeepsWhatCannotBeReadBack) {
  const struct {
    std::string json, trouble;
    // Left out, and so false, for values that are bad under any key. A text or a fraction is bad
    // only for "progress", whose rule asks for a whole number.
    bool badOnlyWhereRuled;
  } kinds[] = {
      {"null", "(neither a number nor a text)"},
      {"true", "(neither a number nor a text)"},
      {"[1]", "(neither a number nor a text)"},
      {"{}", "(neither a number nor a text)"},
      {"1e39", "(not a finite float)"},
      {"\"x\"", "(not a whole number from 0 to 999)", true},
      {"7.5", "(not a whole number from 0 to 999)", true},
      {"\"caf\xC3\"", "(not UTF-8)"},
  };
  // The copies differ in every value they share, so a result shows which file it came from. "gone"
  // is only in the good copy and must not come back from there.
  const std::map<std::string, std::string> main{
      {"count", "2"}, {"progress", "4"}, {"volume", "0.5"}, {"stranger", "\"new\""}},
      good{{"gone", "1"}, {"progress", "3"}, {"volume", "0.25"}, {"stranger", "\"old\""}};
  const auto text = [](const std::map<std::string, std::string>& entries) {
    std::vector<std::string> lines;
    for (const auto& [key, value] : entries) lines.push_back(fmt::format("\"{}\": {}", key, value));
    return fmt::format("{{{}}}", fmt::join(lines, ", "));
  };
  const auto onDisk = [&](const char* file) {
    // With exceptions turned off, a missing or broken file gives a discarded value, which fails
    // the comparison instead of ending the test.
    return nlohmann::json::parse(files.Read(data.path() + file).value_or(""), nullptr, false);
  };
  for (const bool withGoodCopy : {false, true}) {
    for (const std::string key : {"progress", "volume", "stranger"}) {
      for (const auto& [json, trouble, badOnlyWhereRuled] : kinds) {
        SCOPED_TRACE(fmt::format("{} = {}, {}", key, json, withGoodCopy ? "with a good copy" : "alone"));
        files.Remove(data.path());
        std::map<std::string, std::string> damaged = main, mended = main;
        // Works out the expected outcome. For progress = "x", the good copy gives mended its 3,
        // and without a good copy the key is erased. For volume = 7.5 nothing is bad, so the value
        // stays as written.
        damaged[key] = mended[key] = json;
        const bool bad = key == "progress" || !badOnlyWhereRuled;
        if (bad && withGoodCopy) mended[key] = good.at(key);
        if (bad && !withGoodCopy) mended.erase(key);
        data.Write("settings.json", text(damaged));
        if (withGoodCopy) data.Write("settings.json.good", text(good));
        Restart();
        EXPECT_EQ(Store::GetInt("count"), 2);
        // Searches the log itself, because the key and the trouble must be in the same line. The
        // check after it makes sure that no other key was complained about.
        const auto warned = std::ranges::count_if(log, [&](const LogLine& line) {
          return line.text.find("settings.json holds " + key + " = ") != std::string::npos &&
                 line.text.find(trouble) != std::string::npos;
        });
        EXPECT_EQ(warned, bad ? 1 : 0);
        EXPECT_EQ(Logged("settings.json holds"), warned);
        EXPECT_FALSE(Store::Has("gone"));
        engine->Quit();
        const nlohmann::json expected = nlohmann::json::parse(text(mended));
        EXPECT_EQ(onDisk("/settings.json"), expected);
        if (bad) EXPECT_EQ(onDisk("/settings.json.good"), expected);

        Restart();
        EXPECT_EQ(Store::Has(key), mended.contains(key));
        // The repaired files must give no cause for a further message at the next start.
        EXPECT_EQ(Logged("settings.json"), 0);
      }
    }
  }
}

TEST_F(StoreTest, AValueOfARuledKeyIsOnTheDiskBeforeItIsRaisedWhileOthersWait) {
  std::map<std::string, std::string> whenRaised;
  Store::Stored().Add([&](const std::string& key, const Store::Value&) {
    // Reads both files at the moment of the event, with "|" between them. A lone "|" therefore
    // means that neither was there yet.
    whenRaised[key] = files.Read(data.path() + "/settings.json").value_or("") + "|" +
                      files.Read(data.path() + "/settings.json.good").value_or("");
  });
  Store::Set("volume", 0.5F);
  Store::Set("progress", 5);
  EXPECT_EQ(whenRaised["volume"], "|");
  // Storing the ruled key writes everything that is waiting, so the volume reaches both files
  // along with it.
  EXPECT_EQ(whenRaised["progress"],
            "{\n  \"progress\": 5,\n  \"volume\": 0.5\n}\n|{\n  \"progress\": 5,\n  \"volume\": 0.5\n}\n");
}

TEST_F(StoreTest, AKnownKeyTakesNoValueThatItCouldNotBeTrustedWith) {
  Store::Set("progress", 7);
  // The first two lie one step outside the range at either end. The text "8" is refused although
  // it reads like a number in range.
  for (const Store::Value& value : {Store::Value(-1), Store::Value(1000), Store::Value(7.5F), Store::Value("8")}) {
    Store::Set("progress", value);
    EXPECT_EQ(Logged("Not storing"), 1);
  }
  EXPECT_EQ(Store::GetInt("progress"), 7);
}

TEST_F(StoreTest, AKillAtAnyMomentOfRepairOrSavingLeavesAWholeFileOrTheGoodCopy) {
  // What the file is at the start, beside a good copy that holds 3: a value that cannot be trusted, a broken file, one
  // that cannot be read, and none.
  for (const std::string start : {"{\"progress\": \"4\"}", "{\"progress\": 9", "unreadable", "missing"}) {
    // Tries each place where the disk may end, from the very first change onwards, so that repair
    // and saving are cut between writing the bytes and renaming them as well as between files.
    for (int steps = 0; steps < 16; ++steps) {
      files.Remove(data.path());
      data.Write("settings.json.good", "{\"progress\": 3}");
      if (start == "unreadable") data.Write("settings.json/unreadable", "");
      if (start.starts_with('{')) data.Write("settings.json", start);
      EndingFiles ending(files, steps);
      disk = &ending;
      Restart();
      // The lowest progress that may come back: 3 from the good copy, then each value whose save
      // was finished before the disk ended.
      int saved = 3;
      for (int progress = 4; progress < 7; ++progress) {
        Store::Set("progress", progress);
        Store::Save();
        if (!ending.ended()) saved = progress;
      }
      // The engine goes while its disk is still the ended one, so nothing it writes on the way out
      // can get through. Only then may the plain files take over for the next start.
      engine.reset();
      disk = &files;
      Restart();
      // At least, not exactly: a save that was cut short may already have put the newer value in
      // place. If the disk ends while 5 is being saved, both 4 and 5 are right.
      EXPECT_GE(Store::GetInt("progress"), saved) << start << ", ended after " << steps << " steps";
      EXPECT_EQ(Logged("start afresh"), 0) << start << ", ended after " << steps << " steps";
      // How often the file is mentioned depends on where the disk ended, so this count is not
      // checked.
      Logged("settings.json");
    }
  }
}

TEST_F(StoreTest, AnUnwritableFolderIsLoggedAndRaisedOnceAndSavingGoesOnWhenItCan) {
  // The data folder's path leads to a file, so nothing can be saved beneath it until that file is
  // removed.
  options.dataFolder = data.Write("blocked", "a file in the folder's place");
  Restart();
  int raised = 0;
  Store::SaveFailed().Add([&](const std::string&) { ++raised; });
  Store::Set("progress", 2);
  // Long enough for several tries at saving. They must add up to one message and one event, while
  // the value stays readable from memory.
  StepSeconds(30);
  EXPECT_EQ(Logged("Cannot save the settings"), 1);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Store::GetInt("progress"), 2);

  files.Remove(options.dataFolder);
  // Nothing is set again here: the Store has to try once more by itself within these 11 seconds,
  // or the restart would not find the 2.
  StepSeconds(11);
  Restart();
  EXPECT_EQ(Store::GetInt("progress"), 2);
}

TEST_F(StoreTest, ADamagedFileInAReadOnlyFolderIsSaidToStayWhereItIs) {
  Store::Set("progress", 7);
  engine->Quit();
  data.Write("settings.json", "{\"progress\": 8");
  // With no steps to begin with, the very first change throws, while reading still works.
  EndingFiles readOnly(files, 0, true);
  disk = &readOnly;
  Restart();
  EXPECT_EQ(Store::GetInt("progress"), 7);
  EXPECT_EQ(Logged("could not be kept aside (" + data.path() +
                   "/settings.json.damaged: Read-only file system) and "
                   "stays as it is; the last good copy is used"),
            1);
  StepSeconds(2);
  EXPECT_EQ(Logged("Cannot save the settings"), 1);
  // The engine must go before readOnly does, as it still uses it, and disk must not be left
  // pointing at a local object.
  engine.reset();
  disk = &files;
}

}  // namespace
