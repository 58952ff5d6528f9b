// Feeds a store file to the store the way the game opens it, from a file, then checks that it loses nothing:
// every value it took reads back the same after a write and a fresh open, and a file that was a JSON object
// keeps every other key as it stood.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fuzz/harness.h"
#include "platform/store/store.h"

namespace {

namespace fs = std::filesystem;

fs::path& folder() {
  static fs::path path;
  return path;
}

void removeFolder() {
  std::error_code ignored;
  fs::remove_all(folder(), ignored);
}

nlohmann::json objectIn(std::string_view text) {
  nlohmann::json values = nlohmann::json::parse(text, nullptr, false);
  return values.is_object() ? values : nlohmann::json::object();
}

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "store: %s\n", what.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sv::fuzz::silenceTrace();
  // Memory-backed where the machine has it: each run writes and syncs the file.
  const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string pattern = (base / "snorvale-store-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) fail("cannot make a scratch folder in " + base.string());
  folder() = pattern;
  std::atexit(removeFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = sv::fuzz::asText(data, size);
  for (const auto& entry : fs::directory_iterator(folder())) fs::remove_all(entry.path());
  const std::string file = (folder() / "store.json").string();
  std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));

  sv::store::open(file);
  struct Value {
    std::string key;
    int number;
    bool flag;
  };
  std::vector<Value> taken;
  nlohmann::json expected = objectIn(text);
  for (const auto& item : expected.items()) {
    taken.push_back({item.key(), sv::store::getInt(item.key(), -7), sv::store::getBool(item.key(), true)});
  }
  sv::store::setInt("LevelPlay1", 5);
  expected["LevelPlay1"] = 5;
  std::ifstream written(file, std::ios::binary);
  if (nlohmann::json::parse(written, nullptr, false) != expected) fail("the file written is not the one read");

  const int errorsBefore = sv::trace::errorCount();
  sv::store::open(file);
  if (sv::trace::errorCount() != errorsBefore) fail("the file that the store wrote does not open cleanly");
  if (sv::store::getInt("LevelPlay1") != 5) fail("the value written is lost");
  for (const Value& v : taken) {
    if (v.key == "LevelPlay1") continue;
    if (sv::store::getInt(v.key, -7) != v.number || sv::store::getBool(v.key, true) != v.flag) {
      fail("key \"" + v.key + "\" reads back otherwise after a write");
    }
  }
  sv::store::openInMemory();
  return 0;
}
