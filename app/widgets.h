// What the shell's screens draw with beyond plain sprites: a line of text, a loading bar, a push button, a
// one-way scrolling list, skeletons and particle effects. They stand in one place so that each can move onto the
// platform's own widget as that arrives, without touching a screen.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/sprite.h"

namespace sv {

// A line of TrueType text; its colour is the node's colour.
class TextLabel : public Sprite {
 public:
  static std::unique_ptr<TextLabel> create(const std::string& font, float size, const std::string& text);
  void setText(const std::string& text);
  const std::string& text() const { return text_; }

 private:
  std::string font_;
  float size_ = 0;
  std::string text_;
};

// A picture shown from its left edge up to a percentage of its width; placed by its full box's centre.
class ProgressBar : public Sprite {
 public:
  static std::unique_ptr<ProgressBar> create(const std::string& file);
  void placeAt(Vec2 centre);
  void setPercentage(float percent);
  float percentage() const { return percent_; }

 private:
  Rect full_;
  Vec2 centre_;
  float percent_ = 0;
};

class ScrollList;

// A push button: it takes the touches that begin on it while it and its ancestors show, and answers the touch's
// beginning and its end on it. In a scrolling list it lets the list have the touch too, and a drag of the list
// is no tap.
class ShellButton : public Sprite {
 public:
  static std::unique_ptr<ShellButton> create(const std::string& file);
  std::function<void(ShellButton*)> onBegan;
  std::function<void(ShellButton*)> onEnded;

 private:
  bool takes(Vec2 world) const;
  ScrollList* list() const;
};

// A list that scrolls its inner container along one axis within a view, with the container's bottom-left corner
// as its origin. onScrolled hears every change of place.
class ScrollList : public Node {
 public:
  enum class Direction { kVertical, kHorizontal };
  static std::unique_ptr<ScrollList> create(Direction direction, Size view, Size inner);

  Node* container() const { return container_; }
  bool shows(Vec2 world) const;
  bool dragged() const { return dragged_; }
  // 0 with the top of the container in view, 100 with its bottom in view.
  float verticalPercent() const;
  void scrollToTop(float seconds);
  std::function<void()> onScrolled;

  void update(float dt) override;

 private:
  Vec2 clamped(Vec2 place) const;

  Direction direction_ = Direction::kVertical;
  Node* container_ = nullptr;
  Vec2 lastPlace_;
  bool dragged_ = false;
};

// Skeletons and particle effects: the screens ask for them here by file.
std::unique_ptr<Node> makeSkeleton(const std::string& json, const std::string& atlas);
void playSkeleton(Node* skeleton, const std::string& animation, bool loop, float timeScale);
std::unique_ptr<Node> makeParticles(const std::string& plist);
void restartParticles(Node* particles);
void stopParticles(Node* particles);

}  // namespace sv
