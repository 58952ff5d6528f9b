// The rewarded-video popup of the screens that lock content behind a video: a picture with a watch button that
// pulses for ever and a close button, over a see-through backdrop that takes the touches falling on it while the
// popup is open. Each screen builds one with its own pictures, places and timings. A watch tap makes the screen
// the current reward listener and asks the ad SDK for a video; what a reward unlocks is the screen's.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/geometry.h"

namespace sv {

class BlorvixRewardListener;
class Button;
class Layer;
class Node;
class Sprite;

// The popup buttons' tags.
enum class RewardPopupButton { kNone = 0, kWatch = 1, kClose = 2 };

struct RewardPopupValues {
  std::string image{};
  Vec2 imagePlace{};
  std::string watchImage{};
  Vec2 watchPlace{};
  std::string closeImage{};
  Vec2 closePlace{};
  int backdropZ = 1000;
  int layerZ = 1000;

  // Closed at first: the backdrop transparent at its parking place, the popup layer at its own place and scale
  // (scale 0 closes it where it stands; scale 1 needs a parking place off screen).
  Vec2 backdropParked{};
  Vec2 layerParked{};
  float layerBuiltScale = 0;

  // Opening: the backdrop comes to the centre and fades in; the layer comes to (0, 0), waits, then grows to 1
  // about the screen's centre, with a hop in place when its height is above 0.
  float backdropFadeIn = 0.2f;
  float layerOpenWait = 0;
  float layerGrow = 0.3f;
  float openHop = 0;

  // Closing, after either button: the backdrop waits, fades out and goes to its place; the layer shrinks to 0,
  // with a hop, and then goes to the place given for the button tapped (or stays where it is).
  float backdropCloseWait = 0;
  float backdropFadeOut = 0.3f;
  Vec2 backdropClosed{};
  float layerShrink = 0.3f;
  float closeHop = 0;
  std::optional<Vec2> layerAfterClose{};
  std::optional<Vec2> layerAfterWatch{};

  // Played as the button acts; empty for none.
  std::string closeSound = "button_sound.mp3";
  std::string watchSound{};
};

class RewardPopup {
 public:
  // Adds the backdrop and then the popup layer to the screen's layer. Taps on the buttons within 1 s of the
  // last one are ignored, timed by an action on `guard` (the screen's background, which runs nothing else).
  void build(Layer* screen, Node* guard, BlorvixRewardListener* listener, const RewardPopupValues& values);

  // `opened` runs once the layer has grown to full size.
  void open(std::function<void()> opened = {});
  bool isOpen() const { return open_; }

  // The touch callback of both buttons: acts on the end of a tap.
  void OnButtonClickVideoAd(Button* sender);

  // The tag of the popup button tapped last.
  RewardPopupButton popupTag() const { return popupTag_; }

  Button* popupBackdrop() const { return backdrop_; }
  Layer* popupLayer() const { return layer_; }
  Sprite* popupImage() const { return image_; }
  Button* watchButton() const { return watch_; }
  Button* closeButton() const { return close_; }

 private:
  void close(RewardPopupButton by);

  RewardPopupValues values_;
  Node* guard_ = nullptr;
  BlorvixRewardListener* listener_ = nullptr;
  Button* backdrop_ = nullptr;
  Layer* layer_ = nullptr;
  Sprite* image_ = nullptr;
  Button* watch_ = nullptr;
  Button* close_ = nullptr;
  RewardPopupButton popupTag_ = RewardPopupButton::kNone;
  bool open_ = false;
};

}  // namespace sv
