#include "platform/store/store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class Store : public ::testing::Test {
 protected:
  void TearDown() override { store::openInMemory(); }

  fs::path file() const { return folder.path / "store.json"; }
  void reopen() { store::open(file().string()); }

  int newErrors() const { return trace::errorCount() - errorsAtStart; }

  testing::ScratchFolder folder;
  testing::Recorder record;
  const int errorsAtStart = trace::errorCount();
};

TEST_F(Store, ValuesOutliveTheProcessAndEachWriteIsTraced) {
  reopen();
  EXPECT_EQ(store::getInt("LevelPlay3", 7), 7);
  store::setInt("LevelPlay3", 2);
  store::setInt("LevelPlay3", 3);
  store::setBool("FirstTimeRateUs", true);
  store::setInt("Below", -12);
  EXPECT_EQ(record.of("store"), (std::vector<std::string>{"store\tLevelPlay3\t2", "store\tLevelPlay3\t3",
                                                          "store\tFirstTimeRateUs\ttrue", "store\tBelow\t-12"}));
  store::openInMemory();
  EXPECT_EQ(store::getInt("LevelPlay3"), 0);

  reopen();
  EXPECT_EQ(store::getInt("LevelPlay3"), 3);
  EXPECT_TRUE(store::getBool("FirstTimeRateUs"));
  EXPECT_EQ(store::getInt("Below"), -12);
  EXPECT_FALSE(fs::exists(folder.path / "store.json.tmp"));
  EXPECT_EQ(newErrors(), 0);
}

TEST_F(Store, InMemoryWritesNoFile) {
  store::openInMemory();
  store::setBool("SUBLEVEL4", true);
  EXPECT_TRUE(store::getBool("SUBLEVEL4"));
  EXPECT_EQ(record.of("store"), std::vector<std::string>{"store\tSUBLEVEL4\ttrue"});
  EXPECT_TRUE(fs::is_empty(folder.path));
}

TEST_F(Store, AWriteCutOffBeforeItsRenameKeepsTheOldValues) {
  reopen();
  store::setInt("LevelPlay1", 4);
  // What a write leaves when the process dies before the new file takes the old one's name.
  std::ofstream(folder.path / "store.json.tmp") << R"({"LevelPlay1": 5, "LevelPl)";
  reopen();
  EXPECT_EQ(store::getInt("LevelPlay1"), 4);
  EXPECT_EQ(newErrors(), 0);
  store::setInt("LevelPlay1", 5);
  reopen();
  EXPECT_EQ(store::getInt("LevelPlay1"), 5);
}

TEST_F(Store, KilledAtAnyMomentTheFileHoldsOldValuesOrNew) {
  constexpr int kKills = 12;
  int highest = 0;
  for (int round = 0; round < kKills; ++round) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      store::open(file().string());
      // Two keys written in turn with the same number: a torn file would show them apart.
      for (int n = store::getInt("a") + 1;; ++n) {
        store::setInt("a", n);
        store::setInt("b", n);
        if (started[1] >= 0) {
          (void)!write(started[1], "w", 1);
          close(started[1]);
          started[1] = -1;
        }
      }
    }
    close(started[1]);
    char byte = 0;
    (void)!read(started[0], &byte, 1);  // the first pair is written, however loaded the machine
    close(started[0]);
    usleep(500 + 1500 * round);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    reopen();
    const int a = store::getInt("a");
    const int b = store::getInt("b");
    EXPECT_TRUE(b == a || b == a - 1) << "a " << a << ", b " << b;
    EXPECT_GE(a, highest);
    highest = a;
  }
  EXPECT_GT(highest, 0);
  EXPECT_EQ(newErrors(), 0);
  for (const auto& entry : fs::directory_iterator(folder.path)) {
    EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
  }
}

TEST_F(Store, ADamagedFileIsSetAsideAndPlayStartsFromTheDefaults) {
  const std::string damaged[] = {"", "{\"LevelPlay1\": 3,", "[1, 2, 3]", "null", "\"LevelPlay1\"", "{\"a\": 1e400}"};
  for (std::size_t i = 0; i < std::size(damaged); ++i) {
    SCOPED_TRACE(damaged[i]);
    std::ofstream(file()) << damaged[i];
    const int errorsBefore = trace::errorCount();
    reopen();
    EXPECT_EQ(trace::errorCount(), errorsBefore + 1);
    EXPECT_EQ(store::getInt("LevelPlay1"), 0);

    // Each damaged file keeps its own name beside the others, word for word.
    const fs::path aside = folder.path / (i == 0 ? "store.json.damaged" : "store.json.damaged." + std::to_string(i));
    EXPECT_EQ(contentsOf(aside), damaged[i]);
    EXPECT_FALSE(fs::exists(file()));
  }
  store::setInt("LevelPlay1", 1);
  reopen();
  EXPECT_EQ(store::getInt("LevelPlay1"), 1);
}

