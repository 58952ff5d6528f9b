#include "platform/store/store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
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
  const std::string damaged[] = {
      "",
      "{\"LevelPlay1\": 3,",
      "[1, 2, 3]",
      R"({"LevelPlay1": "three"})",
      R"({"LevelPlay1": 1.5})",
      R"({"LevelPlay1": 4294967296})",
      R"({"LevelPlay1": null})",
  };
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

TEST_F(Store, AnUnwritableFileIsReportedOnceAndTheValuesStayInMemory) {
  const fs::path nowhere = folder.path / "no-such-folder" / "store.json";
  store::open(nowhere.string());
  const int errorsBefore = trace::errorCount();
  store::setInt("LevelPlay2", 1);
  store::setInt("LevelPlay2", 2);
  store::setBool("FirstTimeRateUs", true);
  EXPECT_EQ(trace::errorCount(), errorsBefore + 1);
  ASSERT_FALSE(record.of("error").empty());
  EXPECT_NE(record.of("error").front().find(nowhere.string()), std::string::npos);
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
