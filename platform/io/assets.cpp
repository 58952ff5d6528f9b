/*
 * File names are joined to one shared base folder and opened through SDL, with a smart pointer
 * closing each handle on every return path. Text reading builds on the byte reading and fails
 * exactly when that does.
 */
#include "platform/io/assets.h"

#include <SDL.h>

#include <memory>

namespace sv::assets {
namespace {
std::string& base() {
  static std::string b = "assets";
  return b;
}
struct RwCloser {
  void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
}  // namespace

void setFolder(std::string f) { base() = std::move(f); }
const std::string& folder() { return base(); }
std::string pathOf(const std::string& name) { return base() + "/" + name; }

bool holds(const std::string& folder, const std::string& name) {
  const std::unique_ptr<SDL_RWops, RwCloser> rw(SDL_RWFromFile((folder + "/" + name).c_str(), "rb"));
  return rw != nullptr;
}

std::optional<std::vector<std::uint8_t>> read(const std::string& name) {
  // Any name containing two dots in a row is refused, even within a file name such as "a..b".
  if (name.empty() || name.find("..") != std::string::npos) return std::nullopt;
  std::unique_ptr<SDL_RWops, RwCloser> rw(SDL_RWFromFile(pathOf(name).c_str(), "rb"));
  if (!rw) return std::nullopt;
  const Sint64 size = SDL_RWsize(rw.get());
  if (size < 0) return std::nullopt;
  std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
  // A short read discards everything, so callers never get part of a file. An empty file skips the
  // read and yields an empty vector, which differs from nothing.
  if (size > 0 && SDL_RWread(rw.get(), data.data(), 1, data.size()) != data.size()) return std::nullopt;
  return data;
}

std::optional<std::string> readText(const std::string& name) {
  auto data = read(name);
  if (!data) return std::nullopt;
  return std::string(data->begin(), data->end());
}

}  // namespace sv::assets
