/*
 * Turns a string into a texture and shows it through the sprite's own drawing. create and setText
 * both store their values first and then call rasterise, which reads them from the members and
 * replaces the texture and the content size together.
 */
#include "platform/scene/label.h"

#include <set>

#include "platform/base/trace.h"
#include "platform/render/text.h"
#include "platform/scene/director.h"

namespace sv {
namespace {

// Each unreadable font is reported once, however many labels ask for it.
void reportUnreadable(const std::string& font) {
  static std::set<std::string> reported;
  if (reported.insert(font).second) trace::error("cannot read the font " + font);
}

}  // namespace

std::unique_ptr<Label> Label::create(const std::string& text, const std::string& fontFile, float pointSize) {
  auto label = std::make_unique<Label>();
  label->text_ = text;
  label->font_ = fontFile;
  label->pointSize_ = pointSize;
  label->rasterise();
  return label;
}

void Label::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  rasterise();
}

void Label::rasterise() {
  std::optional<render::Image> image;
  if (!text_.empty()) {
    image = render::renderText(font_, pointSize_, text_);
    if (!image) reportUnreadable(font_);
  }
  // Empty text, a failed render and a picture without area all end here: no texture and a zero
  // size, so the old text does not linger.
  if (!image || image->width <= 0 || image->height <= 0) {
    setTexture(nullptr);
    setTextureRect({});
    return;
  }
  setTexture(director().device().makeTexture(*image));
  setTextureRect({0, 0, float(image->width), float(image->height)});
}

}  // namespace sv
