// What the two screens that offer a scrolling list build alike (level selection and the colouring pages): the
// backdrop, the list's popup and track, the knob that follows the list, and over them more games, the video
// sponsor and the icon-ad frame with their idle wobble. The list opens at its bottom end and glides evenly to its
// top. A screen keeps one as a member and builds it in four steps, with its own content between them.
#pragma once

#include <memory>
#include <string>

#include "platform/base/geometry.h"

namespace sv {

class Layer;
class ScrollView;
class Sprite;

class ListScreen {
 public:
  // Clears the picture cache, names the screen, shows the rectangle banner and lets go of any reward listener.
  void open(Layer* layer, const std::string& screenName);
  // The backdrop, the popup, the track and the knob, and the list: not yet on the layer, so that the screen can
  // fill it first.
  std::unique_ptr<ScrollView> buildList(float contentHeight, float knobTop, float knobLowest);
  // More games, the icon-ad frame and the video sponsor, over the list.
  void buildButtons();
  // The buttons' wobble, and a touch listener for them; neither waits for its wobble to end.
  void listen();

  Sprite* background = nullptr;
  Sprite* knob = nullptr;
  ScrollView* list = nullptr;
  Sprite* moreGamesButton = nullptr;
  Sprite* iconAdFrame = nullptr;
  Sprite* videoSponsorButton = nullptr;
  Vec2 touchPoint;

 private:
  void followList();
  void onTouchBegan(Vec2 point);

  Layer* layer_ = nullptr;
  float knobTop_ = 0, knobLowest_ = 0;
};

}  // namespace sv
