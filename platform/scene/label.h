// Text in a TrueType font, rasterised into a picture that the label's colour tints; placed by its centre.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/sprite.h"

namespace sv {

class Label : public Sprite {
 public:
  // A font that cannot be read gives an empty label, after one error that names the file.
  static std::unique_ptr<Label> create(const std::string& text, const std::string& fontFile, float pointSize);

  const std::string& text() const { return text_; }
  // Rasterises again only when the text differs.
  void setText(const std::string& text);

 private:
  void rasterise();

  std::string text_;
  std::string font_;
  float pointSize_ = 0;
};

}  // namespace sv