// A file that another version wrote: each value of the wrong kind is absent for its own key alone, and every key
// stays in the file as it stands when the game writes its own.
TEST_F(Store, AFileOfAnotherVersionKeepsWhatReadsAndWhatItDoesNotKnow) {
  struct Case {
    const char* file;
    int levelPlay1, levelPlay2;
    bool firstTime;
    const char* afterCounting;  // the file once LevelPlay2 is counted
  } cases[] = {
      {R"({"LevelPlay1": 5, "Other": "x"})", 5, 0, false, R"({"LevelPlay1": 5, "LevelPlay2": 1, "Other": "x"})"},
      {R"({"LevelPlay1": 2.5, "LevelPlay2": "7", "FirstTimeRateUs": null})", 0, 0, false,
       R"({"LevelPlay1": 2.5, "LevelPlay2": 1, "FirstTimeRateUs": null})"},
      {R"({"LevelPlay1": true, "LevelPlay2": 3, "FirstTimeRateUs": 1})", 0, 3, false,
       R"({"LevelPlay1": true, "LevelPlay2": 4, "FirstTimeRateUs": 1})"},
      {R"({"LevelPlay1": 4294967296, "FirstTimeRateUs": true, "Newer": {"pets": [1, "two"]}})", 0, 0, true,
       R"({"LevelPlay1": 4294967296, "LevelPlay2": 1, "FirstTimeRateUs": true, "Newer": {"pets": [1, "two"]}})"},
      // The same number to JSON, but not a count: counting writes a whole one in its place.
      {R"({"LevelPlay2": 1.0})", 0, 0, false, R"({"LevelPlay2": 1})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::ofstream(file()) << c.file;
    reopen();
    EXPECT_EQ(store::getInt("LevelPlay1", -1), c.levelPlay1 ? c.levelPlay1 : -1);
    EXPECT_EQ(store::getInt("LevelPlay2"), c.levelPlay2);
    EXPECT_EQ(store::getBool("FirstTimeRateUs"), c.firstTime);

    store::increment("LevelPlay2");
    EXPECT_EQ(nlohmann::json::parse(contentsOf(file())), nlohmann::json::parse(c.afterCounting));
    reopen();
    EXPECT_EQ(store::getInt("LevelPlay2"), c.levelPlay2 + 1);
  }
  EXPECT_EQ(newErrors(), 0);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 1) << "nothing set aside";
}

// What lies at the store's path and is not a regular file is the user's: it is named once, and progress is kept in
// memory without moving, renaming or writing anything.
TEST_F(Store, WhatIsNotARegularFileIsLeftAloneAndProgressStaysInMemory) {
  const fs::path documents = folder.path / "Documents";
  fs::create_directory(documents);
  std::ofstream(documents / "letter.txt") << "dear";
  ASSERT_EQ(mkfifo((folder.path / "pipe").c_str(), 0600), 0);
  fs::create_directory_symlink(documents, folder.path / "to-documents");
  std::ofstream(folder.path / "plain") << "mine";
  const fs::path stores[] = {
      documents,
      folder.path / "pipe",
      folder.path / "to-documents",
      folder.path / "no-such-folder" / "store.json",
      folder.path / "plain" / "store.json",
  };
  const auto listing = [&] {
    std::vector<std::string> entries;
    for (const auto& e : fs::recursive_directory_iterator(folder.path))
      entries.push_back(e.path().string() + (e.is_regular_file() ? "=" + contentsOf(e.path()) : ""));
    std::sort(entries.begin(), entries.end());
    return entries;
  };
  const std::vector<std::string> before = listing();
  for (const fs::path& path : stores) {
    SCOPED_TRACE(path);
    record.lines.clear();
    store::open(path.string());
    store::increment("LevelPlay1");
    store::increment("LevelPlay1");
    store::setBool("FirstTimeRateUs", true);
    EXPECT_EQ(store::getInt("LevelPlay1"), 2);
    EXPECT_TRUE(store::getBool("FirstTimeRateUs"));
    ASSERT_EQ(record.of("error").size(), 1u);
    EXPECT_NE(record.of("error").front().find(path.string()), std::string::npos) << record.of("error").front();
    EXPECT_EQ(listing(), before);
  }
}

