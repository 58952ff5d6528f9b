// Feeds a store file to the store the way the game opens it, from a file, then checks that it loses nothing:
// every value it took reads back the same after a write and a fresh open.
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

// The keys that the text names, whether or not the store takes it.
std::vector<std::string> keysOf(std::string_view text) {
  std::vector<std::string> keys;
  const nlohmann::json values = nlohmann::json::parse(text, nullptr, false);
  if (values.is_object()) {
    for (const auto& [key, value] : values.items()) keys.push_back(key);
  }
  return keys;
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
  for (const std::string& key : keysOf(text)) {
    taken.push_back({key, sv::store::getInt(key, -7), sv::store::getBool(key, true)});
  }
  sv::store::setInt("LevelPlay1", 5);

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
