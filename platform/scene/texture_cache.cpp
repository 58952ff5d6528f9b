/*
 * Finds a picture by file name in three steps: among the textures the cache holds, then among
 * those still alive elsewhere, then by decoding it and making a texture on the director's device.
 */
#include "platform/scene/texture_cache.h"

#include "platform/base/trace.h"
#include "platform/render/image.h"
#include "platform/scene/director.h"

namespace sv {

std::shared_ptr<render::Texture> TextureCache::get(const std::string& file) {
  if (auto it = held_.find(file); it != held_.end()) return it->second;
  if (auto it = known_.find(file); it != known_.end()) {
    if (auto alive = it->second.lock()) return held_[file] = alive;
  }
  if (file.empty()) return nullptr;
  auto image = render::decodeImage(file);
  // Nothing is cached for a failure, so the next call tries the file again, without a second error
  // until reset().
  if (!image) {
    if (reported_.insert(file).second) trace::error("missing or damaged picture: " + file);
    return nullptr;
  }
  auto texture = director().device().makeTexture(*image);
  if (!texture) return nullptr;
  known_[file] = texture;
  return held_[file] = texture;
}

void TextureCache::removeAll() { held_.clear(); }

void TextureCache::reset() {
  held_.clear();
  known_.clear();
  reported_.clear();
}

}  // namespace sv