// A link to the store is the user's own arrangement: the file that it leads to is read, written and, when damaged,
// set aside, and the link stays a link.
TEST_F(Store, ALinkIsFollowedToItsFileAndStaysALink) {
  const fs::path kept = folder.path / "kept";
  fs::create_directory(kept);
  const fs::path target = kept / "progress.json";
  fs::create_symlink("kept/progress.json", file());  // relative, as a user makes it

  reopen();  // leads nowhere yet: the first write makes the file it names
  store::setInt("LevelPlay1", 1);
  ASSERT_TRUE(fs::is_symlink(fs::symlink_status(file())));
  EXPECT_EQ(nlohmann::json::parse(contentsOf(target)), nlohmann::json::parse(R"({"LevelPlay1": 1})"));

  std::ofstream(target) << R"({"LevelPlay1": 3, "Other": "x"})";
  reopen();
  EXPECT_EQ(store::increment("LevelPlay1"), 4);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file())));
  EXPECT_EQ(nlohmann::json::parse(contentsOf(target)), nlohmann::json::parse(R"({"LevelPlay1": 4, "Other": "x"})"));
  EXPECT_EQ(newErrors(), 0);

  std::ofstream(target) << "{ torn";
  reopen();
  EXPECT_EQ(contentsOf(kept / "progress.json.damaged"), "{ torn");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file())));
  store::setInt("LevelPlay1", 1);
  EXPECT_EQ(nlohmann::json::parse(contentsOf(target)), nlohmann::json::parse(R"({"LevelPlay1": 1})"));
}

// The new file is written beside the old one under a name of the store's own; whatever else stands under that name
// is not written through, removed or waited on.
// The new file is written under a name that the store makes for itself: whatever stands under the names beside
// it, the user's own file among them, is left as it is, and nothing of the store's is left over.
TEST_F(Store, WhatStandsBesideTheStoreIsLeftAlone) {
  std::ofstream(folder.path / "mine") << "mine";
  const fs::path beside = folder.path / "store.json.tmp";
  const std::function<void()> neighbours[] = {
      [&] { fs::create_symlink(folder.path / "mine", beside); },
      [&] { fs::create_directory(beside); },
      [&] { ASSERT_EQ(mkfifo(beside.c_str(), 0600), 0); },
      [&] { std::ofstream(beside) << "the user's"; },
  };
  for (const auto& putBeside : neighbours) {
    putBeside();
    reopen();
    record.lines.clear();
    store::setInt("LevelPlay1", 1);
    store::setInt("LevelPlay1", 2);
    EXPECT_TRUE(record.of("error").empty());
    reopen();
    EXPECT_EQ(store::getInt("LevelPlay1"), 2);
    EXPECT_EQ(contentsOf(folder.path / "mine"), "mine");
    if (fs::is_regular_file(fs::symlink_status(beside))) {
      EXPECT_EQ(contentsOf(beside), "the user's");
    }
    EXPECT_TRUE(fs::exists(fs::symlink_status(beside)));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator{}), 3);
    fs::remove(beside);
    fs::remove(file());
  }
}

TEST_F(Store, AFolderThatGoesAwayIsReportedOnceAndTheValuesStayInMemory) {
  const fs::path gone = folder.path / "gone";
  fs::create_directory(gone);
  store::open((gone / "store.json").string());
  fs::remove(gone);
  const int errorsBefore = trace::errorCount();
  store::setInt("LevelPlay2", 1);
  store::setInt("LevelPlay2", 2);
  store::setBool("FirstTimeRateUs", true);
  EXPECT_EQ(trace::errorCount(), errorsBefore + 1);
  ASSERT_FALSE(record.of("error").empty());
  EXPECT_NE(record.of("error").front().find(gone.string()), std::string::npos);
  EXPECT_EQ(store::getInt("LevelPlay2"), 2);
  EXPECT_TRUE(store::getBool("FirstTimeRateUs"));
  EXPECT_EQ(record.of("store").size(), 3u);
}

TEST_F(Store, ACountStopsAtTheLargestIntRatherThanOverflowing) {
  std::ofstream(file()) << R"({"LevelPlay3": 2147483647, "LevelPlay4": 41})";
  reopen();
  EXPECT_EQ(store::increment("LevelPlay3"), 2147483647);
  EXPECT_EQ(store::increment("LevelPlay4"), 42);
  EXPECT_EQ(store::increment("LevelPlay5"), 1);
}

}  // namespace
}  // namespace sv
