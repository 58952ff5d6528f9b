#include "platform/store/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string_view>

#include "platform/base/trace.h"

namespace sv::store {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A POSIX descriptor that closes itself; the folder has to be opened this way to be synced.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

std::string lastSystemError() { return std::strerror(errno); }

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(std::size_t(written));
  }
  return true;
}

bool fitsInInt(const json& value) {
  if (value.is_number_unsigned()) return value.get<json::number_unsigned_t>() <= INT_MAX;
  if (value.is_number_integer()) {
    const auto n = value.get<json::number_integer_t>();
    return n >= INT_MIN && n <= INT_MAX;
  }
  return false;
}

// Equal and of one kind: to the JSON library 1 and 1.0 are the same number, but only one of them is a count.
bool same(const json& a, const json& b) {
  return a.is_boolean() == b.is_boolean() && a.is_number_float() == b.is_number_float() && a == b;
}

// The values of a store file, or nothing when it is not a JSON object. Whatever the object holds is kept, so that
// a file of another version keeps what this one does not know; each read takes only a value of its own kind.
std::optional<json> parse(const std::string& text) {
  json values = json::parse(text, nullptr, false);
  if (values.is_discarded() || !values.is_object()) return std::nullopt;
  return values;
}

std::optional<std::string> readWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

// The file that the store lives in: the path itself, or the file that a link there leads to (which may not exist
// yet), or why nothing there can hold it.
struct Place {
  fs::path file;
  std::string refusal;
};

Place placeOf(const fs::path& given) {
  constexpr int kMostLinks = 40;
  fs::path path = given;
  for (int links = 0;; ++links) {
    std::error_code failed;
    const fs::file_status status = fs::symlink_status(path, failed);
    if (status.type() == fs::file_type::regular) return {path, ""};
    if (status.type() == fs::file_type::symlink && links < kMostLinks) {
      const fs::path target = fs::read_symlink(path, failed);
      if (failed) return {{}, failed.message()};
      path = target.is_absolute() ? target : path.parent_path() / target;
      continue;
    }
    if (status.type() == fs::file_type::not_found) {
      const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
      if (fs::is_directory(folder, failed)) return {path, ""};
      return {{}, "there is no folder " + folder.string()};
    }
    if (status.type() == fs::file_type::symlink) return {{}, "its links go round in a circle"};
    if (status.type() == fs::file_type::directory) return {{}, "it is a folder, not a file"};
    if (failed) return {{}, failed.message()};
    return {{}, "it is not a regular file"};
  }
}

struct Store {
  std::optional<fs::path> path;  // none: in memory only
  json values = json::object();
  bool writable = true;
  bool writeFailureReported = false;

  void reportWriteFailure(const std::string& reason) {
    if (writeFailureReported) return;
    writeFailureReported = true;
    trace::error("cannot write store " + path->string() + ": " + reason + "; keeping the values in memory");
  }

  // Renames a damaged file out of the way so that the next write cannot replace it.
  void setAside() {
    fs::path aside = *path;
    aside += ".damaged";
    for (int n = 1; fs::exists(aside); ++n) {
      aside = *path;
      aside += ".damaged." + std::to_string(n);
    }
    if (std::rename(path->c_str(), aside.c_str()) != 0) {
      writable = false;
      writeFailureReported = true;
      trace::error("damaged store " + path->string() + " could not be set aside (" + lastSystemError() +
                   "); starting from the defaults in memory");
      return;
    }
    trace::error("damaged store " + path->string() + " set aside as " + aside.string() +
                 "; starting from the defaults");
  }

  // Never moves or writes over what is not a regular file: the values then stay in memory.
  void load() {
    const Place place = placeOf(*path);
    if (place.file.empty()) {
      trace::error("cannot keep progress in " + path->string() + ": " + place.refusal + "; keeping it in memory");
      path.reset();
      return;
    }
    path = place.file;
    std::error_code missing;
    if (!fs::exists(*path, missing)) return;
    const auto text = readWhole(*path);
    auto loaded = text ? parse(*text) : std::nullopt;
    if (!loaded) {
      setAside();
      return;
    }
    values = std::move(*loaded);
  }

  // Writes a whole new file beside the old one and renames it over, so that at any moment the file holds
  // either the old values or the new ones.
  std::optional<std::string> writeFile() const {
    const std::string text = values.dump(1);
    // A name of its own, made here: whatever else stands beside the store, a link, a folder, a pipe or a file of
    // the user's that happens to have the name we would pick, is not the store's and is left as it is.
    std::string temporary = path->string() + ".XXXXXX";
    {
      const Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
      if (file.get() < 0) return path->string() + ": " + lastSystemError();
      if (!writeAll(file.get(), text) || ::fsync(file.get()) != 0) {
        const std::string reason = lastSystemError();
        std::remove(temporary.c_str());
        return reason;
      }
    }
    if (std::rename(temporary.c_str(), path->c_str()) != 0) {
      const std::string reason = lastSystemError();
      std::remove(temporary.c_str());
      return reason;
    }
    const fs::path folder = path->has_parent_path() ? path->parent_path() : fs::path(".");
    const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (dir.get() < 0 || ::fsync(dir.get()) != 0) return lastSystemError();
    return std::nullopt;
  }

  void set(const std::string& key, json value, const std::string& shown) {
    trace::emit("store", {key, shown});
    if (const auto found = values.find(key); found != values.end() && same(*found, value)) return;
    values[key] = std::move(value);
    if (!path) return;
    if (!writable) return;
    if (const auto failure = writeFile()) reportWriteFailure(*failure);
  }
};

Store& store() {
  static Store s;
  return s;
}

}  // namespace

void openInMemory() { store() = Store{}; }

void open(const std::string& path) {
  Store& s = store();
  s = Store{};
  s.path = fs::path(path);
  s.load();
}

int getInt(const std::string& key, int fallback) {
  const json& values = store().values;
  const auto found = values.find(key);
  return found != values.end() && fitsInInt(*found) ? found->get<int>() : fallback;
}

bool getBool(const std::string& key, bool fallback) {
  const json& values = store().values;
  const auto found = values.find(key);
  return found != values.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

void setInt(const std::string& key, int value) { store().set(key, value, std::to_string(value)); }
void setBool(const std::string& key, bool value) { store().set(key, value, value ? "true" : "false"); }

int increment(const std::string& key) {
  const int count = getInt(key);
  const int next = count == std::numeric_limits<int>::max() ? count : count + 1;
  setInt(key, next);
  return next;
}

}  // namespace sv::store
