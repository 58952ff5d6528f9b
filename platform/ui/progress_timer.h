// A bar that shows part of a sprite's picture, from 0 to 100 percent. The midpoint is where the bar grows from
// and the change rate says which axes grow: midpoint (0, 0.5) with rate (1, 0) fills from the left edge,
// midpoint (1, 0) with rate (0, 1) from the bottom up.
#pragma once

#include <memory>
#include <string>

#include "platform/actions/actions.h"
#include "platform/scene/sprite.h"

namespace sv {

class ProgressTimer : public Node {
 public:
  static std::unique_ptr<ProgressTimer> create(const std::string& file);
  static std::unique_ptr<ProgressTimer> create(std::unique_ptr<Sprite> sprite);

  void setMidpoint(Vec2 m);
  void setBarChangeRate(Vec2 r);
  float percentage() const { return percentage_; }
  // Cut to 0..100.
  void setPercentage(float percent);

  // The part of the picture shown, as fractions of its width and height from its lower-left corner.
  Rect shownPart() const;

 protected:
  void draw(DrawContext& ctx, const Affine& world) override;

 private:
  std::unique_ptr<Sprite> sprite_;
  Vec2 midpoint_{0, 0.5f};
  Vec2 rate_{1, 0};
  float percentage_ = 0;
};

// Moves a progress timer's percentage from where it stands when the action begins to a target, evenly.
ActionPtr progressTo(float duration, float percent);

}  // namespace sv
