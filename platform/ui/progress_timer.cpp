/*
 * Draws the filled part of a sprite's picture as a bar, and provides an action that animates the
 * percentage. Percentage, midpoint and change rate combine into a rectangle in fractions of the
 * bar, and draw cuts the corners and the texture coordinates by that same rectangle, so the
 * picture is uncovered rather than stretched. The held sprite supplies the texture, its rectangle
 * and the blend, while colour, opacity and transform are the bar's own.
 */
#include "platform/ui/progress_timer.h"

#include <algorithm>

#include "platform/render/device.h"

namespace sv {
namespace {

// One axis of the bar: the shown span, of length 1 where the axis does not grow and of the fill where it does,
// centred on the midpoint and then slid back inside 0..1.
std::pair<float, float> shownSpan(float midpoint, float rate, float fill) {
  // Rate 0 gives length 1 and rate 1 gives the fill itself; rate 0.5 with fill 0.4 gives 0.5 + 0.2
  // = 0.7.
  const float length = (1 - rate) + rate * fill;
  float low = midpoint - length / 2, high = midpoint + length / 2;
  // Each slide moves the far end first, because it needs the overshoot that the second assignment
  // wipes out. Midpoint 0 with length 0.4 starts as -0.2..0.2 and becomes 0..0.4, the length kept.
  if (low < 0) high -= low, low = 0;
  if (high > 1) low -= high - 1, high = 1;
  // The length is at most 1 for clamped inputs, so only rounding in the second slide can take low
  // under 0.
  return {std::max(low, 0.f), high};
}

}  // namespace

std::unique_ptr<ProgressTimer> ProgressTimer::create(const std::string& file) { return create(Sprite::create(file)); }

std::unique_ptr<ProgressTimer> ProgressTimer::create(std::unique_ptr<Sprite> sprite) {
  auto bar = std::make_unique<ProgressTimer>();
  // A null sprite is replaced by an empty one, so sprite_ can be dereferenced without a check;
  // with no texture, draw returns early.
  bar->sprite_ = sprite ? std::move(sprite) : std::make_unique<Sprite>();
  bar->setAnchor({0.5f, 0.5f});
  bar->setContentSize(bar->sprite_->contentSize());
  return bar;
}

void ProgressTimer::setMidpoint(Vec2 m) { midpoint_ = {std::clamp(m.x, 0.f, 1.f), std::clamp(m.y, 0.f, 1.f)}; }
void ProgressTimer::setBarChangeRate(Vec2 r) { rate_ = {std::clamp(r.x, 0.f, 1.f), std::clamp(r.y, 0.f, 1.f)}; }
void ProgressTimer::setPercentage(float percent) { percentage_ = std::clamp(percent, 0.f, 100.f); }

Rect ProgressTimer::shownPart() const {
  const float fill = percentage_ / 100;
  const auto [x0, x1] = shownSpan(midpoint_.x, rate_.x, fill);
  const auto [y0, y1] = shownSpan(midpoint_.y, rate_.y, fill);
  return {x0, y0, x1 - x0, y1 - y0};
}

void ProgressTimer::draw(DrawContext& ctx, const Affine& world) {
  const auto& texture = sprite_->texture();
  const Rect part = shownPart();
  if (!texture || opacity() == 0 || part.size.width <= 0 || part.size.height <= 0) return;
  if (texture->width() <= 0 || texture->height() <= 0 || ctx.culled(world, contentSize())) return;
  const float w = contentSize().width, h = contentSize().height;
  const Rect pixels = sprite_->textureRect();
  const auto tw = float(texture->width()), th = float(texture->height());
  // The texture's rows run from the top, the bar's fractions from the bottom.
  auto u = [&](float fx) { return (pixels.minX() + fx * pixels.size.width) / tw; };
  // In a texture rectangle that starts at row 20 and is 100 high, the bar's top (fy 1) reads row
  // 20 and its bottom (fy 0) row 120.
  auto v = [&](float fy) { return (pixels.minY() + (1 - fy) * pixels.size.height) / th; };
  auto at = [&](float fx, float fy) { return world.apply({fx * w, fy * h}); };
  const std::uint32_t rgba = render::packPremultiplied(color(), opacity());
  const float x0 = part.minX(), x1 = part.maxX(), y0 = part.minY(), y1 = part.maxY();
  const Vec2 tl = at(x0, y1), bl = at(x0, y0), tr = at(x1, y1), br = at(x1, y0);
  const render::Vertex quad[4] = {{tl.x, tl.y, u(x0), v(y1), rgba},
                                  {bl.x, bl.y, u(x0), v(y0), rgba},
                                  {tr.x, tr.y, u(x1), v(y1), rgba},
                                  {br.x, br.y, u(x1), v(y0), rgba}};
  ctx.device.drawQuad(texture.get(), quad, sprite_->blend(), {});
}

namespace {

// Moves a bar from the percentage it has when the action starts, not when it is created, to the
// given one. On a target that is not a ProgressTimer the casts give null and nothing changes.
class ProgressTo : public Action {
 public:
  ProgressTo(float duration, float to) : Action(duration), to_(to) {}
  void start(Node* target) override {
    Action::start(target);
    if (auto* bar = dynamic_cast<ProgressTimer*>(target)) from_ = bar->percentage();
  }
  void update(float t) override {
    // From 20 to 80, t = 0.25 gives 35. At the end to_ is set directly, so rounding cannot leave
    // the bar just off its goal.
    if (auto* bar = dynamic_cast<ProgressTimer*>(target_)) bar->setPercentage(t >= 1 ? to_ : from_ + (to_ - from_) * t);
  }

 private:
  float to_, from_ = 0;
};

}  // namespace

ActionPtr progressTo(float duration, float percent) { return std::make_unique<ProgressTo>(duration, percent); }

}  // namespace sv
