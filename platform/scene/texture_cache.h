// Pictures by file name, decoded once while anything uses them.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/render/device.h"

namespace sv {

class TextureCache {
 public:
  // Null, after one error that names the file, when the picture is missing or damaged.
  std::shared_ptr<render::Texture> get(const std::string& file);
  // Drops only the cache's own hold: pictures still in use stay decoded and are found again.
  void removeAll();
  // Forgets everything, including which files were reported; for a new device.
  void reset();

 private:
  std::map<std::string, std::shared_ptr<render::Texture>> held_;
  std::map<std::string, std::weak_ptr<render::Texture>> known_;
  std::set<std::string> reported_;
};

TextureCache& textureCache();

}  // namespace sv
